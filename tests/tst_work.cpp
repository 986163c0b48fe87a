// The rules of the pupil's work without a window: the answer table, the
// start, the next task, and the check with its verdicts, repeated checks,
// the fifth failure, the score arithmetic, and random answers that must never
// crash or hang it.
#include "answercheck.h"
#include "diagnoses.h"
#include "work.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

using namespace checktexts;
using namespace diagnosistexts;
using Verdict = CheckResult::Verdict;

namespace {

// A work activated, as the window's first activation leaves it, with task t open.
Work OpenedAt(int t)
{
    Work work;
    work.Activate();
    while (work.Task() < t)
        work.NextTask();
    return work;
}

} // namespace

class TestWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableHoldsExactlyTheAcceptedAnswers();
    void activation();
    void start_data();
    void start();
    void nextTaskRunsThroughTheTasks();
    void outcomesOnTask4_data();
    void outcomesOnTask4();
    void everyAcceptedAnswerSolvesItsTask();
    void blankChangesOnlyWhatIsTyped();
    void repeatedChecks();
    void emptyBoxChecks();
    void fifthFailureShowsModel();
    void lateSolveScoresElevenFifteenths();
    void taskZeroNeverMatches();
    void task21WholeList();
    void longestTypedAnswerIsSolved();
    void scoreAfterSolve_data();
    void scoreAfterSolve();
    void scoreSeries_data();
    void scoreSeries();
    void randomAnswersNeverBreakTheCheck();
};

void TestWork::tableHoldsExactlyTheAcceptedAnswers()
{
    AnswerTable table;
    for (const AnswerRow &row : table)
        for (const QString &text : row)
            QVERIFY(text.isEmpty());
    FillAnswers(table);

    int filled = 0;
    for (int t = 0; t < answerTasks; ++t) {
        QVERIFY(table[t][0].isEmpty());
        bool gap = false;
        for (int k = 1; k < answerAlternatives; ++k) {
            const QString &text = table[t][k];
            if (text.isEmpty()) {
                gap = true;
                continue;
            }
            QVERIFY2(t > 0 && !gap, qPrintable(QStringLiteral("task %1 alt %2").arg(t).arg(k)));
            ++filled;
            QVERIFY(text.size() >= 3 && text.size() <= 46);
            for (QChar c : text)
                QVERIFY2((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
                             || QStringLiteral("()*+-/<=>").contains(c),
                         qPrintable(text));
            QCOMPARE(text.count(u'('), text.count(u')'));
        }
        if (t > 0)
            QVERIFY(!table[t][1].isEmpty());
    }
    QCOMPARE(filled, 82);
    QCOMPARE(table[19][7], QStringLiteral("sqr(a)<pi*r*r"));
    QCOMPARE(table[19][8], QStringLiteral("sqr(a)<pi*sqr(r)"));
    QCOMPARE(table[25][3], QStringLiteral("(nmod10+ndiv10)>9"));
    QCOMPARE(table[4], table[26]);
    QCOMPARE(table[9][1], QStringLiteral("(xmod2=0)and(ymod2=1)or(xmod2=1)and(ymod2=0)"));
    QCOMPARE(table[27][6], QStringLiteral("b+a=0"));
}

void TestWork::activation()
{
    Work work;
    QVERIFY(!work.Done());
    QCOMPARE(work.PageCount(), qint16(0));
    for (const AnswerRow &row : work.Answers())
        for (const QString &text : row)
            QVERIFY(text.isEmpty());

    work.Activate();
    QVERIFY(work.Done());
    QCOMPARE(work.PageCount(), qint16(37));
    AnswerTable table;
    FillAnswers(table);
    QVERIFY(work.Answers() == table);

    // Again, with a task open: `done` is set again and nothing else moves;
    // no answer is stored twice or lost.
    work.NextTask();
    work.CheckAnswer(QStringLiteral("x"));
    work.Activate();
    QVERIFY(work.Done());
    QCOMPARE(work.Task(), qint16(1));
    QCOMPARE(work.FailedChecks(), qint16(1));
    QCOMPARE(work.CurAnswer(), QStringLiteral("x"));
    QVERIFY(work.Answers() == table);
}

void TestWork::start_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<float>("score");
    QTest::newRow("with a name") << true << 0.0f;
    QTest::newRow("empty name keeps the score") << false << 1.0f + 14.0f / 15;
}

void TestWork::start()
{
    QFETCH(bool, named);
    QFETCH(float, score);
    // Two tasks solved without a name, the second after one failure; task 3
    // open with a failed check.
    Work work = OpenedAt(1);
    work.CheckAnswer(QStringLiteral("x<=0"));
    work.NextTask();
    work.CheckAnswer(QStringLiteral("x"));
    work.CheckAnswer(QStringLiteral("xmod5=0"));
    work.NextTask();
    work.CheckAnswer(QStringLiteral("y"));

    work.Start(named);
    QCOMPARE(work.Task(), qint16(0));
    QCOMPARE(work.FailedChecks(), qint16(0));
    QCOMPARE(work.Score(), score);
    QVERIFY(!work.Done()); // left as it was: F2 does nothing until `news` is clicked
    QCOMPARE(work.CurAnswer(), QStringLiteral("y"));
}

void TestWork::nextTaskRunsThroughTheTasks()
{
    Work work;
    work.Activate();
    for (int t = 1; t <= 36; ++t) {
        work.CheckAnswer(QStringLiteral("x"));
        QVERIFY(work.NextTask());
        QCOMPARE(work.Task(), qint16(t));
        QVERIFY(!work.Done() && !work.TasksOver());
        QCOMPARE(work.FailedChecks(), qint16(0));
        QCOMPARE(work.PrevAnswer(), QString());
        QCOMPARE(work.CurAnswer(), QString());
    }
    // After the last task: the tasks are over and `task` stays where it was.
    work.CheckAnswer(QStringLiteral("x"));
    QVERIFY(!work.NextTask());
    QCOMPARE(work.Task(), qint16(36));
    QVERIFY(work.TasksOver());
    QVERIFY(!work.Done());
    QCOMPARE(work.FailedChecks(), qint16(0));
    QCOMPARE(work.CurAnswer(), QString());
    QVERIFY(!work.NextTask());
    QVERIFY(work.TasksOver());

    // A name given now goes back to the title page, and the tasks stay over
    // until the next task opens.
    work.Start(true);
    QVERIFY(work.TasksOver());
    QVERIFY(work.NextTask());
    QCOMPARE(work.Task(), qint16(1));
    QVERIFY(!work.TasksOver());
}

void TestWork::outcomesOnTask4_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QStringList>("expected");
    // `solved` closes the task and opens the way to the next one.

    QTest::newRow("model with blanks") << "( x>0 ) and ( y>0 )" << true << QStringList{solved};
    QTest::newRow("second alternative") << "(y>0) and (x>0)" << true << QStringList{solved};
    QTest::newRow("capitals") << "(X>0)and(Y>0)" << false << QStringList{failed};
    QTest::newRow("other operator") << "(x>0)or(y>0)" << false << QStringList{failed};
    QTest::newRow("unclosed") << "(x>0)and(y>0" << false << QStringList{failed, moreOpening};
    QTest::newRow("no brackets") << "x>0 and y>0" << false << QStringList{failed, missingBrackets};
    QTest::newRow("three blanks") << "   " << false << QStringList{failed, missingBrackets};
    QTest::newRow("cyrillic x") << "(х>0)and(y>0)" << false << QStringList{failed};
    QTest::newRow("tab inside") << "(x>0)and\t(y>0)" << false << QStringList{failed};
    QTest::newRow("no-break space") << QStringLiteral("(x>0)and") + QChar(0xA0) + QStringLiteral("(y>0)")
                                    << false << QStringList{failed};
}

void TestWork::outcomesOnTask4()
{
    QFETCH(QString, typed);
    QFETCH(bool, solved);
    QFETCH(QStringList, expected);

    Work work = OpenedAt(4);
    const CheckResult result = work.CheckAnswer(typed);
    QCOMPARE(result.lines, expected);
    QCOMPARE(result.verdict, solved ? Verdict::Solved : Verdict::Failed);
    QCOMPARE(result.newsOnCheckOff, solved);
    QCOMPARE(result.modelAnswer, QString()); // the answer box keeps what was typed
    QCOMPARE(work.Done(), solved);
    QCOMPARE(work.FailedChecks(), qint16(solved ? 0 : 1));
    QCOMPARE(work.Score(), solved ? 1.0f : 0.0f);
    QCOMPARE(work.CurAnswer(), StripBlanks(typed));
}

void TestWork::everyAcceptedAnswerSolvesItsTask()
{
    AnswerTable table;
    FillAnswers(table);
    Work work;
    work.Activate();
    for (int t = 1; t <= 36; ++t) {
        work.NextTask();
        for (int k = 1; k < answerAlternatives; ++k) {
            const QString accepted = table[t][k];
            if (accepted.isEmpty())
                continue;
            const CheckResult result = work.CheckAnswer(u' ' + accepted);
            QVERIFY2(result.verdict == Verdict::Solved, qPrintable(accepted));
            QCOMPARE(result.lines, QStringList{solved});
        }
    }
}

void TestWork::blankChangesOnlyWhatIsTyped()
{
    QCOMPARE(StripBlanks(QStringLiteral(" a b  c ")), QStringLiteral("abc"));
    QCOMPARE(StripBlanks(QStringLiteral("a\tb\u00a0c")), QStringLiteral("a\tb\u00a0c"));
    QCOMPARE(StripBlanks(QString()), QString());
}

void TestWork::repeatedChecks()
{
    Work work = OpenedAt(4);
    const auto check = [&work](const char *typed) { return work.CheckAnswer(QString::fromLatin1(typed)); };

    QCOMPARE(check("x>0 and y>0").lines, (QStringList{failed, missingBrackets}));
    QCOMPARE(work.FailedChecks(), qint16(1));
    // A typed text with a blank never equals a stripped answer: counted again.
    check("x>0 and y>0");
    QCOMPARE(work.FailedChecks(), qint16(2));
    // The blanks deleted: equal to the previous stripped answer, so skipped.
    CheckResult result = check("x>0andy>0");
    QCOMPARE(result.verdict, Verdict::Unchanged);
    QCOMPARE(result.lines, QStringList{});
    QVERIFY(!result.newsOnCheckOff);
    QCOMPARE(work.FailedChecks(), qint16(2));
    QCOMPARE(work.PrevAnswer(), QStringLiteral("x>0andy>0"));
    QCOMPARE(work.CurAnswer(), QStringLiteral("x>0andy>0"));
    QCOMPARE(check("x>0andy>0").verdict, Verdict::Unchanged);
    QCOMPARE(work.FailedChecks(), qint16(2));
    QVERIFY(!work.Done());

    result = check("(x>0)and(y>0)");
    QCOMPARE(result.lines, QStringList{solved});
    QVERIFY(result.newsOnCheckOff);
    QCOMPARE(work.Score(), 0.8666667f);
    QVERIFY(work.Done());

    // The same wrong answer without blanks, twice: the second check is skipped.
    Work other = OpenedAt(4);
    QCOMPARE(other.CheckAnswer(QStringLiteral("(x>0)and(y>0")).lines, (QStringList{failed, moreOpening}));
    QCOMPARE(other.CheckAnswer(QStringLiteral("(x>0)and(y>0")).lines, QStringList{});
    QCOMPARE(other.FailedChecks(), qint16(1));
}

void TestWork::emptyBoxChecks()
{
    Work work = OpenedAt(1);
    // Check clicked on an empty box as the first check: skipped.
    QCOMPARE(work.CheckAnswer(QString()).verdict, Verdict::Unchanged);
    QCOMPARE(work.FailedChecks(), qint16(0));

    QCOMPARE(work.CheckAnswer(QStringLiteral("   ")).lines, QStringList{failed});
    QCOMPARE(work.FailedChecks(), qint16(1));
    // The previous stripped answer was empty: skipped.
    QCOMPARE(work.CheckAnswer(QString()).verdict, Verdict::Unchanged);
    QCOMPARE(work.FailedChecks(), qint16(1));
    work.CheckAnswer(QStringLiteral("   "));
    QCOMPARE(work.FailedChecks(), qint16(2));
    // An empty box after a non-empty answer is an empty answer, and counted.
    work.CheckAnswer(QStringLiteral("x<0"));
    QCOMPARE(work.CheckAnswer(QString()).lines, QStringList{failed});
    QCOMPARE(work.FailedChecks(), qint16(4));
    // Its fifth failure brings the model answer; with an empty stripped answer
    // the end switch has nothing to add to what showing the model does.
    const CheckResult fifth = work.CheckAnswer(QStringLiteral(" "));
    QCOMPARE(fifth.verdict, Verdict::ModelShown);
    QCOMPARE(fifth.modelAnswer, QStringLiteral("x<=0"));
    QVERIFY(!fifth.newsOnCheckOff);
    QVERIFY(work.Done());
}

void TestWork::fifthFailureShowsModel()
{
    Work work = OpenedAt(4);
    QString typed = QStringLiteral("x>0");
    for (int attempt = 1; attempt <= 4; ++attempt) {
        const CheckResult result = work.CheckAnswer(typed);
        QCOMPARE(result.lines, (QStringList{failed, missingBrackets}));
        QVERIFY(!result.newsOnCheckOff);
        QCOMPARE(work.FailedChecks(), qint16(attempt));
        typed += u' ';
    }
    const CheckResult fifth = work.CheckAnswer(typed);
    QCOMPARE(fifth.verdict, Verdict::ModelShown);
    QCOMPARE(fifth.lines, (QStringList{showAnswer, markUnchanged}));
    QCOMPARE(fifth.modelAnswer, QStringLiteral("(x>0)and(y>0)"));
    QVERIFY(fifth.newsOnCheckOff);
    QCOMPARE(work.CurAnswer(), QStringLiteral("x>0"));
    QCOMPARE(work.Score(), 0.0f);
    QCOMPARE(work.FailedChecks(), qint16(0));
    QVERIFY(work.Done());
}

void TestWork::lateSolveScoresElevenFifteenths()
{
    Work work = OpenedAt(4);
    for (const char *wrong : {"x>0", "y>0", "(x>0)", "(y>0)"})
        work.CheckAnswer(QString::fromLatin1(wrong));
    QCOMPARE(work.FailedChecks(), qint16(4));
    QCOMPARE(work.CheckAnswer(QStringLiteral("(x>0)and(y>0)")).lines, QStringList{solved});
    QCOMPARE(work.Score(), 0.73333335f);
}

void TestWork::taskZeroNeverMatches()
{
    // A name given while task 1 is open takes the work back to task 0.
    Work work = OpenedAt(1);
    work.Start(true);
    QCOMPARE(work.Task(), qint16(0));
    for (int attempt = 1; attempt <= 4; ++attempt)
        QCOMPARE(work.CheckAnswer(QStringLiteral("x").repeated(attempt)).lines.first(), failed);
    const CheckResult fifth = work.CheckAnswer(QStringLiteral("x<=0"));
    QCOMPARE(fifth.lines, (QStringList{showAnswer, markUnchanged}));
    QCOMPARE(fifth.verdict, Verdict::ModelShown);
    QCOMPARE(fifth.modelAnswer, QString()); // row 0 has no model answer
    QVERIFY(fifth.newsOnCheckOff);
    QVERIFY(work.Done());
}

void TestWork::task21WholeList()
{
    Work work = OpenedAt(21);
    QCOMPARE(work.CheckAnswer(QStringLiteral("sqrt(b)-4*a*c>=0")).lines,
             (QStringList{failed, extraBrackets, wrongFunction + QStringLiteral("sqr"), signOrder}));
}

void TestWork::longestTypedAnswerIsSolved()
{
    Work work = OpenedAt(4);
    const QString typed = QStringLiteral("(x>0)and(y>0)").leftJustified(254, u' ');
    QCOMPARE(work.CheckAnswer(typed).lines, QStringList{solved});
}

void TestWork::scoreAfterSolve_data()
{
    QTest::addColumn<float>("before");
    QTest::addColumn<int>("failedChecks");
    QTest::addColumn<float>("after");

    QTest::newRow("first check") << 0.0f << 0 << 1.0f;
    QTest::newRow("second check") << 0.0f << 1 << 0.93333334f;
    QTest::newRow("third check") << 0.0f << 2 << 0.8666667f;
    QTest::newRow("fourth check") << 0.0f << 3 << float(0.800000011920929);
    QTest::newRow("fifth check") << 0.0f << 4 << 0.73333335f;
    // In float, 3.2 + 0.8 would be 3.9999998.
    QTest::newRow("fifth solve at the fourth check") << 3.2f << 3 << 4.0f;
}

void TestWork::scoreAfterSolve()
{
    QFETCH(float, before);
    QFETCH(int, failedChecks);
    QFETCH(float, after);
    QCOMPARE(std::bit_cast<quint32>(ScoreAfterSolve(before, qint16(failedChecks))),
             std::bit_cast<quint32>(after));
}

void TestWork::scoreSeries_data()
{
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("failedBefore");
    QTest::addColumn<float>("expected");

    QTest::newRow("5 at the fourth check") << 5 << 3 << 4.0f;
    QTest::newRow("15 at the second") << 15 << 1 << 14.0f;
    QTest::newRow("15 at the fifth") << 15 << 4 << 11.0f;
    QTest::newRow("15 at the third") << 15 << 2 << float(13 + std::ldexp(1.0, -20));
    QTest::newRow("30 at the second") << 30 << 1 << float(28 - 6 * std::ldexp(1.0, -19));
    QTest::newRow("36 at the first") << 36 << 0 << 36.0f;
}

void TestWork::scoreSeries()
{
    QFETCH(int, tasks);
    QFETCH(int, failedBefore);
    QFETCH(float, expected);

    // As a pupil earns it: failed checks, then the solve.
    Work work;
    work.Activate();
    for (int t = 1; t <= tasks; ++t) {
        work.NextTask();
        for (int i = 0; i < failedBefore; ++i)
            work.CheckAnswer(QStringLiteral("wrong") + QString::number(i));
        work.CheckAnswer(work.Answers()[t][1]);
        QVERIFY(work.Done());
    }
    // Bit for bit: the marks compare the stored value exactly.
    QCOMPARE(std::bit_cast<quint32>(work.Score()), std::bit_cast<quint32>(expected));
}

void TestWork::randomAnswersNeverBreakTheCheck()
{
    // Answers drawn from what a pupil can type or paste: brackets, signs,
    // letters, digits, blanks, tabs, Cyrillic letters and surrogate pairs.
    const QString alphabet =
        QStringLiteral("(((()))))+-*/<>=abcdefghijklmnopqrstuvwxyz0123456789   \tхуасЖπ");
    const QString surrogatePair = QString::fromUcs4(U"\U0001F600");
    QRandomGenerator random(20270101);
    Work work;
    work.Activate();

    for (int round = 0; round < 4000; ++round) {
        QString typed;
        const int length = int(random.bounded(255));
        while (typed.size() < length) {
            if (random.bounded(20) == 0 && typed.size() + 2 <= length)
                typed += surrogatePair;
            else
                typed += alphabet[random.bounded(int(alphabet.size()))];
        }
        // Every task in turn, and each again from the start after the last.
        if (!work.NextTask()) {
            work.Start(true);
            work.NextTask();
        }
        work.CheckAnswer(typed);
        QVERIFY(work.FailedChecks() >= 0 && work.FailedChecks() <= 4);
        QCOMPARE(work.CurAnswer(), StripBlanks(typed));

        // The nesting reduction removes brackets in pairs and leaves no ")"
        // after a "(".
        const QString working = u'-' + work.CurAnswer() + u'-';
        const QString reduced = ReduceNesting(working);
        QVERIFY(reduced.startsWith(u'-') && reduced.endsWith(u'-'));
        QCOMPARE(working.count(u'(') - reduced.count(u'('), working.count(u')') - reduced.count(u')'));
        const qsizetype firstOpening = reduced.indexOf(u'(');
        QVERIFY(firstOpening < 0 || reduced.indexOf(u')', firstOpening) < 0);
        int depth = 0;
        bool properlyMatched = true;
        for (QChar c : work.CurAnswer()) {
            depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
            properlyMatched = properlyMatched && depth >= 0;
        }
        properlyMatched = properlyMatched && depth == 0;
        QCOMPARE(reduced.contains(u'(') || reduced.contains(u')'), !properlyMatched);
    }
}

QTEST_MAIN(TestWork)
#include "tst_work.moc"
