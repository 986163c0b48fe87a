// The pupil's work through the real window: the name, the tasks opened with
// F2 or `news`, checks with F3 or `Check`, marks with F4 or `balls`, and the
// state after each event.
#include "answercheck.h"
#include "windowfixture.h"

#include <QClipboard>

namespace {

// Anywhere is the default in State and makes Differences skip the focus check. It suits moments
// such as the end of the tasks, where the tests do not fix which widget has the focus.
enum Focus { InAnswer, InName, Anywhere };

// An aggregate, so that VERIFY_STATE can fill it with designated initializers. The names in each
// use must follow the order of declaration here. A field left out is not ignored: a bool is then
// expected to be false and page to be 0, and only focus has a default that switches its check off.
struct State
{
    bool done;
    // Whether each button is enabled, not whether it is shown.
    bool check, news, balls;
    // Stands for the name box and its label together: Differences expects both shown or both
    // hidden.
    bool nameEntry;
    bool picture;
    // Index into OLE1: 0 is the title page and 1 to 36 are the pages of the tasks.
    int page;
    // The caption outlives its task: it stays through a second activation, the end of the tasks
    // and a name given late. QString() matches an empty caption, since Qt compares null and empty
    // strings as equal.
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
    QStringList d;
    // Adds to the list instead of stopping at the first mismatch, so one failed test names
    // everything that is wrong with the window at that moment.
    auto compare = [&d](const char *what, auto actual, auto expected) {
        if (actual != expected)
            d << QStringLiteral("%1 is %2, expected %3").arg(QLatin1String(what)).arg(actual).arg(expected);
    };
    compare("done", f.work().Done(), e.done);
    compare("Check enabled", f.Check->isEnabled(), e.check);
    compare("news enabled", f.news->isEnabled(), e.news);
    compare("balls enabled", f.balls->isEnabled(), e.balls);
    // The answer box is expected to be enabled in every state, even before a name is given and
    // after the last task, so State has no field for it.
    compare("answer enabled", f.answer->isEnabled(), true);
    // isHidden tells whether the widget itself was hidden. It does not depend on its parents being
    // on screen, as isVisible would.
    compare("Txt_Name shown", !f.Txt_Name->isHidden(), e.nameEntry);
    compare("Lbl_Name shown", !f.Lbl_Name->isHidden(), e.nameEntry);
    compare("Picture1 shown", !f.Picture1->isHidden(), e.picture);
    // Comparing whole lists catches a window with no page showing as well as one where an old page
    // was left visible beside the new one.
    if (f.visiblePages() != QList<int>{e.page})
        d << QStringLiteral("visible pages %1, expected only %2")
                 .arg(QString::fromLatin1(QTest::toString(f.visiblePages())))
                 .arg(e.page);
    // And what the pupil sees in the page area is that page.
    TaskPage *expected = f.OLE1[e.page];
    // Grabbing the parent paints whatever lies over the page too, so a page that is marked visible
    // but covered by another widget is still caught. The geometry is in the parent's coordinates,
    // which fits only while the pages sit directly in the central widget.
    const QImage area = f.window->centralWidget()->grab(expected->geometry()).toImage();
    if (area != expected->grab().toImage())
        d << QStringLiteral("the page area does not show page %1").arg(e.page);
    compare("Label1", f.Label1->text(), e.label1);
    // The focus is compared as a bool, so the message only says that it is not in the expected
    // box, not where it went.
    if (e.focus == InAnswer)
        compare("focus in answer", QApplication::focusWidget() == f.answer, true);
    if (e.focus == InName)
        compare("focus in Txt_Name", QApplication::focusWidget() == f.Txt_Name, true);
    return d.join(QStringLiteral("; "));
}

// Notes the function keys that reach the object it is installed on, in order of arrival. Other
// keys are left out, so typing an answer does not disturb the list.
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
        // Returning false lets the event go on to its receiver, so watching does not change what
        // the window does.
        return false;
    }
};

// Compares the window with the state whose fields are given by name, naming
// every field that differs.
#define VERIFY_STATE(...)                                                                                    \
    do {                                                                                                     \
        const QString differences = Differences(*f, State{__VA_ARGS__});                                     \
        QVERIFY2(differences.isEmpty(), qPrintable(differences));                                            \
    } while (false)

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so every one starts
// with a new window at task 0 and no results file. No test may count on what another left behind.
class TestTaskFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstActivation();
    void secondActivationKeepsFocusAndButtons();
    void wholePassThroughTheTasks();
    void buttonsDoWhatTheKeysDo();
    void enterOnAFocusedButtonClicksIt_data();
    void enterOnAFocusedButtonClicksIt();
    void endOfTheTasksSurvivesTheName();
    void workWithoutAName();
    void emptyName();
    void emptyNameKeepsTheScore();
    void nameGivenWhileATaskIsOpen();
    void modifiersAreIgnored();
    void checkKeyNeedsText();
    void checkButtonRunsOnAnEmptyBox();
    void fifthFailureShowsTheModelInTheBox_data();
    void fifthFailureShowsTheModelInTheBox();
    void startEmptiesTheBoxes_data();
    void startEmptiesTheBoxes();
    void nameBoxStartsOnlyOnceTyped();
    void pastedNameWritesOneLine_data();
    void pastedNameWritesOneLine();
    void answerBoxHoldsTheCheckableLength();

private:
    std::unique_ptr<WindowFixture> f;
};

void TestTaskFlow::init()
{
    f = std::make_unique<WindowFixture>();
    QVERIFY(f->start());
}

// Destroys the window here rather than leaving it to the next init. The assignment there builds
// the new fixture before it frees the old one, so without this reset two windows would exist at
// once.
void TestTaskFlow::cleanup()
{
    f.reset();
}

void TestTaskFlow::firstActivation()
{
    VERIFY_STATE(.done = true, .check = false, .news = false, .balls = false, .nameEntry = true,
                 .picture = false, .page = 0, .label1 = QString(), .focus = InName);
    QVERIFY(f->window->Activated());
    // The title page and 36 tasks, which is why the loops over the tasks run from 1 to 36.
    QCOMPARE(f->work().PageCount(), qint16(37));
    QCOMPARE(f->mark->text(), QString()); // not the blank it was built with
    // A sample entry that shows the answers were loaded by the activation. The first index is the
    // task number; the passes through the tasks type entry [t][1] for task t.
    QCOMPARE(f->work().Answers()[4][2], QStringLiteral("(y>0)and(x>0)"));
    for (TaskPage *page : f->OLE1)
        QCOMPARE(page->backColor(), QColor(254, 255, 227));

    // Centred from the window's outer size, to the nearest pixel.
    const QRect screen = f->window->screen()->geometry();
    const QRect outer = f->window->frameGeometry();
    QVERIFY(qAbs(outer.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(outer.center().y() - screen.center().y()) <= 1);

    // Disabled buttons deliver no click.
    for (QPushButton *button : {f->news, f->Check, f->balls})
        QTest::mouseClick(button, Qt::LeftButton);
    VERIFY_STATE(.done = true, .check = false, .news = false, .balls = false, .nameEntry = true,
                 .picture = false, .page = 0, .label1 = QString(), .focus = InName);
    // The clicks above opened no task, and the results file is not even created until there is a
    // line to write.
    QCOMPARE(f->work().Task(), qint16(0));
    QVERIFY(!QFile::exists(f->resultsPath()));

    // Coming back to the window (after a message box, from another
    // program) runs nothing again: the mark stays, and so does the focus.
    QTest::mouseClick(f->answer, Qt::LeftButton);
    f->key(Qt::Key_F4);
    // Sent by hand, so the test does not depend on the window manager really switching windows.
    // sendEvent returns after the event is handled, so the checks can follow at once.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(f->window.get(), &activation);
    QCOMPARE(f->mark->text(), QStringLiteral(" 1"));
    QCOMPARE(QApplication::focusWidget(), f->answer);
}

// Calls Activate directly, where firstActivation sends the window an activation event. The event
// changes nothing the second time, while the direct call sets the window up again, and this test
// pins down which parts that touches.
void TestTaskFlow::secondActivationKeepsFocusAndButtons()
{
    f->giveName(QStringLiteral("Ann"));
    f->key(Qt::Key_F2);
    f->key(Qt::Key_F4);
    // Taken before the second activation, to show below that the table comes out of it unchanged.
    const AnswerTable answers = f->work().Answers();
    VERIFY_STATE(.done = false, .check = true, .news = false, .balls = true, .nameEntry = false,
                 .picture = true, .page = 1, .label1 = Caption(1), .focus = InAnswer);

    f->window->Activate();
    // Every page but the title page is hidden, `done` is set, the mark box is
    // emptied; the focus and the buttons stay as they were.
    VERIFY_STATE(.done = true, .check = true, .news = false, .balls = true, .nameEntry = false,
                 .picture = false, .page = 0, .label1 = Caption(1), .focus = InAnswer);
    QCOMPARE(f->mark->text(), QString());
    QCOMPARE(f->work().Task(), qint16(1));
    QVERIFY(f->work().Answers() == answers);
}

void TestTaskFlow::wholePassThroughTheTasks()
{
    WindowFixture::type(f->Txt_Name, QStringLiteral("Иванов Пётр"));
    QCOMPARE(f->Txt_Name->text(), QStringLiteral("Иванов Пётр"));
    QTest::keyClick(f->Txt_Name, Qt::Key_Return);
    VERIFY_STATE(.done = true, .check = false, .news = true, .balls = true, .nameEntry = false,
                 .picture = true, .page = 0, .label1 = QString(), .focus = InAnswer);

    for (int t = 1; t <= 36; ++t) {
        f->key(Qt::Key_F2);
        VERIFY_STATE(.done = false, .check = true, .news = false, .balls = true, .nameEntry = false,
                     .picture = true, .page = t, .label1 = Caption(t), .focus = InAnswer);
        QCOMPARE(f->answer->text(), QString());
        if (t == 19) {
            // One failed check on the way: the same text twice is counted
            // once only when its blanks are gone.
            f->answerWith(QStringLiteral("pi*r*r>a"));
            f->key(Qt::Key_F3);
            QCOMPARE(f->comments().first(), checktexts::failed);
            f->key(Qt::Key_F3);
            QCOMPARE(f->comments(), QStringList{});
            // The second F3 found the same text, so it emptied the comments but counted no further
            // failure. The score at the end of the pass depends on this count being 1.
            QCOMPARE(f->work().FailedChecks(), qint16(1));
        }
        f->answerWith(f->work().Answers()[t][1]);
        f->key(Qt::Key_F3);
        QCOMPARE(f->comments(), QStringList{checktexts::solved});
        VERIFY_STATE(.done = true, .check = false, .news = true, .balls = true, .nameEntry = false,
                     .picture = true, .page = t, .label1 = Caption(t), .focus = InAnswer);
    }
    // Task 19 had one failed check and brings 14/15; the other 35 tasks bring 1 each, about 35.93
    // in all. QCOMPARE on floats allows for the rounding that builds up over 36 additions.
    QCOMPARE(f->work().Score(), 35 + 14.0f / 15);

    // After task 36: the title page, both buttons off, the caption kept.
    f->key(Qt::Key_F2);
    // `news` goes off although no task is open, and `done` is clear although nothing is left to
    // solve. The clear `done` is what keeps F2 from going past the last task.
    VERIFY_STATE(.done = false, .check = false, .news = false, .balls = true, .nameEntry = false,
                 .picture = true, .page = 0, .label1 = Caption(36), .focus = Anywhere);
    QCOMPARE(f->work().Task(), qint16(36));
    f->type(f->answer, QStringLiteral("x<=0"));
    f->key(Qt::Key_F3); // the tasks are over: no check
    f->key(Qt::Key_F2); // `done` is clear: nothing
    VERIFY_STATE(.done = false, .check = false, .news = false, .balls = true, .nameEntry = false,
                 .picture = true, .page = 0, .label1 = Caption(36), .focus = Anywhere);
    QCOMPARE(f->comments(), QStringList{});
    QCOMPARE(f->work().FailedChecks(), qint16(0));

    f->key(Qt::Key_F4);
    // A score of about 35.93 lies in the top band, which starts at 34.
    QCOMPARE(f->mark->text(), QStringLiteral("12"));
    QTest::mouseClick(f->balls, Qt::LeftButton);
    // The name is written once, then one line for each request: the first 12 comes from F4 and the
    // second from the click on `balls`.
    QCOMPARE(f->results(), QByteArray("\xc8\xe2\xe0\xed\xee\xe2 \xcf\xb8\xf2\xf0\r\n12\r\n12\r\n"));
}

void TestTaskFlow::buttonsDoWhatTheKeysDo()
{
    f->giveName(QStringLiteral("Ann"));
    QTest::mouseClick(f->news, Qt::LeftButton);
    VERIFY_STATE(.done = false, .check = true, .news = false, .balls = true, .nameEntry = false,
                 .picture = true, .page = 1, .label1 = Caption(1), .focus = InAnswer);
    f->answerWith(QStringLiteral("x<0"));
    QTest::mouseClick(f->Check, Qt::LeftButton);
    QCOMPARE(f->work().FailedChecks(), qint16(1));
    VERIFY_STATE(.done = false, .check = true, .news = false, .balls = true, .nameEntry = false,
                 .picture = true, .page = 1, .label1 = Caption(1), .focus = InAnswer);
    // The model answer of task 1 is x<=0. This one is worded differently but means the same, and
    // it must be accepted too.
    f->answerWith(QStringLiteral("not (x>0)"));
    QTest::mouseClick(f->Check, Qt::LeftButton);
    VERIFY_STATE(.done = true, .check = false, .news = true, .balls = true, .nameEntry = false,
                 .picture = true, .page = 1, .label1 = Caption(1), .focus = InAnswer);
    QTest::mouseClick(f->balls, Qt::LeftButton);
    // One failure and one solve give 14/15, far below the 4 points where mark 2 begins.
    QCOMPARE(f->mark->text(), QStringLiteral(" 1"));
    QCOMPARE(f->results(), QByteArray("Ann\r\n 1\r\n"));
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
    f->giveName(QStringLiteral("Ann"));
    // The start left the focus in the answer box. `Check` is disabled at this point, and Tab
    // passes over disabled buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->news);
    QTest::keyClick(f->news, key);
    VERIFY_STATE(.done = false, .check = true, .news = false, .balls = true, .nameEntry = false,
                 .picture = true, .page = 1, .label1 = Caption(1), .focus = InAnswer);

    // Held down, the key clicks once: a second mark line only for a second press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // With a task open `news` is disabled, so the same Tab from the answer box now lands on
    // `balls`.
    QCOMPARE(QApplication::focusWidget(), f->balls);
    // Press and release are sent apart so that a repeat can come between them; keyClick would
    // release the key at once.
    QTest::sendKeyEvent(QTest::Press, f->balls, key, QString(), Qt::NoModifier);
    // The last argument marks the event as an auto-repeat, as the system sends it while a key is
    // held.
    QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(f->balls, &repeated);
    QTest::sendKeyEvent(QTest::Release, f->balls, key, QString(), Qt::NoModifier);
    QCOMPARE(f->results(), QByteArray("Ann\r\n 1\r\n"));
}

void TestTaskFlow::endOfTheTasksSurvivesTheName()
{
    // Through to the end without a name; a name given then sets `task` to 0
    // and enables `news`, but F3 still checks nothing until a task opens.
    for (int t = 1; t <= 36; ++t) {
        f->key(Qt::Key_F2);
        f->answerWith(f->work().Answers()[t][1]);
        f->key(Qt::Key_F3);
    }
    f->key(Qt::Key_F2);
    VERIFY_STATE(.done = false, .check = false, .news = false, .balls = false, .nameEntry = true,
                 .picture = false, .page = 0, .label1 = Caption(36), .focus = Anywhere);

    f->giveName(QStringLiteral("Ann"));
    VERIFY_STATE(.done = false, .check = false, .news = true, .balls = true, .nameEntry = false,
                 .picture = true, .page = 0, .label1 = Caption(36), .focus = InAnswer);
    QCOMPARE(f->work().Task(), qint16(0));
    f->answerWith(QStringLiteral("x<=0"));
    f->key(Qt::Key_F3);
    QCOMPARE(f->comments(), QStringList{});
    QCOMPARE(f->work().FailedChecks(), qint16(0));
    // Still empty, so F3 did not even take the text in as the last answer.
    QCOMPARE(f->work().CurAnswer(), QString());

    // The click opens task 1 although `done` is clear. F2 goes by `done` instead, as
    // nameGivenWhileATaskIsOpen shows, so here only the button leads on.
    QTest::mouseClick(f->news, Qt::LeftButton);
    VERIFY_STATE(.done = false, .check = true, .news = false, .balls = true, .nameEntry = false,
                 .picture = true, .page = 1, .label1 = Caption(1), .focus = InAnswer);
    f->answerWith(QStringLiteral("x<=0"));
    f->key(Qt::Key_F3);
    QCOMPARE(f->comments(), QStringList{checktexts::solved});
    QCOMPARE(f->results(), QByteArray("Ann\r\n"));
}

void TestTaskFlow::workWithoutAName()
{
    // The answer box takes the focus by a click before any name is given.
    QTest::mouseClick(f->answer, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f->answer);
    // F4 works without a name although `balls` is disabled, and it writes its line to the file.
    // With no task solved the score is 0, which gives the lowest mark.
    f->key(Qt::Key_F4);
    QCOMPARE(f->mark->text(), QStringLiteral(" 1"));
    f->key(Qt::Key_F2);
    VERIFY_STATE(.done = false, .check = true, .news = false, .balls = false, .nameEntry = true,
                 .picture = false, .page = 1, .label1 = Caption(1), .focus = InAnswer);
    f->answerWith(QStringLiteral("x<=0"));
    f->key(Qt::Key_F3);
    VERIFY_STATE(.done = true, .check = false, .news = true, .balls = false, .nameEntry = true,
                 .picture = false, .page = 1, .label1 = Caption(1), .focus = InAnswer);
    QCOMPARE(f->work().Score(), 1.0f);
    QCOMPARE(f->results(), QByteArray(" 1\r\n"));
}

void TestTaskFlow::emptyName()
{
    // Typing one letter and deleting it leaves the box empty but counted as typed in. An untouched
    // box would ignore Return, as nameBoxStartsOnlyOnceTyped checks.
    WindowFixture::type(f->Txt_Name, QStringLiteral("a"));
    QTest::keyClick(f->Txt_Name, Qt::Key_Backspace);
    QVERIFY(f->window->NameTyped());
    QTest::keyClick(f->Txt_Name, Qt::Key_Return);
    VERIFY_STATE(.done = true, .check = false, .news = false, .balls = false, .nameEntry = false,
                 .picture = true, .page = 0, .label1 = QString(), .focus = Anywhere);
    QCOMPARE(f->work().Score(), 0.0f);
    QVERIFY(!QFile::exists(f->resultsPath()));
    // F2 still opens task 1; `balls` stays off for good.
    f->key(Qt::Key_F2);
    VERIFY_STATE(.done = false, .check = true, .news = false, .balls = false, .nameEntry = false,
                 .picture = true, .page = 1, .label1 = Caption(1), .focus = InAnswer);
}

void TestTaskFlow::emptyNameKeepsTheScore()
{
    // Three tasks solved before the name box is touched; an empty name then
    // keeps the score and the buttons as they are.
    for (int t = 1; t <= 3; ++t)
        f->solveNextTask();
    QCOMPARE(f->work().Score(), 3.0f);
    WindowFixture::type(f->Txt_Name, QStringLiteral("a"));
    QTest::keyClick(f->Txt_Name, Qt::Key_Backspace);
    QTest::keyClick(f->Txt_Name, Qt::Key_Return);
    VERIFY_STATE(.done = true, .check = false, .news = true, .balls = false, .nameEntry = false,
                 .picture = true, .page = 0, .label1 = Caption(3));
    QCOMPARE(f->work().Score(), 3.0f);
    // Only the place in the tasks goes back, so F2 opens task 1 again while the 3 points already
    // earned stay.
    QCOMPARE(f->work().Task(), qint16(0));
    QVERIFY(!QFile::exists(f->resultsPath()));
    f->key(Qt::Key_F2);
    VERIFY_STATE(.done = false, .check = true, .news = false, .balls = false, .nameEntry = false,
                 .picture = true, .page = 1, .label1 = Caption(1), .focus = InAnswer);
}

void TestTaskFlow::nameGivenWhileATaskIsOpen()
{
    f->key(Qt::Key_F2);
    f->answerWith(QStringLiteral("x"));
    f->key(Qt::Key_F3);
    QCOMPARE(f->work().FailedChecks(), qint16(1));

    f->giveName(QStringLiteral("Ann"));
    // Title page and task 0, but `done` stays clear and Label1 keeps task 1.
    VERIFY_STATE(.done = false, .check = false, .news = true, .balls = true, .nameEntry = false,
                 .picture = true, .page = 0, .label1 = Caption(1), .focus = InAnswer);
    QCOMPARE(f->work().Task(), qint16(0));
    QCOMPARE(f->work().FailedChecks(), qint16(0));
    QCOMPARE(f->answer->text(), QString());
    // `news` is enabled here, but F2 looks at `done`, which the open task left clear. No page
    // opens and the task number stays 0.
    f->key(Qt::Key_F2);
    QCOMPARE(f->work().Task(), qint16(0));

    // Checks on task 0 never match; the fifth empties the box and closes it.
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // The texts y, yy, yyy and yyyy differ from each other and from the last answer, so each
        // counts as a failure. A repeated text would leave the count behind the loop.
        f->answerWith(QStringLiteral("y").repeated(attempt)); // "x" was the last answer
        f->key(Qt::Key_F3);
        QCOMPARE(f->work().FailedChecks(), qint16(attempt));
    }
    // This would solve task 1, but the current task is 0, so it counts as the fifth failure and
    // closes the task.
    f->answerWith(QStringLiteral("x<=0"));
    f->key(Qt::Key_F3);
    // The parentheses keep the commas inside the braces from being read as extra arguments of the
    // macro.
    QCOMPARE(f->comments(), (QStringList{checktexts::showAnswer, checktexts::markUnchanged}));
    QCOMPARE(f->answer->text(), QString());
    VERIFY_STATE(.done = true, .check = false, .news = true, .balls = true, .nameEntry = false,
                 .picture = true, .page = 0, .label1 = Caption(1), .focus = InAnswer);

    QTest::mouseClick(f->news, Qt::LeftButton);
    VERIFY_STATE(.done = false, .check = true, .news = false, .balls = true, .nameEntry = false,
                 .picture = true, .page = 1, .label1 = Caption(1), .focus = InAnswer);
    QCOMPARE(f->results(), QByteArray("Ann\r\n"));
}

void TestTaskFlow::modifiersAreIgnored()
{
    // The box ignores function keys, so a key that is not consumed travels
    // on to the box's parent.
    KeySpy spy;
    // The filter sits on the box's parent, not on the box, so it sees only the keys that the box
    // passed on.
    f->window->centralWidget()->installEventFilter(&spy);
    f->key(Qt::Key_F2, Qt::ShiftModifier);
    QCOMPARE(f->work().Task(), qint16(1));
    f->answerWith(QStringLiteral("x<=0"));
    f->key(Qt::Key_F3, Qt::ControlModifier);
    QVERIFY(f->work().Done());
    f->key(Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(f->mark->text(), QStringLiteral(" 1"));
    QCOMPARE(spy.keys, (QList<int>{Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}));
}

void TestTaskFlow::checkKeyNeedsText()
{
    f->key(Qt::Key_F3); // `done` is set before the first task
    QCOMPARE(f->work().FailedChecks(), qint16(0));
    f->key(Qt::Key_F2);
    f->key(Qt::Key_F3); // empty box: nothing
    QCOMPARE(f->work().FailedChecks(), qint16(0));
    f->answerWith(QStringLiteral("   "));
    f->key(Qt::Key_F3); // blanks count: an empty answer, counted
    QCOMPARE(f->work().FailedChecks(), qint16(1));
    QCOMPARE(f->comments(), QStringList{checktexts::failed});
    f->answerWith(QStringLiteral("x<=0"));
    f->key(Qt::Key_F3);
    QVERIFY(f->work().Done());
    f->key(Qt::Key_F3); // a closed task is not checked again
    QCOMPARE(f->comments(), QStringList{checktexts::solved});
    // The answer of blanks cost 1/15 of the task. The presses of F3 on an empty box and on closed
    // tasks cost nothing.
    QCOMPARE(f->work().Score(), 14.0f / 15);
}

void TestTaskFlow::checkButtonRunsOnAnEmptyBox()
{
    f->key(Qt::Key_F2);
    QTest::mouseClick(f->Check, Qt::LeftButton); // first check, empty: skipped
    // Unlike F3, the button does not ask for text. An empty box is skipped here as long as no
    // answer came before it, and counted below once "x<0" has.
    QCOMPARE(f->work().FailedChecks(), qint16(0));
    QCOMPARE(QApplication::focusWidget(), f->answer);
    f->answerWith(QStringLiteral("x<0"));
    QTest::mouseClick(f->Check, Qt::LeftButton);
    f->answerWith(QString());
    QTest::mouseClick(f->Check, Qt::LeftButton); // empty after "x<0": counted
    QCOMPARE(f->work().FailedChecks(), qint16(2));
}

void TestTaskFlow::fifthFailureShowsTheModelInTheBox_data()
{
    QTest::addColumn<QString>("typed"); // each attempt adds a blank to it
    QTest::newRow("a wrong answer") << QStringLiteral("x>0");
    // Stripped, the answer is empty: the task closes all the same.
    QTest::newRow("blanks only") << QString();
}

void TestTaskFlow::fifthFailureShowsTheModelInTheBox()
{
    QFETCH(QString, typed);
    f->key(Qt::Key_F2);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        // The texts grow by one blank each time, "x>0 " and then "x>0  ", so none is passed over
        // as a repeat of the one before and the fifth attempt really is the fifth failure.
        f->answerWith(typed + QString(attempt, u' '));
        f->key(Qt::Key_F3);
    }
    QCOMPARE(f->comments(), (QStringList{checktexts::showAnswer, checktexts::markUnchanged}));
    QCOMPARE(f->answer->text(), QStringLiteral("x<=0"));
    VERIFY_STATE(.done = true, .check = false, .news = true, .balls = false, .nameEntry = true,
                 .picture = false, .page = 1, .label1 = Caption(1), .focus = InAnswer);
    // The closed task takes no more checks, by key or by button.
    f->key(Qt::Key_F3);
    QTest::mouseClick(f->Check, Qt::LeftButton);
    // The comments still stand. Had F3 checked the model answer now in the box, they would have
    // changed, and the score would no longer be 0.
    QCOMPARE(f->comments(), (QStringList{checktexts::showAnswer, checktexts::markUnchanged}));
    QCOMPARE(f->work().Score(), 0.0f);

    // A solve leaves the typed text in the box, blanks and all.
    f->key(Qt::Key_F2);
    f->answerWith(QStringLiteral("x mod 5 = 0"));
    f->key(Qt::Key_F3);
    QCOMPARE(f->comments(), QStringList{checktexts::solved});
    QCOMPARE(f->answer->text(), QStringLiteral("x mod 5 = 0"));
}

void TestTaskFlow::startEmptiesTheBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a name") << QStringLiteral("Ann");
    QTest::newRow("an empty name") << QString();
}

void TestTaskFlow::startEmptiesTheBoxes()
{
    // A mark, an answer and the comments of a failed check from before the
    // name; the start empties all three, whether a name is given or not.
    QFETCH(QString, name);
    // Works without a name on purpose, so that the mark box, the answer box and the comments all
    // hold something before the start. The two checks before the name is typed confirm it for the
    // mark and the comments.
    f->key(Qt::Key_F2);
    f->key(Qt::Key_F4);
    f->answerWith(QStringLiteral("x>0"));
    f->key(Qt::Key_F3);
    QCOMPARE(f->mark->text(), QStringLiteral(" 1"));
    QCOMPARE(f->comments().first(), checktexts::failed);

    WindowFixture::type(f->Txt_Name, name.isEmpty() ? QStringLiteral("a") : name);
    if (name.isEmpty())
        QTest::keyClick(f->Txt_Name, Qt::Key_Backspace);
    QTest::keyClick(f->Txt_Name, Qt::Key_Return);
    // Shows that the start really took place, so the empty boxes below are its work.
    QVERIFY(f->Txt_Name->isHidden());
    QCOMPARE(f->mark->text(), QString());
    QCOMPARE(f->answer->text(), QString());
    QCOMPARE(f->comments(), QStringList{});
}

void TestTaskFlow::nameBoxStartsOnlyOnceTyped()
{
    // A click, Return and Enter are all tried on the untouched box, and none of them may start the
    // work.
    QTest::mouseClick(f->Txt_Name, Qt::LeftButton);
    QTest::keyClick(f->Txt_Name, Qt::Key_Return);
    QTest::keyClick(f->Txt_Name, Qt::Key_Enter);
    VERIFY_STATE(.done = true, .check = false, .news = false, .balls = false, .nameEntry = true,
                 .picture = false, .page = 0, .label1 = QString(), .focus = InName);

    WindowFixture::type(f->Txt_Name, QStringLiteral("  Ann Lee "));
    QTest::mouseClick(f->Txt_Name, Qt::LeftButton); // starts at once
    VERIFY_STATE(.done = true, .check = false, .news = true, .balls = true, .nameEntry = false,
                 .picture = true, .page = 0, .label1 = QString(), .focus = InAnswer);
    // The blanks around the name reach the file as they were typed; nothing is trimmed.
    QCOMPARE(f->results(), QByteArray("  Ann Lee \r\n"));
}

void TestTaskFlow::pastedNameWritesOneLine_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");

    // Each character is replaced by a blank of its own, so CR LF leaves two. Without this, the
    // pasted "12" would stand on a line of its own in the results file and read like a mark.
    QTest::newRow("CR LF, LF, line separator")
        << QStringLiteral("Ann\r\n12\n 3\u2028x") << QStringLiteral("Ann  12  3 x")
        << QByteArray("Ann  12  3 x\r\n");
    QTest::newRow("VT, FF, file to record separators")
        << QStringLiteral("A\vB\fC\u001cD\u001dE\u001eF") << QStringLiteral("A B C D E F")
        << QByteArray("A B C D E F\r\n");
    // The length is given because the text holds a NUL, where fromUtf16 would otherwise stop. It
    // counts 11 units: six letters and the five characters between them.
    QTest::newRow("NUL, DEL, NEL, C1, paragraph separator")
        << QString::fromUtf16(u"a\u0000b\u007fc\u0085d\u009fe\u2029f", 11) << QStringLiteral("a b c d e f")
        << QByteArray("a b c d e f\r\n");
    // A tab is a control character as well, but it does not end a line, so it is kept.
    QTest::newRow("tab stays") << QStringLiteral("Ann\tLee") << QStringLiteral("Ann\tLee")
                               << QByteArray("Ann\tLee\r\n");
    QTest::newRow("Cyrillic and no-break space stay")
        << QStringLiteral("Пётр\u00a0Ив") << QStringLiteral("Пётр\u00a0Ив")
        << QByteArray("\xcf\xb8\xf2\xf0\xa0\xc8\xe2\r\n");
}

void TestTaskFlow::pastedNameWritesOneLine()
{
    QFETCH(QString, pasted);
    QFETCH(QString, name);
    QFETCH(QByteArray, line);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(f->Txt_Name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->Txt_Name->text(), name);
    QTest::keyClick(f->Txt_Name, Qt::Key_Return);
    QCOMPARE(f->results(), line);
}

void TestTaskFlow::answerBoxHoldsTheCheckableLength()
{
    f->key(Qt::Key_F2);
    QGuiApplication::clipboard()->setText(QString(300, u'('));
    QTest::keyClick(f->answer, Qt::Key_V, Qt::ControlModifier);
    // The paste is cut to the length of the box instead of being refused: 254 of the 300
    // characters stay.
    QCOMPARE(f->answer->text().size(), 254);
    // A full box of opening brackets is the deepest nesting that can be typed. The check must
    // still come to an end and count it as one failed answer.
    f->key(Qt::Key_F3);
    QCOMPARE(f->work().FailedChecks(), qint16(1));
}

// Supplies main with the QApplication that the widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestTaskFlow)
#include "tst_taskflow.moc"
