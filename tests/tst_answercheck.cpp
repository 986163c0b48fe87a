// The answer check through the real window: verdicts, repeated checks, the
// fifth failure, the score arithmetic, and random answers that must never
// crash or hang it.
#include "answercheck.h"
#include "checkfixture.h"
#include "diagnoses.h"

#include <QPushButton>
#include <QRandomGenerator>

#include <cmath>

using namespace checktexts;
using namespace diagnosistexts;

// Drives a real window through CheckFixture, whose check() sets the box, runs CheckAnswer and
// returns the comment list. An empty list means the check was skipped. Fixtures are built inside
// the test functions, so counters, score and previous answer start afresh in each row. The
// expected texts come from checktexts and diagnosistexts.
class TestAnswerCheck : public QObject
{
    Q_OBJECT

private slots:
    void tableHoldsExactlyTheAcceptedAnswers();
    void refillingChangesNothing();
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
    void scoreSeries_data();
    void scoreSeries();
    void randomAnswersNeverBreakTheCheck();
};

// Walks the filled table as a grid of tasks and alternatives. Row 0 and column 0 must stay empty,
// and the alternatives of a task must run from 1 without a hole.
void TestAnswerCheck::tableHoldsExactlyTheAcceptedAnswers()
{
    AnswerTable table;
    // A new table has to be empty, so that every text counted below is known to come from
    // FillAnswers.
    for (const AnswerRow &row : table)
        for (const QString &text : row)
            QVERIFY(text.isEmpty());
    FillAnswers(table);

    int filled = 0;
    for (int t = 0; t < answerTasks; ++t) {
        QVERIFY(table[t][0].isEmpty());
        // Set at the first empty slot of the row; any text after it then fails the check below.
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
            // Typed answers lose their blanks and are compared with case kept, so a blank in an
            // accepted text could not be matched and a capital would have to be typed as one.
            for (QChar c : text)
                QVERIFY2((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || QStringLiteral("()*+-/<=>").contains(c),
                         qPrintable(text));
            QCOMPARE(text.count(u'('), text.count(u')'));
        }
        if (t > 0)
            QVERIFY(!table[t][1].isEmpty());
    }
    // The total catches a dropped last alternative, which leaves no gap and so passes the loop.
    QCOMPARE(filled, 82);
    QCOMPARE(table[19][7], QStringLiteral("sqr(a)<pi*r*r"));
    QCOMPARE(table[19][8], QStringLiteral("sqr(a)<pi*sqr(r)"));
    QCOMPARE(table[25][3], QStringLiteral("(nmod10+ndiv10)>9"));
    // Compares whole rows: tasks 4 and 26 accept the same alternatives in the same order.
    QCOMPARE(table[4], table[26]);
    QCOMPARE(table[9][1], QStringLiteral("(xmod2=0)and(ymod2=1)or(xmod2=1)and(ymod2=0)"));
    QCOMPARE(table[27][6], QStringLiteral("b+a=0"));
}

// The fixture has already activated the window once, so this second Activate fills a table that is
// in use. It must assign the same texts again and not add to them.
void TestAnswerCheck::refillingChangesNothing()
{
    CheckFixture f;
    const AnswerTable first = f.window->answers;
    f.window->Activate();
    QVERIFY(f.window->answers == first);
}

// Each row holds the typed text, whether it solves the task, and the complete comment list in
// order. The failing rows also show which diagnosis lines follow the verdict.
void TestAnswerCheck::outcomesOnTask4_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("model with blanks") << "( x>0 ) and ( y>0 )" << true << QStringList{solved};
    QTest::newRow("second alternative") << "(y>0) and (x>0)" << true << QStringList{solved};
    QTest::newRow("capitals") << "(X>0)and(Y>0)" << false << QStringList{failed};
    QTest::newRow("other operator") << "(x>0)or(y>0)" << false << QStringList{failed};
    // Three brackets, two opening and one closing: the odd total brings the line about opening
    // brackets but no comparison with the model's four.
    QTest::newRow("unclosed") << "(x>0)and(y>0" << false << QStringList{failed, moreOpening};
    QTest::newRow("no brackets") << "x>0 and y>0" << false << QStringList{failed, missingBrackets};
    // Strips to an empty answer, yet is counted, because the typed text itself differs from the
    // empty previous answer.
    QTest::newRow("three blanks") << "   " << false << QStringList{failed, missingBrackets};
    // The Cyrillic letter looks like the Latin x but is another character. The brackets fit the
    // model, so no diagnosis follows the verdict.
    QTest::newRow("cyrillic x") << "(х>0)and(y>0)" << false << QStringList{failed};
    // Blank stripping removes the ordinary space alone, so the tab stays in the answer and spoils
    // the match.
    QTest::newRow("tab inside") << "(x>0)and\t(y>0)" << false << QStringList{failed};
    QTest::newRow("no-break space") << QString("(x>0)and") + QChar(0xA0) + "(y>0)" << false
                                    << QStringList{failed};
}

void TestAnswerCheck::outcomesOnTask4()
{
    QFETCH(QString, typed);
    // This local bool hides the text of the same name from checktexts for the rest of the
    // function; the texts arrive through expected.
    QFETCH(bool, solved);
    QFETCH(QStringList, expected);

    CheckFixture f;
    f.openTask(4);
    QCOMPARE(f.check(typed), expected);
    frmexpr &w = *f.window;
    QCOMPARE(w.done, solved);
    QCOMPARE(w.failedChecks, qint16(solved ? 0 : 1));
    QCOMPARE(w.score, solved ? 1.0f : 0.0f);
    // The two buttons swap roles: a solve opens the way to the next task and closes the check, a
    // failure leaves both as they were.
    QCOMPARE(w.news->isEnabled(), solved);
    QCOMPARE(w.Check->isEnabled(), !solved);
    QCOMPARE(w.answer->text(), typed); // the stripped text is never written back
    QCOMPARE(w.curAnswer, StripBlanks(typed));
}

// Feeds every filled slot of tasks 1 to 36 back through the window, so an accepted text that the
// check itself would refuse shows up here.
void TestAnswerCheck::everyAcceptedAnswerSolvesItsTask()
{
    CheckFixture f;
    for (int t = 1; t <= 36; ++t) {
        for (int k = 1; k < answerAlternatives; ++k) {
            const QString accepted = f.window->answers[t][k];
            if (accepted.isEmpty())
                continue;
            // NextTask moves one on from the stored number, so t - 1 opens task t, and does so
            // again for each further alternative.
            f.window->task = qint16(t - 1);
            f.window->NextTask();
            QCOMPARE(f.check(accepted), QStringList{solved});
        }
    }
}

void TestAnswerCheck::blankChangesOnlyWhatIsTyped()
{
    QCOMPARE(StripBlanks(QStringLiteral(" a b  c ")), QStringLiteral("abc"));
    // A tab and a no-break space are kept: only U+0020 counts as a blank.
    QCOMPARE(StripBlanks(QStringLiteral("a\tb\u00a0c")), QStringLiteral("a\tb\u00a0c"));
    QCOMPARE(StripBlanks(QString()), QString());
}

// A check is skipped when the text as typed equals the previous answer as stripped. The two sides
// differ in form, which is why blanks decide whether a repeated answer is counted.
void TestAnswerCheck::repeatedChecks()
{
    CheckFixture f;
    frmexpr &w = *f.window;
    f.openTask(4);

    QCOMPARE(f.check("x>0 and y>0"), (QStringList{failed, missingBrackets}));
    QCOMPARE(w.failedChecks, qint16(1));
    // A typed text with a blank never equals a stripped answer: counted again.
    f.check("x>0 and y>0");
    QCOMPARE(w.failedChecks, qint16(2));
    // The blanks deleted: equal to the previous stripped answer, so skipped.
    QCOMPARE(f.check("x>0andy>0"), QStringList{});
    QCOMPARE(w.failedChecks, qint16(2));
    QCOMPARE(w.prevAnswer, QStringLiteral("x>0andy>0"));
    QCOMPARE(w.curAnswer, QStringLiteral("x>0andy>0"));
    // Skipping leaves the previous answer in place, so a third identical check is skipped as well.
    QCOMPARE(f.check("x>0andy>0"), QStringList{});
    QCOMPARE(w.failedChecks, qint16(2));
    QVERIFY(!w.done);
    QVERIFY(w.Check->isEnabled());

    QCOMPARE(f.check("(x>0)and(y>0)"), QStringList{solved});
    // Two failures cost two fifteenths: 1 - 2/15 = 13/15.
    QCOMPARE(w.score, 0.8666667f);
    QVERIFY(w.done);
    QVERIFY(w.news->isEnabled());
    QVERIFY(!w.Check->isEnabled());

    // The same wrong answer without blanks, twice: the second check is skipped.
    CheckFixture g;
    g.openTask(4);
    QCOMPARE(g.check("(x>0)and(y>0"), (QStringList{failed, moreOpening}));
    QCOMPARE(g.check("(x>0)and(y>0"), QStringList{});
    QCOMPARE(g.window->failedChecks, qint16(1));
}

// Follows the same skip rule with an empty text, which equals the previous answer both before the
// first check and after an answer made of blanks.
void TestAnswerCheck::emptyBoxChecks()
{
    CheckFixture f;
    frmexpr &w = *f.window;
    f.openTask(1);
    // Check clicked on an empty box as the first check: skipped.
    QCOMPARE(f.check(QString()), QStringList{});
    QCOMPARE(w.failedChecks, qint16(0));

    QCOMPARE(f.check("   "), QStringList{failed});
    QCOMPARE(w.failedChecks, qint16(1));
    QCOMPARE(f.check(QString()), QStringList{}); // previous stripped answer was empty
    QCOMPARE(w.failedChecks, qint16(1));
    f.check("   ");
    QCOMPARE(w.failedChecks, qint16(2));
    // An empty box after a non-empty answer is an empty answer, and counted.
    f.check("x<0");
    // The count was 2 after the second row of blanks and 3 after "x<0". The previous answer is now
    // "x<0", so the empty box differs from it and makes 4.
    QCOMPARE(f.check(QString()), QStringList{failed});
    QCOMPARE(w.failedChecks, qint16(4));
}

void TestAnswerCheck::fifthFailureShowsModel()
{
    CheckFixture f;
    frmexpr &w = *f.window;
    f.openTask(4);
    QString typed = QStringLiteral("x>0");
    for (int attempt = 1; attempt <= 4; ++attempt) {
        QCOMPARE(f.check(typed), (QStringList{failed, missingBrackets}));
        QCOMPARE(w.failedChecks, qint16(attempt));
        // One more blank each time keeps the typed text different from the stored "x>0"; without
        // it the second check would be skipped and the count would stay at 1.
        typed += u' ';
    }
    // The fifth failure replaces the verdict and the diagnoses with these two lines.
    QCOMPARE(f.check(typed), (QStringList{showAnswer, markUnchanged}));
    QCOMPARE(w.answer->text(), QStringLiteral("(x>0)and(y>0)"));
    // The box now shows the model, but the stored answer is still the pupil's own.
    QCOMPARE(w.curAnswer, QStringLiteral("x>0"));
    QCOMPARE(w.score, 0.0f);
    // The counter returns to 0 with the fifth failure, so 4 is the highest value seen after a
    // check.
    QCOMPARE(w.failedChecks, qint16(0));
    QVERIFY(w.done);
    QVERIFY(w.news->isEnabled());
    QVERIFY(!w.Check->isEnabled());
}

void TestAnswerCheck::lateSolveScoresElevenFifteenths()
{
    CheckFixture f;
    f.openTask(4);
    // Four different texts, so none is skipped as a repeat; the solve then earns 1 - 4/15 = 11/15.
    for (const char *wrong : {"x>0", "y>0", "(x>0)", "(y>0)"})
        f.check(QString::fromLatin1(wrong));
    QCOMPARE(f.window->failedChecks, qint16(4));
    QCOMPARE(f.check("(x>0)and(y>0)"), QStringList{solved});
    QCOMPARE(f.window->score, 0.73333335f);
}

// Row 0 of the table holds no answers, so a non-empty text cannot match there. The fifth failure
// must still end the task normally, although the model it shows is empty.
void TestAnswerCheck::taskZeroNeverMatches()
{
    CheckFixture f;
    frmexpr &w = *f.window;
    w.NextTask();
    w.task = 0; // as StartWork leaves it when a name comes while a task is open
    // Gives "x", "xx", "xxx" and "xxxx", all different, so each is counted. Only the first line is
    // compared, since diagnoses may follow it.
    for (int attempt = 1; attempt <= 4; ++attempt)
        QCOMPARE(f.check(QStringLiteral("x").repeated(attempt)).first(), failed);
    QCOMPARE(f.check("x<=0"), (QStringList{showAnswer, markUnchanged}));
    QCOMPARE(w.answer->text(), QString());
    QVERIFY(w.done);
    QVERIFY(w.news->isEnabled());
    QVERIFY(!w.Check->isEnabled());
}

void TestAnswerCheck::task21WholeList()
{
    CheckFixture f;
    f.openTask(21);
    // The lines keep a fixed order: verdict, brackets, functions, signs. The name "sqr" is found
    // inside "sqrt" without a bracket right after it, and the answer's first sign is "-" where the
    // model b*b-4*a*c>=0 has "*".
    QCOMPARE(f.check("sqrt(b)-4*a*c>=0"),
             (QStringList{failed, extraBrackets, wrongFunction + "sqr", signOrder}));
}

void TestAnswerCheck::longestTypedAnswerIsSolved()
{
    CheckFixture f;
    f.openTask(4);
    // The answer has 13 characters, so 241 blanks fill it up to 254, the limit of the box. The
    // three blanks added next must be cut off by the box.
    const QString typed = QStringLiteral("(x>0)and(y>0)").leftJustified(254, u' ');
    f.window->answer->setText(typed + QStringLiteral("   ")); // the box holds no more
    QCOMPARE(f.window->answer->text(), typed);
    f.window->CheckAnswer();
    QCOMPARE(f.lines(), QStringList{solved});
}

// Each solve adds 1 - failed/15, so 5 tasks with 3 failures give 5 * 12/15 = 4. The sums are kept
// in float, and the expected values include the rounding that builds up.
void TestAnswerCheck::scoreSeries_data()
{
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("failedBefore");
    QTest::addColumn<float>("expected");

    QTest::newRow("5 at the fourth check") << 5 << 3 << 4.0f;
    QTest::newRow("15 at the second") << 15 << 1 << 14.0f;
    QTest::newRow("15 at the fifth") << 15 << 4 << 11.0f;
    // One float step above 13: between 8 and 16 neighbouring floats lie 2^-20 apart.
    QTest::newRow("15 at the third") << 15 << 2 << float(13 + std::ldexp(1.0, -20));
    // Six float steps below 28, where the step is 2^-19. Adding the marks in another order or
    // precision could change these last bits.
    QTest::newRow("30 at the second") << 30 << 1 << float(28 - 6 * std::ldexp(1.0, -19));
    QTest::newRow("36 at the first") << 36 << 0 << 36.0f;
}

void TestAnswerCheck::scoreSeries()
{
    QFETCH(int, tasks);
    QFETCH(int, failedBefore);
    QFETCH(float, expected);

    // Through the window, as a pupil earns it: failed checks, then the solve.
    CheckFixture f;
    frmexpr &w = *f.window;
    for (int t = 1; t <= tasks; ++t) {
        w.NextTask();
        // The number makes each wrong text new, so none is skipped. At most four failures are
        // asked for, as a fifth would end the task without a mark.
        for (int i = 0; i < failedBefore; ++i)
            f.check(QStringLiteral("wrong") + QString::number(i));
        f.check(w.answers[t][1]);
        QVERIFY(w.done);
    }
    // Bit for bit: the marks compare the stored value exactly.
    QCOMPARE(std::bit_cast<quint32>(w.score), std::bit_cast<quint32>(expected));
    // Tries the sum directly: 3.2 plus 12/15 has to land exactly on 4.
    if (tasks == 5)
        QVERIFY(ScoreAfterSolve(3.2f, 3) == 4.0f);
}

void TestAnswerCheck::randomAnswersNeverBreakTheCheck()
{
    // Answers drawn from what a pupil can type or paste: brackets, signs,
    // letters, digits, blanks, tabs, Cyrillic letters and surrogate pairs.
    const QString alphabet = QStringLiteral("(((()))))+-*/<>=abcdefghijklmnopqrstuvwxyz0123456789   \tхуасЖπ");
    const QString surrogatePair = QString::fromUcs4(U"\U0001F600");
    // The fixed seed gives the same answers in each run, so a failing round can be repeated.
    QRandomGenerator random(20270101);
    CheckFixture f;
    frmexpr &w = *f.window;

    for (int round = 0; round < 4000; ++round) {
        QString typed;
        // Lengths run from 0 to 254 and so fit the box, which matters below: a text cut by the box
        // would no longer strip to the same answer as typed.
        const int length = int(random.bounded(255));
        while (typed.size() < length) {
            // A surrogate pair takes two QChars, so it is added only while two places are left.
            if (random.bounded(20) == 0 && typed.size() + 2 <= length)
                typed += surrogatePair;
            else
                typed += alphabet[random.bounded(int(alphabet.size()))];
        }
        // Values 0 to 35 open tasks 1 to 36 in turn, whatever became of the task before.
        w.task = qint16(round % 36);
        w.NextTask();
        f.check(typed);
        QVERIFY(w.failedChecks >= 0 && w.failedChecks <= 4);
        QCOMPARE(w.curAnswer, StripBlanks(typed));

        // The nesting reduction removes brackets in pairs and leaves no ")"
        // after a "(".
        const QString working = u'-' + w.curAnswer + u'-';
        const QString reduced = ReduceNesting(working);
        QVERIFY(reduced.startsWith(u'-') && reduced.endsWith(u'-'));
        QCOMPARE(working.count(u'(') - reduced.count(u'('), working.count(u')') - reduced.count(u')'));
        const qsizetype firstOpening = reduced.indexOf(u'(');
        // Whatever is left must have all its ")" before its first "(", since any "(" with a ")"
        // after it still holds a pair to remove.
        QVERIFY(firstOpening < 0 || reduced.indexOf(u')', firstOpening) < 0);
        // A second, independent judgement of the brackets by counting depth. For ")(" the depth
        // goes -1, 0: it ends at zero, but the dip below zero marks it as wrongly matched.
        int depth = 0;
        bool properlyMatched = true;
        for (QChar c : w.curAnswer) {
            depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
            properlyMatched = properlyMatched && depth >= 0;
        }
        properlyMatched = properlyMatched && depth == 0;
        // Brackets may remain after the reduction exactly when the depth count found a fault.
        QCOMPARE(reduced.contains(u'(') || reduced.contains(u')'), !properlyMatched);
    }
}

QTEST_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
