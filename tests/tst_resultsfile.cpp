// The results file: where it is, the bytes of a line, and a line that is
// written whole or not at all.
#include "resultsfile.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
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

// Two lines that the file held before: "Петров" and " 5", in windows-1251.
const QByteArray earlierLines("\xcf\xe5\xf2\xf0\xee\xe2\r\n 5\r\n");

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

#ifndef Q_OS_WIN
// The number a round of appendlines answers with, or -1 when none comes.
int RoundWritten(QProcess &trainer)
{
    QElapsedTimer waited;
    waited.start();
    while (!trainer.canReadLine()) {
        if (waited.elapsed() > 10000 || !trainer.waitForReadyRead(10000))
            return -1;
    }
    bool ok = false;
    const int written = trainer.readLine().trimmed().toInt(&ok);
    return ok ? written : -1;
}

// While it lives, files may grow to `limit` bytes and no further. Going past the
// limit fails with EFBIG only because initTestCase, as the program does, calls
// KeepRunningPastFileSizeLimit; without that SIGXFSZ kills the test.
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

class TestResultsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lineBytes_data();
    void lineBytes();
    void linesAreAppended();
    void openFailureGivesSystemReason_data();
    void openFailureGivesSystemReason();
    void lineThatDoesNotFitIsNotWritten_data();
    void lineThatDoesNotFitIsNotWritten();
    void cutBackLeavesWhatFollows_data();
    void cutBackLeavesWhatFollows();
    void twoTrainersKeepEachOthersLines();
    void defaultPathIsInHome_data();
    void defaultPathIsInHome();
    void unwritableFileIsReported();
    void markWaitsForTheNameLine();
};

void TestResultsFile::initTestCase()
{
    KeepRunningPastFileSizeLimit();
}

void TestResultsFile::lineBytes_data()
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

void TestResultsFile::lineBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expression.txt"));
    QString reason;
    QVERIFY(AppendLineToFile(path, text, &reason));
    QCOMPARE(ReadAll(path), bytes);
}

void TestResultsFile::linesAreAppended()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expression.txt"));
    // The old content is kept, and the new lines follow its last byte.
    const QByteArray earlier = earlierLines + "no newline at the end";
    QVERIFY(WriteFile(path, earlier));
    QString reason;
    QVERIFY(AppendLineToFile(path, QStringLiteral("11"), &reason));
    QVERIFY(AppendLineToFile(path, QStringLiteral(" 3"), &reason));
    QCOMPARE(ReadAll(path), earlier + "11\r\n 3\r\n");
}

void TestResultsFile::openFailureGivesSystemReason_data()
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

void TestResultsFile::openFailureGivesSystemReason()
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

void TestResultsFile::lineThatDoesNotFitIsNotWritten_data()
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

void TestResultsFile::lineThatDoesNotFitIsNotWritten()
{
#ifndef Q_OS_WIN
    QFETCH(int, room);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expression.txt"));
    QVERIFY(WriteFile(path, earlierLines));

    QString reason;
    bool appended = true;
    bool limited = false;
    {
        FileSizeLimit limit(rlim_t(earlierLines.size() + room));
        limited = limit.applied;
        if (limited)
            appended = AppendLineToFile(path, QStringLiteral("Иванов Пётр"), &reason);
    }
    QVERIFY(limited);
    QVERIFY(!appended);
    QCOMPARE(ReadAll(path), earlierLines);
    QCOMPARE(reason, qt_error_string(EFBIG));

    // With the limit gone, the next line follows the old content directly.
    QVERIFY(AppendLineToFile(path, QStringLiteral("12"), &reason));
    QCOMPARE(ReadAll(path), earlierLines + "12\r\n");
#endif
}

void TestResultsFile::cutBackLeavesWhatFollows_data()
{
#ifdef Q_OS_WIN
    QSKIP("Windows cuts back through QFile.");
#else
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QByteArray>("left");

    // Our fragment "Ива" (3 bytes) follows two old lines.
    QTest::newRow("nothing after it") << QByteArray() << true << earlierLines;
    QTest::newRow("another trainer's line after it")
        << QByteArray(" 7\r\n") << false << earlierLines + "\xc8\xe2\xe0 7\r\n";
#endif
}

void TestResultsFile::cutBackLeavesWhatFollows()
{
#ifndef Q_OS_WIN
    QFETCH(QByteArray, after);
    QFETCH(bool, cut);
    QFETCH(QByteArray, left);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expression.txt"));
    QVERIFY(WriteFile(path, earlierLines + "\xc8\xe2\xe0" + after));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const bool done = CutBackFragment(fd, earlierLines.size(), earlierLines.size() + 3);
    ::close(fd);
    QCOMPARE(done, cut);
    QCOMPARE(ReadAll(path), left);
#endif
}

void TestResultsFile::twoTrainersKeepEachOthersLines()
{
#ifdef Q_OS_WIN
    QSKIP("File-size limits are a POSIX resource limit.");
#else
    // Two trainers append to one fresh file each round. One is under a
    // file-size limit, so that its line that reaches the limit fails part-way
    // and is cut back off; the other appends all its lines meanwhile. Without
    // a lock between them, the other's line lands now and then between the
    // fragment and its cut: glued to the fragment, or cut off with it after
    // being reported as written.
    constexpr int otherLines = 60;
    QProcess limited;
    QProcess other;
    limited.start(QStringLiteral(APPENDLINES),
                  {QStringLiteral("A%1------"), QStringLiteral("1000"), QStringLiteral("200")});
    other.start(QStringLiteral(APPENDLINES), {QStringLiteral("B%1"), QString::number(otherLines)});
    QVERIFY(limited.waitForStarted() && other.waitForStarted());

    const QRegularExpression limitedLine(QStringLiteral("^A\\d{4}------$"));
    const QRegularExpression otherLine(QStringLiteral("^B\\d{4}$"));
    QTemporaryDir dir;
    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    int torn = 0;
    int notWhole = 0; // reported as written, but not in the file whole
    QStringList examples;
    for (; rounds < 300 && clock.elapsed() < 20000; ++rounds) {
        const QString path = dir.filePath(QStringLiteral("%1.txt").arg(rounds));
        const QByteArray request = QFile::encodeName(path) + '\n';
        // Sent at once, not when the event loop gets round to it, so that
        // both trainers start the round together.
        limited.write(request);
        other.write(request);
        QVERIFY(limited.waitForBytesWritten() && other.waitForBytesWritten());
        const int limitedWritten = RoundWritten(limited);
        const int otherWritten = RoundWritten(other);
        QCOMPARE(otherWritten, otherLines);
        QVERIFY(limitedWritten >= 0);

        // What follows the last CR LF is empty unless a fragment was left.
        const QStringList lines = QString::fromLatin1(ReadAll(path)).split(QStringLiteral("\r\n"));
        int limitedFound = 0;
        int otherFound = 0;
        for (const QString &line : std::as_const(lines)) {
            if (limitedLine.match(line).hasMatch()) {
                ++limitedFound;
            } else if (otherLine.match(line).hasMatch()) {
                ++otherFound;
            } else if (!line.isEmpty()) {
                ++torn;
                if (examples.size() < 3)
                    examples << QStringLiteral("\"%1\"").arg(line);
            }
        }
        notWhole += qAbs(limitedWritten - limitedFound) + qAbs(otherWritten - otherFound);
    }
    limited.closeWriteChannel();
    other.closeWriteChannel();
    QVERIFY(limited.waitForFinished() && other.waitForFinished());
    QVERIFY2(torn == 0 && notWhole == 0,
             qPrintable(QStringLiteral("after %1 rounds: %2 torn lines (%3), %4 lines reported as written "
                                       "but not whole in the file")
                            .arg(rounds)
                            .arg(torn)
                            .arg(examples.join(QStringLiteral(", ")))
                            .arg(notWhole)));
    QVERIFY(rounds >= 50);
#endif
}

void TestResultsFile::defaultPathIsInHome_data()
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

void TestResultsFile::defaultPathIsInHome()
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

void TestResultsFile::unwritableFileIsReported()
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

void TestResultsFile::markWaitsForTheNameLine()
{
#ifdef Q_OS_WIN
    QSKIP("File-size limits are a POSIX resource limit.");
#else
    // The disk nearly full: the name's line does not fit, a mark's would.
    // Written alone, the mark would follow the previous pupil's name.
    WindowFixture f;
    QVERIFY(f.start());
    QVERIFY(WriteFile(f.resultsPath(), earlierLines));
    const QByteArray name("\xc8\xe2\xe0\xed\xee\xe2 \xcf\xb8\xf2\xf0\r\n");
    SeenMessageBox nameBox;
    SeenMessageBox markBox;
    {
        FileSizeLimit limit(rlim_t(earlierLines.size() + 4));
        QVERIFY(limit.applied);
        ReadNextMessageBox(nameBox);
        f.giveName(QStringLiteral("Иванов Пётр"));
        ReadNextMessageBox(markBox);
        f.key(Qt::Key_F4);
    }
    QVERIFY(nameBox.seen);
    QVERIFY2(markBox.seen && markBox.text.contains(qt_error_string(EFBIG)), qPrintable(markBox.text));
    QCOMPARE(f.mark->text(), QStringLiteral(" 1"));
    QCOMPARE(f.results(), earlierLines);

    // Room again: the next mark writes the name first, and the name once.
    f.key(Qt::Key_F4);
    f.key(Qt::Key_F4);
    QCOMPARE(f.results(), earlierLines + name + " 1\r\n 1\r\n");
#endif
}

QTEST_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
