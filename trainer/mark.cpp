#include "mark.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <array>

namespace {

// Lower bounds of the marks " 2" to "12": 3n − 2 for mark n. All are exact floats.
constexpr std::array<float, 11> bandFloors = {4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34};

QStringEncoder ResultsEncoder()
{
#ifdef Q_OS_WIN
    return QStringEncoder(QStringConverter::System, QStringConverter::Flag::Stateless);
#else
    return QStringEncoder("windows-1251", QStringConverter::Flag::Stateless);
#endif
}

} // namespace

QString MarkText(float score)
{
    int mark = 1;
    for (float floor : bandFloors) {
        if (score >= floor)
            ++mark;
    }
    return QStringLiteral("%1").arg(mark, 2);
}

QString DefaultResultsPath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\expression.txt");
#else
    return QDir::homePath() + QStringLiteral("/expression.txt");
#endif
}

QByteArray EncodeResultLine(const QString &text)
{
    // One character at a time, so that whatever the code page cannot hold
    // becomes one "?" (a surrogate pair included), as Windows writes it; the
    // converter's own substitute is the control character SUB.
    QStringEncoder encoder = ResultsEncoder();
    QByteArray line;
    line.reserve(text.size() + 2);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        const QByteArray encoded = encoder.encode(character);
        const bool lost = encoded.isEmpty() || (encoded == "\x1a" && character != u"\x1a");
        line += lost ? QByteArray("?") : encoded;
        i += length;
    }
    line.append("\r\n");
    return line;
}

bool AppendLineToFile(const QString &path, const QString &text, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        *reason = file.errorString();
        return false;
    }
    const QByteArray line = EncodeResultLine(text);
    if (file.write(line) != line.size()) {
        *reason = file.errorString();
        return false;
    }
    file.close();
    return true;
}
