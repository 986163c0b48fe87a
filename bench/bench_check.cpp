// How long one check takes: a solve, and a failure on the diagnoses' worst
// case, a 252-character answer full of brackets and function names.
// The work's own check, without a window: what the window adds is a few
// control calls. Run: build/bench/bench_check
#include "work.h"

#include <QtTest>

class BenchCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void reopening();
    void solve();
    void failureFullOfBrackets_data();
    void failureFullOfBrackets();

private:
    void reopen();
    Work work;
};

void BenchCheck::init()
{
    work = Work();
    work.Activate();
}

// Task 21 opened afresh, as from the title page: no failed checks and no
// previous answer, so the next check is neither skipped nor the fifth.
void BenchCheck::reopen()
{
    work.Start(false);
    while (work.Task() < 21)
        work.NextTask();
}

void BenchCheck::reopening()
{
    // What every check below also spends on reopening its task.
    QBENCHMARK
    {
        reopen();
    }
}

void BenchCheck::solve()
{
    const QString typed = QStringLiteral("b * b - 4 * a * c >= 0");
    CheckResult result;
    QBENCHMARK
    {
        reopen();
        result = work.CheckAnswer(typed);
    }
    QCOMPARE(result.verdict, CheckResult::Verdict::Solved);
}

void BenchCheck::failureFullOfBrackets_data()
{
    // Every text is 252 characters, the longest that reaches the diagnoses.
    // Deep nesting makes the reduction pass once per level; names without
    // their call make every function search stop at each occurrence.
    QTest::addColumn<QString>("typed");
    QString mixed = QString(60, u'(') + QString(60, u')');
    while (mixed.size() < 252)
        mixed += QStringLiteral("sqrtx)(");
    mixed.truncate(252);
    QTest::newRow("nesting and names") << mixed;
    QTest::newRow("126 levels") << QString(126, u'(') + QString(126, u')');
    QString names = QString(50, u'(');
    while (names.size() < 202)
        names += QStringLiteral("sin(cos");
    names.truncate(202);
    QTest::newRow("names inside 50 levels") << names + QString(50, u')');
}

void BenchCheck::failureFullOfBrackets()
{
    QFETCH(QString, typed);
    QCOMPARE(typed.size(), 252);
    CheckResult result;
    QBENCHMARK
    {
        reopen();
        result = work.CheckAnswer(typed);
    }
    QCOMPARE(result.verdict, CheckResult::Verdict::Failed);
    QVERIFY(result.lines.size() > 1);
}

QTEST_MAIN(BenchCheck)
#include "bench_check.moc"
