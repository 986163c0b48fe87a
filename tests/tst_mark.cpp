// The 12-point mark and the bytes that reach the results file.
#include "checkfixture.h"
#include "mark.h"

#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <cmath>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestMark : public QObject
{
    Q_OBJECT

private slots:
    void bands_data();
    void bands();
    void lineBytes_data();
    void lineBytes();
    void linesAreAppended();
    void showMarkWritesEachRequest();
    void unwritableFileIsReported();
};

void TestMark::bands_data()
{
    QTest::addColumn<float>("score");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0.0f << " 1";
    QTest::newRow("4 - 2^-22") << std::nextafter(4.0f, 0.0f) << " 1";
    QTest::newRow("4") << 4.0f << " 2";
    QTest::newRow("6.99") << 6.99f << " 2";
    QTest::newRow("7") << 7.0f << " 3";
    QTest::newRow("27.999989") << float(28 - 6 * std::ldexp(1.0, -19)) << " 9";
    QTest::newRow("28") << 28.0f << "10";
    QTest::newRow("31") << 31.0f << "11";
    QTest::newRow("34 - 2^-18") << std::nextafter(34.0f, 0.0f) << "11";
    QTest::newRow("34") << 34.0f << "12";
    QTest::newRow("36") << 36.0f << "12";
    for (int n = 2; n <= 11; ++n)
        QTest::addRow("floor of %d", n) << float(3 * n - 2) << QStringLiteral("%1").arg(n, 2);
}

void TestMark::bands()
{
    QFETCH(float, score);
    QFETCH(QString, text);
    QCOMPARE(MarkText(score), text);
    QCOMPARE(std::nextafter(4.0f, 0.0f), float(4 - std::ldexp(1.0, -22)));
}

void TestMark::lineBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("mark 1") << " 1" << QByteArray("\x20\x31\r\n");
    QTest::newRow("mark 12") << "12" << QByteArray("12\r\n");
    QTest::newRow("cyrillic name") << "Иванов Пётр" << QByteArray("\xc8\xe2\xe0\xed\xee\xe2 \xcf\xb8\xf2\xf0\r\n");
    QTest::newRow("blanks kept") << "  Ann  Lee " << QByteArray("  Ann  Lee \r\n");
    QTest::newRow("no code point in 1251") << "Zoë π" << QByteArray("Zo? ?\r\n");
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a?b\r\n");
    QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + "b" << QByteArray("?b\r\n");
    QTest::newRow("control SUB itself") << QString(QChar(0x1A)) << QByteArray("\x1a\r\n");
    QTest::newRow("empty") << "" << QByteArray("\r\n");
}

void TestMark::lineBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expression.txt"));
    QString reason;
    QVERIFY(AppendLineToFile(path, text, &reason));
    QCOMPARE(ReadAll(path), bytes);
}

void TestMark::linesAreAppended()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expression.txt"));
    const QByteArray earlier("Петров\r\n 5\r\nno newline at the end", 0);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    QString reason;
    QVERIFY(AppendLineToFile(path, QStringLiteral("11"), &reason));
    QVERIFY(AppendLineToFile(path, QStringLiteral(" 3"), &reason));
    QCOMPARE(ReadAll(path), earlier + "11\r\n 3\r\n");
}

void TestMark::showMarkWritesEachRequest()
{
    CheckFixture f;
    frmexpr &w = *f.window;
    QCOMPARE(w.mark->text(), QString()); // the activation empties it
    w.ShowMark();
    QCOMPARE(w.mark->text(), QStringLiteral(" 1"));
    w.ShowMark();
    w.score = 34;
    w.ShowMark();
    QCOMPARE(w.mark->text(), QStringLiteral("12"));
    QCOMPARE(ReadAll(f.resultsPath()), QByteArray(" 1\r\n 1\r\n12\r\n"));
    QCOMPARE(w.score, 34.0f);
}

void TestMark::unwritableFileIsReported()
{
    // A path under a regular file cannot be created, even by root.
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString path = blocker + QStringLiteral("/expression.txt");
    QString reason;
    QVERIFY(!AppendLineToFile(path, QStringLiteral(" 1"), &reason));
    QVERIFY(!reason.isEmpty());

    frmexpr w(path);
    w.Activate();
    QString title, text;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Question;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        box->accept();
    });
    w.ShowMark();
    QCOMPARE(title, QStringLiteral("expr"));
    QVERIFY2(text.contains(QDir::toNativeSeparators(path)) && text.contains(reason), qPrintable(text));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
    // The work goes on: the mark is shown all the same.
    QCOMPARE(w.mark->text(), QStringLiteral(" 1"));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestMark)
#include "tst_mark.moc"
