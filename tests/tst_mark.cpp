// The 12-point mark, and a line in the results file for every request.
#include "mark.h"
#include "windowfixture.h"

#include <cmath>

using namespace Qt::StringLiterals;

class TestMark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bands_data();
    void bands();
    void bandEdgesHaveNoGap_data();
    void bandEdgesHaveNoGap();
    void showMarkWritesEachRequest();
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

void TestMark::bandEdgesHaveNoGap_data()
{
    QTest::addColumn<float>("floor");
    QTest::addColumn<QString>("below"); // the mark of the largest float below the floor
    QTest::addColumn<QString>("at");

    const QStringList marks{u" 1"_s, u" 2"_s, u" 3"_s, u" 4"_s, u" 5"_s, u" 6"_s,
                            u" 7"_s, u" 8"_s, u" 9"_s, u"10"_s, u"11"_s, u"12"_s};
    for (int n = 2; n <= 12; ++n)
        QTest::addRow("floor of %d", n) << float(3 * n - 2) << marks[n - 2] << marks[n - 1];
}

void TestMark::bandEdgesHaveNoGap()
{
    // Each band takes in its floor, and the largest float below the floor is
    // still the mark beneath, so the bands leave no gap: 4 − 2⁻²² is still
    // " 1", 34 − 2⁻¹⁸ is "11".
    QFETCH(float, floor);
    QFETCH(QString, below);
    QFETCH(QString, at);
    QCOMPARE(MarkText(floor), at);
    QCOMPARE(MarkText(std::nextafter(floor, 0.0f)), below);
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
    QCOMPARE(f.results(), QByteArray(" 1\r\n 1\r\n12\r\n"));
    QCOMPARE(f.work().Score(), 34.0f);
}

QTEST_MAIN(TestMark)
#include "tst_mark.moc"
