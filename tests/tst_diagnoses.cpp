// The four diagnoses on their own, one table per rule.
#include "diagnoses.h"

#include <QtTest>

using namespace diagnosistexts;

namespace {
QString F(const char *name)
{
    return wrongFunction + QString::fromLatin1(name);
}
const QString task4Model = QStringLiteral("(x>0)and(y>0)");
} // namespace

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

void TestDiagnoses::brackets_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("more opening, n odd") << "(x>0)and(y>0" << task4Model << QStringList{moreOpening};
    QTest::newRow("equal, misplaced") << "(x>0))and((y>0)" << task4Model << QStringList{misplacedBrackets};
    QTest::newRow("none, model has four") << "x>0andy>0" << task4Model << QStringList{missingBrackets};
    QTest::newRow("closing first") << ")x>0(and(y>0)" << task4Model << QStringList{misplacedBrackets};
    QTest::newRow("extra pair") << "((x>0)and(y>0))" << task4Model << QStringList{extraBrackets};
    QTest::newRow("more opening, n even") << "(x>0and(y>0" << task4Model
                                          << QStringList{moreOpening, missingBrackets};
    QTest::newRow("more opening, n odd 5") << "((x>0)and(y>0)" << task4Model << QStringList{moreOpening};
    QTest::newRow("empty vs four") << "" << task4Model << QStringList{missingBrackets};
    QTest::newRow("right brackets") << "(y>0)or(x>0)" << task4Model << QStringList{};
    QTest::newRow("no brackets either") << "x<0" << "x<=0" << QStringList{};
    QTest::newRow("empty vs none") << "" << "x<=0" << QStringList{};
    QTest::newRow("unbalanced, n even, m 0") << "((x*y>0" << "x*y>0" << QStringList{moreOpening, extraBrackets};
    QTest::newRow("call where model has none") << "sqrt(b)-4*a*c>=0" << "b*b-4*a*c>=0"
                                               << QStringList{extraBrackets};
    QTest::newRow("reversed pair") << ")(" << task4Model << QStringList{misplacedBrackets};
    QTest::newRow("lone closing") << ")" << task4Model << QStringList{fewerOpening};
    QTest::newRow("more closing, n even") << "x))" << task4Model << QStringList{fewerOpening, missingBrackets};
    QTest::newRow("four opening vs four") << "((((" << task4Model << QStringList{moreOpening};
    QTest::newRow("square brackets are ordinary") << "[x>0]and[y>0]" << task4Model
                                                   << QStringList{missingBrackets};
}

void TestDiagnoses::brackets()
{
    QFETCH(QString, answer);
    QFETCH(QString, model);
    QFETCH(QStringList, expected);
    QCOMPARE(DiagnoseBrackets(answer, model), expected);
}

void TestDiagnoses::nestingReduction_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reduced");

    QTest::newRow("unclosed") << "(x>0)and(y>0" << "-and(y>0-";
    QTest::newRow("misplaced") << "(x>0))and((y>0)" << "-)and(-";
    QTest::newRow("no brackets") << "x>0andy>0" << "-x>0andy>0-";
    QTest::newRow("closing first") << ")x>0(and(y>0)" << "-)x>0(and-";
    QTest::newRow("outer pair") << "((x>0)and(y>0))" << "--";
    QTest::newRow("two unclosed") << "(x>0and(y>0" << "-(x>0and(y>0-";
    // Three passes: the pair around y>0 moves under the scan and waits.
    QTest::newRow("three passes") << "((x>0)and(y>0)" << "-(and-";
    QTest::newRow("empty") << "" << "--";
    QTest::newRow("reversed") << ")(" << "-)(-";
}

void TestDiagnoses::nestingReduction()
{
    QFETCH(QString, answer);
    QFETCH(QString, reduced);
    QCOMPARE(ReduceNesting(u'-' + answer + u'-'), reduced);
}

void TestDiagnoses::longestAnswerIsReduced()
{
    // 252 characters, the longest that reaches the diagnoses: 126 nested pairs.
    const QString nested = QString(126, u'(') + QString(126, u')');
    QCOMPARE(ReduceNesting(u'-' + nested + u'-'), QStringLiteral("--"));
    QCOMPARE(DiagnoseBrackets(nested, task4Model), QStringList{extraBrackets});
    const QString reversed = QString(126, u')') + QString(126, u'(');
    QCOMPARE(ReduceNesting(u'-' + reversed + u'-'), u'-' + reversed + u'-');
    QCOMPARE(DiagnoseBrackets(reversed, task4Model), QStringList{misplacedBrackets});
}

void TestDiagnoses::functions_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no bracket") << "sinx>0" << QStringList{F("sin")};
    QTest::newRow("twice") << "sinx+siny>0" << QStringList{F("sin"), F("sin")};
    QTest::newRow("second occurrence") << "sin(x)+sinx" << QStringList{F("sin")};
    QTest::newRow("both called") << "sin(x)+sin(y)>0" << QStringList{};
    QTest::newRow("table order") << "sinx+absy>0" << QStringList{F("abs"), F("sin")};
    QTest::newRow("empty call") << "abs()" << QStringList{F("abs")};
    QTest::newRow("bare name") << "abs" << QStringList{F("abs")};
    QTest::newRow("called") << "abs(x)" << QStringList{};
    QTest::newRow("bracket at the end") << "x>sin(" << QStringList{};
    QTest::newRow("inside a word") << "cost>0" << QStringList{F("cos")};
    QTest::newRow("capital") << "Sin(x)>0" << QStringList{};
    QTest::newRow("sqrt called") << "sqrt(x)>0" << QStringList{F("sqr")};
    QTest::newRow("sqrt bare") << "sqrtx>0" << QStringList{F("sqr"), F("sqrt")};
    QTest::newRow("sqr called") << "sqr(x)>0" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("ln and arctan") << "ln()+arctanx" << QStringList{F("arctan"), F("ln")};
    QTest::newRow("exp twice, one empty") << "exp(x)+exp()" << QStringList{F("exp")};
}

void TestDiagnoses::functions()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);
    QCOMPARE(DiagnoseFunctions(answer), expected);
}

void TestDiagnoses::adjacentOperators_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("lines");

    QTest::newRow("pair") << "x+-y" << 1;
    QTest::newRow("run of three") << "x+--y" << 2;
    QTest::newRow("single") << "x-y" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("one sign") << "+" << 0;
    QTest::newRow("at the ends") << "*/x/*" << 2;
    QTest::newRow("comparison is no sign") << "x<-y" << 0;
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

void TestDiagnoses::operatorOrder_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("reported");

    QTest::newRow("21 sqrt") << "b*b-4*a*c>=0" << "sqrt(b)-4*a*c>=0" << true;
    QTest::newRow("21 other alternative") << "b*b-4*a*c>=0" << "sqr(b)-4*a*c>0" << true;
    QTest::newRow("14 same signs") << "(a+b)/2=c" << "(a+b)/2>c" << false;
    QTest::newRow("14 swapped") << "(a+b)/2=c" << "2/(a+b)=c" << true;
    QTest::newRow("14 empty") << "(a+b)/2=c" << "" << true;
    QTest::newRow("1 empty") << "x<=0" << "" << false;
    QTest::newRow("20 beyond the model") << "a=0" << "a=0+b" << false;
    QTest::newRow("6 function") << "x*y>0" << "sinx>0" << true;
}

void TestDiagnoses::operatorOrder()
{
    QFETCH(QString, model);
    QFETCH(QString, answer);
    QFETCH(bool, reported);
    QCOMPARE(DiagnoseOperatorOrder(answer, model), reported ? QStringList{signOrder} : QStringList{});
}

QTEST_APPLESS_MAIN(TestDiagnoses)
#include "tst_diagnoses.moc"
