#include "resultsfile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QStringEncoder ResultsEncoder()
{
#ifdef Q_OS_WIN
    return QStringEncoder(QStringConverter::System, QStringConverter::Flag::Stateless);
#else
    return QStringEncoder("windows-1251", QStringConverter::Flag::Stateless);
#endif
}

#ifndef Q_OS_WIN
// The home directory as the login sets it, else as the account records it.
// QDir::homePath() falls back to the root directory instead, which is the
// last place a pupil's results belong.
QString HomeDirectory()
{
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty())
        return QFile::decodeName(home);
    if (const passwd *account = getpwuid(getuid()); account && account->pw_dir && *account->pw_dir)
        return QFile::decodeName(account->pw_dir);
    return QDir::tempPath();
}

// write(2) until all of `bytes` is written or a call fails; EINTR is retried.
// Returns 0 or the errno of the failing call. `first` and `last` are the file
// offsets where the written pieces began and ended, -1 when nothing was
// written or the offset could not be told; `contiguous` says the pieces
// followed one another with nobody else's bytes between them.
int WriteAll(int fd, const QByteArray &bytes, off_t *first, off_t *last, bool *contiguous)
{
    *first = *last = -1;
    *contiguous = true;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0) // nothing written and no error: a device that is full
            return ENOSPC;
        // With O_APPEND each piece lands at the end of the file, and the file
        // offset is left where that piece ended.
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        const off_t begin = end < 0 ? -1 : end - n;
        if (done == 0)
            *first = begin;
        else if (begin < 0 || begin != *last)
            *contiguous = false;
        *last = end;
        done += n;
    }
    return 0;
}
#endif

} // namespace

QString DefaultResultsPath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\expression.txt");
#else
    // A home of "/" is taken at its word; a trailing slash is not doubled.
    QString directory = HomeDirectory();
    while (directory.endsWith(QLatin1Char('/')))
        directory.chop(1);
    return directory + QStringLiteral("/expression.txt");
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
    const QByteArray line = EncodeResultLine(text);
#ifdef Q_OS_WIN
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        *reason = file.errorString();
        return false;
    }
    const qint64 start = file.pos();
    const qint64 written = file.write(line);
    if (written != line.size()) {
        *reason = file.errorString();
        if (written > 0 && file.size() == start + written)
            file.resize(start);
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return false;
    }
    return true;
#else
    // POSIX calls rather than QFile: QFile reports a short write as "Unknown
    // error" and leaves the fragment behind, to be glued to the next line.
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    // Trainers that share the file take turns from the write through the
    // cut-back: another one waits here until our line is whole or gone again,
    // so it can neither glue its line to our fragment nor lose it to our cut.
    // Where the file system refuses the lock the line is written all the same.
    int locked;
    do
        locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    off_t first, last;
    bool contiguous;
    const int writeError = WriteAll(fd, line, &first, &last, &contiguous);
    if (writeError != 0) {
        if (first >= 0 && last >= 0 && contiguous)
            CutBackFragment(fd, first, last);
        // The fragment stays where the cut-back could not be made; the
        // write's reason is still the one to give.
        ::close(fd);
        *reason = qt_error_string(writeError);
        return false;
    }
    if (::close(fd) != 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    return true;
#endif
}

#ifndef Q_OS_WIN
bool CutBackFragment(int fd, qint64 begin, qint64 end)
{
    // Only while the file still ends where our bytes ended: a line that
    // someone appended after them must stay, with our fragment before it.
    struct stat status;
    if (::fstat(fd, &status) != 0 || status.st_size != end)
        return false;
    return ::ftruncate(fd, off_t(begin)) == 0;
}
#endif

void KeepRunningPastFileSizeLimit()
{
#ifndef Q_OS_WIN
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
