// The 12-point mark and the bytes that reach the results file.
#include "mark.h"
#include "windowfixture.h"

#include <QFile>
#include <QMessageBox>

#include <cmath>

#ifndef Q_OS_WIN
#include <cerrno>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

#ifndef Q_OS_WIN
// While it lives, files may grow to `limit` bytes and no further. Going past the
// limit fails with EFBIG only because the test, as the program does, calls
// KeepRunningPastFileSizeLimit first; without that SIGXFSZ kills the test.
// Nothing may be logged meanwhile: the test's own output counts too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        if (getrlimit(RLIMIT_FSIZE, &saved) != 0 || saved.rlim_max < limit)
            return;
        rlimit lowered = saved;
        lowered.rlim_cur = limit;
        applied = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        if (applied)
            setrlimit(RLIMIT_FSIZE, &saved);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool applied = false;

private:
    rlimit saved{};
};

// Sets HOME to `value`, or unsets it when `set` is false, for as long as it lives.
class HomeVariable
{
public:
    HomeVariable(bool set, const QByteArray &value)
        : wasSet(qEnvironmentVariableIsSet("HOME")), saved(qgetenv("HOME"))
    {
        if (set)
            qputenv("HOME", value);
        else
            qunsetenv("HOME");
    }
    ~HomeVariable()
    {
        if (wasSet)
            qputenv("HOME", saved);
        else
            qunsetenv("HOME");
    }
    HomeVariable(const HomeVariable &) = delete;
    HomeVariable &operator=(const HomeVariable &) = delete;

private:
    bool wasSet;
    QByteArray saved;
};
#endif

} // namespace

class TestMark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bands_data();
    void bands();
    void bandEdgesAreNeighbouringFloats();
    void lineBytes_data();
    void lineBytes();
    void linesAreAppended();
    void openFailureGivesSystemReason_data();
    void openFailureGivesSystemReason();
    void lineThatDoesNotFitIsNotWritten_data();
    void lineThatDoesNotFitIsNotWritten();
    void defaultPathIsInHome_data();
    void defaultPathIsInHome();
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
}

void TestMark::bandEdgesAreNeighbouringFloats()
{
    // The scores just below the floors of " 2" and "12" are the largest
    // floats below them, so the bands leave no gap.
    QCOMPARE(std::nextafter(4.0f, 0.0f), float(4 - std::ldexp(1.0, -22)));
    QCOMPARE(std::nextafter(34.0f, 0.0f), float(34 - std::ldexp(1.0, -18)));
}

void TestMark::lineBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("mark 1") << " 1" << QByteArray("\x20\x31\r\n");
    QTest::newRow("mark 12") << "12" << QByteArray("12\r\n");
    QTest::newRow("cyrillic name") << "Иванов Пётр"
                                   << QByteArray("\xc8\xe2\xe0\xed\xee\xe2 \xcf\xb8\xf2\xf0\r\n");
    QTest::newRow("blanks kept") << "  Ann  Lee " << QByteArray("  Ann  Lee \r\n");
    QTest::newRow("no code point in 1251") << "Zoë π" << QByteArray("Zo? ?\r\n");
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a?b\r\n");
    QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + u'b' << QByteArray("?b\r\n");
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

void TestMark::openFailureGivesSystemReason_data()
{
#ifdef Q_OS_WIN
    QSKIP("Windows words its reasons through QFile.");
#else
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("error");

    QTest::newRow("folder is a file") << "plain/expression.txt" << int(ENOTDIR);
    QTest::newRow("folder is missing") << "missing/expression.txt" << int(ENOENT);
    QTest::newRow("path is a folder") << "folder" << int(EISDIR);
#endif
}

void TestMark::openFailureGivesSystemReason()
{
#ifndef Q_OS_WIN
    QFETCH(QString, relativePath);
    QFETCH(int, error);
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("plain")), "x"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QString reason;
    QVERIFY(!AppendLineToFile(dir.filePath(relativePath), QStringLiteral(" 1"), &reason));
    QCOMPARE(reason, qt_error_string(error));
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("plain"))), QByteArray("x"));
#endif
}

void TestMark::lineThatDoesNotFitIsNotWritten_data()
{
#ifdef Q_OS_WIN
    QSKIP("File-size limits are a POSIX resource limit.");
#else
    const QByteArray line = EncodeResultLine(QStringLiteral("Иванов Пётр"));
    QTest::addColumn<int>("room");

    QTest::newRow("no byte fits") << 0;
    QTest::newRow("one byte fits") << 1;
    QTest::newRow("all but CR LF fits") << int(line.size() - 2);
    QTest::newRow("all but LF fits") << int(line.size() - 1);
#endif
}

void TestMark::lineThatDoesNotFitIsNotWritten()
{
#ifndef Q_OS_WIN
    KeepRunningPastFileSizeLimit();
    QFETCH(int, room);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expression.txt"));
    const QByteArray earlier("\xcf\xe5\xf2\xf0\xee\xe2\r\n 5\r\n");
    QVERIFY(WriteFile(path, earlier));

    QString reason;
    bool appended = true;
    bool limited = false;
    {
        FileSizeLimit limit(rlim_t(earlier.size() + room));
        limited = limit.applied;
        if (limited)
            appended = AppendLineToFile(path, QStringLiteral("Иванов Пётр"), &reason);
    }
    QVERIFY(limited);
    QVERIFY(!appended);
    QCOMPARE(ReadAll(path), earlier);
    QCOMPARE(reason, qt_error_string(EFBIG));

    // With the limit gone, the next line follows the old content directly.
    QVERIFY(AppendLineToFile(path, QStringLiteral("12"), &reason));
    QCOMPARE(ReadAll(path), earlier + "12\r\n");
#endif
}

void TestMark::defaultPathIsInHome_data()
{
#ifdef Q_OS_WIN
    QSKIP("Windows writes to c:\\expression.txt whatever HOME says.");
#else
    // Where HOME gives nothing, the account's home; the temporary directory
    // only for an account that has none.
    const passwd *account = getpwuid(getuid());
    const QString accountHome = account && account->pw_dir && *account->pw_dir
                                    ? QFile::decodeName(account->pw_dir)
                                    : QDir::tempPath();
    const QString fromAccount = QDir::cleanPath(accountHome + QStringLiteral("/expression.txt"));

    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("path");

    QTest::newRow("set") << true << QByteArray("/home/ann") << "/home/ann/expression.txt";
    QTest::newRow("trailing slash") << true << QByteArray("/home/ann/") << "/home/ann/expression.txt";
    QTest::newRow("root") << true << QByteArray("/") << "/expression.txt";
    QTest::newRow("cyrillic") << true << QByteArray("/home/\xd0\xb0\xd0\xbd\xd1\x8f")
                              << "/home/аня/expression.txt";
    QTest::newRow("unset") << false << QByteArray() << fromAccount;
    QTest::newRow("empty") << true << QByteArray("") << fromAccount;
#endif
}

void TestMark::defaultPathIsInHome()
{
#ifndef Q_OS_WIN
    QFETCH(bool, set);
    QFETCH(QByteArray, home);
    QFETCH(QString, path);
    QString result;
    {
        HomeVariable variable(set, home);
        result = DefaultResultsPath();
    }
    QCOMPARE(result, path);
    QVERIFY(!result.contains(QStringLiteral("//")));
#endif
}

void TestMark::showMarkWritesEachRequest()
{
    WindowFixture f;
    QVERIFY(f.start());
    QCOMPARE(f.mark->text(), QString()); // the activation empties it
    f.key(Qt::Key_F4);
    QCOMPARE(f.mark->text(), QStringLiteral(" 1"));
    f.key(Qt::Key_F4);
    for (int t = 1; t <= 34; ++t)
        f.solveNextTask();
    QCOMPARE(f.work().Score(), 34.0f);
    f.key(Qt::Key_F4);
    QCOMPARE(f.mark->text(), QStringLiteral("12"));
    QCOMPARE(ReadAll(f.resultsPath()), QByteArray(" 1\r\n 1\r\n12\r\n"));
    QCOMPARE(f.work().Score(), 34.0f);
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

    WindowFixture f;
    QVERIFY(f.start(path));
    SeenMessageBox box;
    ReadNextMessageBox(box);
    f.key(Qt::Key_F4);
    QVERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("expr"));
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(path)) && box.text.contains(reason),
             qPrintable(box.text));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons.size(), 1);
    // The work goes on: the mark is shown all the same.
    QCOMPARE(f.mark->text(), QStringLiteral(" 1"));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestMark)
#include "tst_mark.moc"
