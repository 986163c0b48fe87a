// How long one check takes: a solve, and a failure on the diagnoses' worst
// case, a 252-character answer full of brackets and function names.
// Run: build/bench/bench_check (QT_QPA_PLATFORM=offscreen without a display).
#include "frmexpr.h"

#include <QLineEdit>
#include <QtTest>

class BenchCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void solve();
    void failureFullOfBrackets_data();
    void failureFullOfBrackets();

private:
    void check(const QString &typed);
    std::unique_ptr<frmexpr> window;
    QTemporaryDir dir;
};

void BenchCheck::init()
{
    window = std::make_unique<frmexpr>(dir.filePath(QStringLiteral("expression.txt")));
    window->Activate();
    while (window->task < 21)
        window->NextTask();
}

void BenchCheck::check(const QString &typed)
{
    window->answer->setText(typed);
    QBENCHMARK {
        // A fresh check each time: the unchanged-answer rule would skip it.
        window->curAnswer.clear();
        window->failedChecks = 0;
        window->done = false;
        window->CheckAnswer();
    }
}

void BenchCheck::solve()
{
    check(QStringLiteral("b * b - 4 * a * c >= 0"));
    QVERIFY(window->done);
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
    check(typed);
    QVERIFY(!window->done);
}

QTEST_MAIN(BenchCheck)
#include "bench_check.moc"
