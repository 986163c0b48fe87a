// The pupil's work through the real window: the name, the tasks opened with
// F2 or `news`, checks with F3 or `Check`, marks with F4 or `balls`, and the
// state after each event.
#include "answercheck.h"
#include "windowfixture.h"

#include <QClipboard>

namespace {

enum Focus { InAnswer, InName, Anywhere };

struct State
{
    bool done;
    bool check, news, balls;
    bool nameEntry;
    bool picture;
    int page;
    QString label1;
    Focus focus = Anywhere;
};

QString Caption(int task)
{
    return QStringLiteral("Задание № %1").arg(task);
}

// Describes every way the window differs from the expected state; empty
// when it matches. Exactly one page must be visible.
QString Differences(const WindowFixture &f, const State &e)
{
    const frmexpr &w = *f.window;
    QStringList d;
    auto compare = [&d](const char *what, auto actual, auto expected) {
        if (actual != expected)
            d << QStringLiteral("%1 is %2, expected %3").arg(QLatin1String(what)).arg(actual).arg(expected);
    };
    compare("done", w.done, e.done);
    compare("Check enabled", w.Check->isEnabled(), e.check);
    compare("news enabled", w.news->isEnabled(), e.news);
    compare("balls enabled", w.balls->isEnabled(), e.balls);
    compare("answer enabled", w.answer->isEnabled(), true);
    compare("Txt_Name shown", !w.Txt_Name->isHidden(), e.nameEntry);
    compare("Lbl_Name shown", !w.Lbl_Name->isHidden(), e.nameEntry);
    compare("Picture1 shown", !w.Picture1->isHidden(), e.picture);
    if (f.visiblePages() != QList<int>{e.page})
        d << QStringLiteral("visible pages %1, expected only %2")
                 .arg(QString::fromLatin1(QTest::toString(f.visiblePages()))).arg(e.page);
    // And what the pupil sees in the page area is that page.
    TaskPage *expected = w.OLE1[e.page];
    const QImage area = w.centralWidget()->grab(expected->geometry()).toImage();
    if (area != expected->grab().toImage())
        d << QStringLiteral("the page area does not show page %1").arg(e.page);
    compare("Label1", w.Label1->text(), e.label1);
    if (e.focus == InAnswer)
        compare("focus in answer", QApplication::focusWidget() == w.answer, true);
    if (e.focus == InName)
        compare("focus in Txt_Name", QApplication::focusWidget() == w.Txt_Name, true);
    return d.join(QStringLiteral("; "));
}

struct KeySpy : QObject
{
    QList<int> keys;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
                keys << key;
        }
        return false;
    }
};

#define VERIFY_STATE(f, ...)                                                                       \
    do {                                                                                           \
        const QString differences = Differences(f, State __VA_ARGS__);                            \
        QVERIFY2(differences.isEmpty(), qPrintable(differences));                                  \
    } while (false)

} // namespace

class TestTaskFlow : public QObject
{
    Q_OBJECT

private slots:
    void firstActivation();
    void secondActivationKeepsFocusAndButtons();
    void wholePassThroughTheTasks();
    void buttonsDoWhatTheKeysDo();
    void enterOnAFocusedButtonClicksIt_data();
    void enterOnAFocusedButtonClicksIt();
    void endOfTheTasksSurvivesTheName();
    void workWithoutAName();
    void emptyName();
    void nameGivenWhileATaskIsOpen();
    void modifiersAreIgnored();
    void checkKeyNeedsText();
    void checkButtonRunsOnAnEmptyBox();
    void nameBoxStartsOnlyOnceTyped();
    void pastedNameWritesOneLine_data();
    void pastedNameWritesOneLine();
    void answerBoxHoldsTheCheckableLength();
};

void TestTaskFlow::firstActivation()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    VERIFY_STATE(f, {true, false, false, false, true, false, 0, QString(), InName});
    QVERIFY(w.activated);
    QCOMPARE(w.pageCount, qint16(37));
    QCOMPARE(w.mark->text(), QString()); // not the blank it was built with
    QCOMPARE(w.answers[4][2], QStringLiteral("(y>0)and(x>0)"));
    for (TaskPage *page : w.OLE1)
        QCOMPARE(page->backColor(), QColor(254, 255, 227));

    // Centred from the window's outer size, to the nearest pixel.
    const QRect screen = w.screen()->geometry();
    const QRect outer = w.frameGeometry();
    QVERIFY(qAbs(outer.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(outer.center().y() - screen.center().y()) <= 1);

    // Disabled buttons deliver no click.
    for (QPushButton *button : {w.news, w.Check, w.balls})
        QTest::mouseClick(button, Qt::LeftButton);
    VERIFY_STATE(f, {true, false, false, false, true, false, 0, QString(), InName});
    QCOMPARE(w.task, qint16(0));
    QVERIFY(!QFile::exists(f.resultsPath()));

    // Coming back to the window (after a message box, from another
    // program) runs nothing again: the mark stays, and so does the focus.
    QTest::mouseClick(w.answer, Qt::LeftButton);
    f.key(Qt::Key_F4);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activation);
    QCOMPARE(w.mark->text(), QStringLiteral(" 1"));
    QCOMPARE(QApplication::focusWidget(), w.answer);
}

void TestTaskFlow::secondActivationKeepsFocusAndButtons()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    f.giveName(QStringLiteral("Ann"));
    f.key(Qt::Key_F2);
    f.key(Qt::Key_F4);
    const AnswerTable answers = w.answers;
    VERIFY_STATE(f, {false, true, false, true, false, true, 1, Caption(1), InAnswer});

    w.Activate();
    // Every page but the title page is hidden, `done` is set, the mark box is
    // emptied; the focus and the buttons stay as they were.
    VERIFY_STATE(f, {true, true, false, true, false, false, 0, Caption(1), InAnswer});
    QCOMPARE(w.mark->text(), QString());
    QCOMPARE(w.task, qint16(1));
    QVERIFY(w.answers == answers);
}

void TestTaskFlow::wholePassThroughTheTasks()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    WindowFixture::type(w.Txt_Name, QStringLiteral("Иванов Пётр"));
    QCOMPARE(w.Txt_Name->text(), QStringLiteral("Иванов Пётр"));
    QTest::keyClick(w.Txt_Name, Qt::Key_Return);
    VERIFY_STATE(f, {true, false, true, true, false, true, 0, QString(), InAnswer});

    for (int t = 1; t <= 36; ++t) {
        f.key(Qt::Key_F2);
        VERIFY_STATE(f, {false, true, false, true, false, true, t, Caption(t), InAnswer});
        QCOMPARE(w.answer->text(), QString());
        if (t == 19) {
            // One failed check on the way: the same text twice is counted
            // once only when its blanks are gone.
            f.answerWith(QStringLiteral("pi*r*r>a"));
            f.key(Qt::Key_F3);
            QCOMPARE(f.comments().first(), checktexts::failed);
            f.key(Qt::Key_F3);
            QCOMPARE(f.comments(), QStringList{});
            QCOMPARE(w.failedChecks, qint16(1));
        }
        f.answerWith(w.answers[t][1]);
        f.key(Qt::Key_F3);
        QCOMPARE(f.comments(), QStringList{checktexts::solved});
        VERIFY_STATE(f, {true, false, true, true, false, true, t, Caption(t), InAnswer});
    }
    QCOMPARE(w.score, 35 + 14.0f / 15);

    // After task 36: the title page, both buttons off, the caption kept.
    f.key(Qt::Key_F2);
    VERIFY_STATE(f, {false, false, false, true, false, true, 0, Caption(36), Anywhere});
    QCOMPARE(w.task, qint16(36));
    f.type(w.answer, QStringLiteral("x<=0"));
    f.key(Qt::Key_F3); // the tasks are over: no check
    f.key(Qt::Key_F2); // `done` is clear: nothing
    VERIFY_STATE(f, {false, false, false, true, false, true, 0, Caption(36), Anywhere});
    QCOMPARE(f.comments(), QStringList{});
    QCOMPARE(w.failedChecks, qint16(0));

    f.key(Qt::Key_F4);
    QCOMPARE(w.mark->text(), QStringLiteral("12"));
    QTest::mouseClick(w.balls, Qt::LeftButton);
    QCOMPARE(f.results(), QByteArray("\xc8\xe2\xe0\xed\xee\xe2 \xcf\xb8\xf2\xf0\r\n12\r\n12\r\n"));
}

void TestTaskFlow::buttonsDoWhatTheKeysDo()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    f.giveName(QStringLiteral("Ann"));
    QTest::mouseClick(w.news, Qt::LeftButton);
    VERIFY_STATE(f, {false, true, false, true, false, true, 1, Caption(1), InAnswer});
    f.answerWith(QStringLiteral("x<0"));
    QTest::mouseClick(w.Check, Qt::LeftButton);
    QCOMPARE(w.failedChecks, qint16(1));
    VERIFY_STATE(f, {false, true, false, true, false, true, 1, Caption(1), InAnswer});
    f.answerWith(QStringLiteral("not (x>0)"));
    QTest::mouseClick(w.Check, Qt::LeftButton);
    VERIFY_STATE(f, {true, false, true, true, false, true, 1, Caption(1), InAnswer});
    QTest::mouseClick(w.balls, Qt::LeftButton);
    QCOMPARE(w.mark->text(), QStringLiteral(" 1"));
    QCOMPARE(f.results(), QByteArray("Ann\r\n 1\r\n"));
}

void TestTaskFlow::enterOnAFocusedButtonClicksIt_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void TestTaskFlow::enterOnAFocusedButtonClicksIt()
{
    QFETCH(Qt::Key, key);
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    f.giveName(QStringLiteral("Ann"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.news);
    QTest::keyClick(w.news, key);
    VERIFY_STATE(f, {false, true, false, true, false, true, 1, Caption(1), InAnswer});

    // Held down, the key clicks once: a second mark line only for a second press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.balls);
    QTest::sendKeyEvent(QTest::Press, w.balls, key, QString(), Qt::NoModifier);
    QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w.balls, &repeated);
    QTest::sendKeyEvent(QTest::Release, w.balls, key, QString(), Qt::NoModifier);
    QCOMPARE(f.results(), QByteArray("Ann\r\n 1\r\n"));
}

void TestTaskFlow::endOfTheTasksSurvivesTheName()
{
    // Through to the end without a name; a name given then sets `task` to 0
    // and enables `news`, but F3 still checks nothing until a task opens.
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    for (int t = 1; t <= 36; ++t) {
        f.key(Qt::Key_F2);
        f.answerWith(w.answers[t][1]);
        f.key(Qt::Key_F3);
    }
    f.key(Qt::Key_F2);
    VERIFY_STATE(f, {false, false, false, false, true, false, 0, Caption(36), Anywhere});

    f.giveName(QStringLiteral("Ann"));
    VERIFY_STATE(f, {false, false, true, true, false, true, 0, Caption(36), InAnswer});
    QCOMPARE(w.task, qint16(0));
    f.answerWith(QStringLiteral("x<=0"));
    f.key(Qt::Key_F3);
    QCOMPARE(f.comments(), QStringList{});
    QCOMPARE(w.failedChecks, qint16(0));
    QCOMPARE(w.curAnswer, QString());

    QTest::mouseClick(w.news, Qt::LeftButton);
    VERIFY_STATE(f, {false, true, false, true, false, true, 1, Caption(1), InAnswer});
    f.answerWith(QStringLiteral("x<=0"));
    f.key(Qt::Key_F3);
    QCOMPARE(f.comments(), QStringList{checktexts::solved});
    QCOMPARE(f.results(), QByteArray("Ann\r\n"));
}

void TestTaskFlow::workWithoutAName()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    // The answer box takes the focus by a click before any name is given.
    QTest::mouseClick(w.answer, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.answer);
    f.key(Qt::Key_F4);
    QCOMPARE(w.mark->text(), QStringLiteral(" 1"));
    f.key(Qt::Key_F2);
    VERIFY_STATE(f, {false, true, false, false, true, false, 1, Caption(1), InAnswer});
    f.answerWith(QStringLiteral("x<=0"));
    f.key(Qt::Key_F3);
    VERIFY_STATE(f, {true, false, true, false, true, false, 1, Caption(1), InAnswer});
    QCOMPARE(w.score, 1.0f);
    QCOMPARE(f.results(), QByteArray(" 1\r\n"));
}

void TestTaskFlow::emptyName()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    WindowFixture::type(w.Txt_Name, QStringLiteral("a"));
    QTest::keyClick(w.Txt_Name, Qt::Key_Backspace);
    QVERIFY(w.nameTyped);
    w.score = 3; // as if tasks were solved before: an empty name keeps it
    QTest::keyClick(w.Txt_Name, Qt::Key_Return);
    VERIFY_STATE(f, {true, false, false, false, false, true, 0, QString(), Anywhere});
    QCOMPARE(w.score, 3.0f);
    QVERIFY(!QFile::exists(f.resultsPath()));
    // F2 still opens task 1; `balls` stays off for good.
    f.key(Qt::Key_F2);
    VERIFY_STATE(f, {false, true, false, false, false, true, 1, Caption(1), InAnswer});
}

void TestTaskFlow::nameGivenWhileATaskIsOpen()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    f.key(Qt::Key_F2);
    f.answerWith(QStringLiteral("x"));
    f.key(Qt::Key_F3);
    QCOMPARE(w.failedChecks, qint16(1));

    f.giveName(QStringLiteral("Ann"));
    // Title page and task 0, but `done` stays clear and Label1 keeps task 1.
    VERIFY_STATE(f, {false, false, true, true, false, true, 0, Caption(1), InAnswer});
    QCOMPARE(w.task, qint16(0));
    QCOMPARE(w.failedChecks, qint16(0));
    QCOMPARE(w.answer->text(), QString());
    f.key(Qt::Key_F2);
    QCOMPARE(w.task, qint16(0));

    // Checks on task 0 never match; the fifth empties the box and closes it.
    for (int attempt = 1; attempt <= 4; ++attempt) {
        f.answerWith(QStringLiteral("y").repeated(attempt)); // "x" was the last answer
        f.key(Qt::Key_F3);
        QCOMPARE(w.failedChecks, qint16(attempt));
    }
    f.answerWith(QStringLiteral("x<=0"));
    f.key(Qt::Key_F3);
    QCOMPARE(f.comments(), (QStringList{checktexts::showAnswer, checktexts::markUnchanged}));
    QCOMPARE(w.answer->text(), QString());
    VERIFY_STATE(f, {true, false, true, true, false, true, 0, Caption(1), InAnswer});

    QTest::mouseClick(w.news, Qt::LeftButton);
    VERIFY_STATE(f, {false, true, false, true, false, true, 1, Caption(1), InAnswer});
    QCOMPARE(f.results(), QByteArray("Ann\r\n"));
}

void TestTaskFlow::modifiersAreIgnored()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    // The box ignores function keys, so a key that is not consumed travels
    // on to the box's parent.
    KeySpy spy;
    w.centralWidget()->installEventFilter(&spy);
    f.key(Qt::Key_F2, Qt::ShiftModifier);
    QCOMPARE(w.task, qint16(1));
    f.answerWith(QStringLiteral("x<=0"));
    f.key(Qt::Key_F3, Qt::ControlModifier);
    QVERIFY(w.done);
    f.key(Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(w.mark->text(), QStringLiteral(" 1"));
    QCOMPARE(spy.keys, (QList<int>{Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}));
}

void TestTaskFlow::checkKeyNeedsText()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    f.key(Qt::Key_F3); // `done` is set before the first task
    QCOMPARE(w.failedChecks, qint16(0));
    f.key(Qt::Key_F2);
    f.key(Qt::Key_F3); // empty box: nothing
    QCOMPARE(w.failedChecks, qint16(0));
    f.answerWith(QStringLiteral("   "));
    f.key(Qt::Key_F3); // blanks count: an empty answer, counted
    QCOMPARE(w.failedChecks, qint16(1));
    QCOMPARE(f.comments(), QStringList{checktexts::failed});
    f.answerWith(QStringLiteral("x<=0"));
    f.key(Qt::Key_F3);
    QVERIFY(w.done);
    f.key(Qt::Key_F3); // a closed task is not checked again
    QCOMPARE(f.comments(), QStringList{checktexts::solved});
    QCOMPARE(w.score, 14.0f / 15);
}

void TestTaskFlow::checkButtonRunsOnAnEmptyBox()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    f.key(Qt::Key_F2);
    QTest::mouseClick(w.Check, Qt::LeftButton); // first check, empty: skipped
    QCOMPARE(w.failedChecks, qint16(0));
    QCOMPARE(QApplication::focusWidget(), w.answer);
    f.answerWith(QStringLiteral("x<0"));
    QTest::mouseClick(w.Check, Qt::LeftButton);
    f.answerWith(QString());
    QTest::mouseClick(w.Check, Qt::LeftButton); // empty after "x<0": counted
    QCOMPARE(w.failedChecks, qint16(2));
}

void TestTaskFlow::nameBoxStartsOnlyOnceTyped()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    QTest::mouseClick(w.Txt_Name, Qt::LeftButton);
    QTest::keyClick(w.Txt_Name, Qt::Key_Return);
    QTest::keyClick(w.Txt_Name, Qt::Key_Enter);
    VERIFY_STATE(f, {true, false, false, false, true, false, 0, QString(), InName});

    WindowFixture::type(w.Txt_Name, QStringLiteral("  Ann Lee "));
    QTest::mouseClick(w.Txt_Name, Qt::LeftButton); // starts at once
    VERIFY_STATE(f, {true, false, true, true, false, true, 0, QString(), InAnswer});
    QCOMPARE(f.results(), QByteArray("  Ann Lee \r\n"));
}

void TestTaskFlow::pastedNameWritesOneLine_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("CR LF, LF, line separator") << QStringLiteral("Ann\r\n12\n 3\u2028x")
                                               << QStringLiteral("Ann  12  3 x")
                                               << QByteArray("Ann  12  3 x\r\n");
    QTest::newRow("VT, FF, file to record separators")
        << QStringLiteral("A\vB\fC\u001cD\u001dE\u001eF") << QStringLiteral("A B C D E F")
        << QByteArray("A B C D E F\r\n");
    QTest::newRow("NUL, DEL, NEL, C1, paragraph separator")
        << QString::fromUtf16(u"a\u0000b\u007fc\u0085d\u009fe\u2029f", 11)
        << QStringLiteral("a b c d e f") << QByteArray("a b c d e f\r\n");
    QTest::newRow("tab stays") << QStringLiteral("Ann\tLee") << QStringLiteral("Ann\tLee")
                               << QByteArray("Ann\tLee\r\n");
    QTest::newRow("Cyrillic and no-break space stay") << QStringLiteral("Пётр\u00a0Ив")
                                                      << QStringLiteral("Пётр\u00a0Ив")
                                                      << QByteArray("\xcf\xb8\xf2\xf0\xa0\xc8\xe2\r\n");
}

void TestTaskFlow::pastedNameWritesOneLine()
{
    QFETCH(QString, pasted);
    QFETCH(QString, name);
    QFETCH(QByteArray, line);
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(w.Txt_Name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.Txt_Name->text(), name);
    QTest::keyClick(w.Txt_Name, Qt::Key_Return);
    QCOMPARE(f.results(), line);
}

void TestTaskFlow::answerBoxHoldsTheCheckableLength()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    f.key(Qt::Key_F2);
    QGuiApplication::clipboard()->setText(QString(300, u'('));
    QTest::keyClick(w.answer, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.answer->text().size(), 254);
    f.key(Qt::Key_F3);
    QCOMPARE(w.failedChecks, qint16(1));
}

QTEST_MAIN(TestTaskFlow)
#include "tst_taskflow.moc"
