// The four diagnoses on their own, one table per rule.
#include "diagnoses.h"

#include <QtTest>

using namespace diagnosistexts;
using namespace Qt::StringLiterals;

namespace {
// Builds the expected line for one function name, the shared text with the name appended.
QString F(const char *name)
{
    return wrongFunction + QString::fromLatin1(name);
}
// Has four brackets, the number that the answers in the bracket rows are measured against.
const QString task4Model = QStringLiteral("(x>0)and(y>0)");
} // namespace

// Calls the diagnosis functions directly on strings, with no window. Qt Test runs each test once
// per row of the function with the same name plus _data. Answers are given as already stripped,
// and an empty list means nothing to report.
class TestDiagnoses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void brackets_data();
    void brackets();
    void nestingReduction_data();
    void nestingReduction();
    void longestAnswerIsReduced();
    void functions_data();
    void functions();
    void adjacentOperators_data();
    void adjacentOperators();
    void operatorOrder_data();
    void operatorOrder();
};

// In the row names n is the number of brackets in the answer and m the number in the model.
// Unequal counts of "(" and ")" bring a line about opening brackets, equal counts in a wrong order
// the misplaced line. The comparison of n with m is added when n is even and nothing is misplaced.
void TestDiagnoses::brackets_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("more opening, n odd") << u"(x>0)and(y>0"_s << task4Model << QStringList{moreOpening};
    // Six brackets against the model's four, yet no line about extra ones: the misplaced line
    // stands alone.
    QTest::newRow("equal, misplaced") << u"(x>0))and((y>0)"_s << task4Model << QStringList{misplacedBrackets};
    QTest::newRow("none, model has four") << u"x>0andy>0"_s << task4Model << QStringList{missingBrackets};
    QTest::newRow("closing first") << u")x>0(and(y>0)"_s << task4Model << QStringList{misplacedBrackets};
    QTest::newRow("extra pair") << u"((x>0)and(y>0))"_s << task4Model << QStringList{extraBrackets};
    // Two opening and no closing bracket: n = 2 is even and below 4, so both lines appear.
    QTest::newRow("more opening, n even")
        << u"(x>0and(y>0"_s << task4Model << QStringList{moreOpening, missingBrackets};
    // Here n = 5 is above 4 but odd, so the line about extra brackets is left out.
    QTest::newRow("more opening, n odd 5") << u"((x>0)and(y>0)"_s << task4Model << QStringList{moreOpening};
    QTest::newRow("empty vs four") << u""_s << task4Model << QStringList{missingBrackets};
    QTest::newRow("right brackets") << u"(y>0)or(x>0)"_s << task4Model << QStringList{};
    QTest::newRow("no brackets either") << u"x<0"_s << u"x<=0"_s << QStringList{};
    QTest::newRow("empty vs none") << u""_s << u"x<=0"_s << QStringList{};
    QTest::newRow("unbalanced, n even, m 0")
        << u"((x*y>0"_s << u"x*y>0"_s << QStringList{moreOpening, extraBrackets};
    QTest::newRow("call where model has none")
        << u"sqrt(b)-4*a*c>=0"_s << u"b*b-4*a*c>=0"_s << QStringList{extraBrackets};
    QTest::newRow("reversed pair") << u")("_s << task4Model << QStringList{misplacedBrackets};
    QTest::newRow("lone closing") << u")"_s << task4Model << QStringList{fewerOpening};
    QTest::newRow("more closing, n even")
        << u"x))"_s << task4Model << QStringList{fewerOpening, missingBrackets};
    // Unbalanced, but n equals the model's 4, so the comparison adds nothing.
    QTest::newRow("four opening vs four") << u"(((("_s << task4Model << QStringList{moreOpening};
    QTest::newRow("square brackets are ordinary")
        << u"[x>0]and[y>0]"_s << task4Model << QStringList{missingBrackets};
}

void TestDiagnoses::brackets()
{
    QFETCH(QString, answer);
    QFETCH(QString, model);
    QFETCH(QStringList, expected);
    QCOMPARE(DiagnoseBrackets(answer, model), expected);
}

// The reduction takes out matched pairs together with the text between them. What remains shows
// the unmatched brackets and the text outside the pairs.
void TestDiagnoses::nestingReduction_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reduced");

    QTest::newRow("unclosed") << u"(x>0)and(y>0"_s << u"-and(y>0-"_s;
    // Both inner pairs go, and the surplus ")" and "(" stay in the wrong order, which is what the
    // misplaced diagnosis is about.
    QTest::newRow("misplaced") << u"(x>0))and((y>0)"_s << u"-)and(-"_s;
    QTest::newRow("no brackets") << u"x>0andy>0"_s << u"-x>0andy>0-"_s;
    QTest::newRow("closing first") << u")x>0(and(y>0)"_s << u"-)x>0(and-"_s;
    QTest::newRow("outer pair") << u"((x>0)and(y>0))"_s << u"--"_s;
    QTest::newRow("two unclosed") << u"(x>0and(y>0"_s << u"-(x>0and(y>0-"_s;
    // Three passes: the pair around y>0 moves under the scan and waits.
    QTest::newRow("three passes") << u"((x>0)and(y>0)"_s << u"-(and-"_s;
    QTest::newRow("empty") << u""_s << u"--"_s;
    QTest::newRow("reversed") << u")("_s << u"-)(-"_s;
}

void TestDiagnoses::nestingReduction()
{
    QFETCH(QString, answer);
    QFETCH(QString, reduced);
    // The dashes stand at both ends of the text and must survive, so a fully matched answer comes
    // out as "--".
    QCOMPARE(ReduceNesting(u'-' + answer + u'-'), reduced);
}

void TestDiagnoses::longestAnswerIsReduced()
{
    // 252 characters, the longest that reaches the diagnoses: 126 nested pairs.
    const QString nested = QString(126, u'(') + QString(126, u')');
    QCOMPARE(ReduceNesting(u'-' + nested + u'-'), QStringLiteral("--"));
    QCOMPARE(DiagnoseBrackets(nested, task4Model), QStringList{extraBrackets});
    const QString reversed = QString(126, u')') + QString(126, u'(');
    // No "(" has a ")" after it, so the text must come back unchanged.
    QCOMPARE(ReduceNesting(u'-' + reversed + u'-'), u'-' + reversed + u'-');
    QCOMPARE(DiagnoseBrackets(reversed, task4Model), QStringList{misplacedBrackets});
}

// A name is reported at each place where no "(" follows it or where the call is empty, as in
// "abs()". The lines are grouped by the order of the function table, not by their place in the
// answer.
void TestDiagnoses::functions_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no bracket") << u"sinx>0"_s << QStringList{F("sin")};
    QTest::newRow("twice") << u"sinx+siny>0"_s << QStringList{F("sin"), F("sin")};
    QTest::newRow("second occurrence") << u"sin(x)+sinx"_s << QStringList{F("sin")};
    QTest::newRow("both called") << u"sin(x)+sin(y)>0"_s << QStringList{};
    QTest::newRow("table order") << u"sinx+absy>0"_s << QStringList{F("abs"), F("sin")};
    QTest::newRow("empty call") << u"abs()"_s << QStringList{F("abs")};
    QTest::newRow("bare name") << u"abs"_s << QStringList{F("abs")};
    QTest::newRow("called") << u"abs(x)"_s << QStringList{};
    // An opening bracket as the last character is enough for a call; that it is unclosed is left
    // to the bracket diagnosis.
    QTest::newRow("bracket at the end") << u"x>sin("_s << QStringList{};
    // The search does not look for word boundaries, so "cos" is found in "cost" and lacks its
    // bracket.
    QTest::newRow("inside a word") << u"cost>0"_s << QStringList{F("cos")};
    QTest::newRow("capital") << u"Sin(x)>0"_s << QStringList{};
    // "sqr" is found in "sqrt" and followed by "t", so it is reported although the call of sqrt is
    // right. With "sqrtx" both names are reported.
    QTest::newRow("sqrt called") << u"sqrt(x)>0"_s << QStringList{F("sqr")};
    QTest::newRow("sqrt bare") << u"sqrtx>0"_s << QStringList{F("sqr"), F("sqrt")};
    QTest::newRow("sqr called") << u"sqr(x)>0"_s << QStringList{};
    QTest::newRow("empty") << u""_s << QStringList{};
    QTest::newRow("ln and arctan") << u"ln()+arctanx"_s << QStringList{F("arctan"), F("ln")};
    QTest::newRow("exp twice, one empty") << u"exp(x)+exp()"_s << QStringList{F("exp")};
}

void TestDiagnoses::functions()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);
    QCOMPARE(DiagnoseFunctions(answer), expected);
}

// Each neighbouring pair of signs gives a line, so a run of k signs gives k - 1: "+--" holds "+-"
// and "--". Comparison characters are not signs here.
void TestDiagnoses::adjacentOperators_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("lines");

    QTest::newRow("pair") << u"x+-y"_s << 1;
    QTest::newRow("run of three") << u"x+--y"_s << 2;
    QTest::newRow("single") << u"x-y"_s << 0;
    QTest::newRow("empty") << u""_s << 0;
    QTest::newRow("one sign") << u"+"_s << 0;
    QTest::newRow("at the ends") << u"*/x/*"_s << 2;
    QTest::newRow("comparison is no sign") << u"x<-y"_s << 0;
}

void TestDiagnoses::adjacentOperators()
{
    QFETCH(QString, answer);
    QFETCH(int, lines);
    QStringList expected;
    for (int i = 0; i < lines; ++i)
        expected << adjacentSigns;
    QCOMPARE(DiagnoseAdjacentOperators(answer), expected);
}

// The signs + - * / are compared in sequence with those of the model. A different or missing sign
// is reported; extra ones after the model's last are not.
void TestDiagnoses::operatorOrder_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("reported");

    QTest::newRow("21 sqrt") << u"b*b-4*a*c>=0"_s << u"sqrt(b)-4*a*c>=0"_s << true;
    QTest::newRow("21 other alternative") << u"b*b-4*a*c>=0"_s << u"sqr(b)-4*a*c>0"_s << true;
    QTest::newRow("14 same signs") << u"(a+b)/2=c"_s << u"(a+b)/2>c"_s << false;
    // The model's signs run "+", "/" and the answer's "/", "+", so they differ at the first place.
    QTest::newRow("14 swapped") << u"(a+b)/2=c"_s << u"2/(a+b)=c"_s << true;
    QTest::newRow("14 empty") << u"(a+b)/2=c"_s << u""_s << true;
    QTest::newRow("1 empty") << u"x<=0"_s << u""_s << false;
    // The model has no signs to compare, so the added "+" goes unreported.
    QTest::newRow("20 beyond the model") << u"a=0"_s << u"a=0+b"_s << false;
    QTest::newRow("6 function") << u"x*y>0"_s << u"sinx>0"_s << true;
}

void TestDiagnoses::operatorOrder()
{
    QFETCH(QString, model);
    QFETCH(QString, answer);
    QFETCH(bool, reported);
    // The answer comes first in the call, while the table lists the model first. Both are QString,
    // so a swap would compile without complaint.
    QCOMPARE(DiagnoseOperatorOrder(answer, model), reported ? QStringList{signOrder} : QStringList{});
}

// Creates no application object, which is enough for functions on strings; a test here that opens
// a widget would need QTEST_MAIN.
QTEST_APPLESS_MAIN(TestDiagnoses)
#include "tst_diagnoses.moc"
