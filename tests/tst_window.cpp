// The window as the pupil sees it: controls, places, fonts, colours, tab
// order, the menu and its three message boxes.
#include "fonts.h"
#include "windowfixture.h"

#include "twips.h"

#include <QDir>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QRawFont>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// What a menu box must leave alone, field by field.
QMap<QString, QString> Snapshot(const WindowFixture &f)
{
    const Work &work = f.work();
    return {
        {QStringLiteral("task"), QString::number(work.Task())},
        {QStringLiteral("failedChecks"), QString::number(work.FailedChecks())},
        {QStringLiteral("score"), QString::number(work.Score(), 'g', 9)},
        {QStringLiteral("done"), QString::number(work.Done())},
        {QStringLiteral("nameTyped"), QString::number(f.window->NameTyped())},
        {QStringLiteral("answer"), f.answer->text()},
        {QStringLiteral("Txt_Name"), f.Txt_Name->text()},
        {QStringLiteral("mark"), f.mark->text()},
        {QStringLiteral("Label1"), f.Label1->text()},
        {QStringLiteral("comment"), f.comments().join(u'|')},
        {QStringLiteral("results file"), QString::fromLatin1(f.results().toHex(' '))},
    };
}

// Every field that differs between two snapshots, with both values.
QString Changes(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList changes;
    for (auto field = before.cbegin(); field != before.cend(); ++field) {
        if (after.value(field.key()) != field.value())
            changes << QStringLiteral("%1: \"%2\" became \"%3\"")
                           .arg(field.key(), field.value(), after.value(field.key()));
    }
    return changes.join(QStringLiteral("; "));
}

// The application's style, but with the icons on dialog buttons that some
// desktops' styles draw (a tick on OK), so that a box must take them off.
class ButtonIconsStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void frameAndColours();
    void resizedWindowStaysOnePiece();
    void labelsDrawFromTheirCorner_data();
    void labelsDrawFromTheirCorner();
    void markDrawsDigits();
    void centring_data();
    void centring();
    void tabOrder_data();
    void tabOrder();
    void menuItemsInOrder();
    void menuBoxes_data();
    void menuBoxes();

private:
    std::unique_ptr<WindowFixture> f;
};

void TestWindow::initTestCase()
{
    QApplication::setStyle(new ButtonIconsStyle);
}

void TestWindow::init()
{
    f = std::make_unique<WindowFixture>();
    QVERIFY(f->start());
}

void TestWindow::cleanup()
{
    f.reset();
}

void TestWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    const QString tnr = QStringLiteral("Times New Roman");
    const QString arial = QStringLiteral("Arial");
    QTest::newRow("title") << u"а"_s << u"QLabel"_s << QRect(2160, 0, 5535, 495) << u"Логическое выражение"_s
                           << tnr << 20.25 << true << true;
    QTest::newRow("mark") << u"mark"_s << u"QLineEdit"_s << QRect(6480, 600, 1455, 1320) << u""_s
                          << u"Impact"_s << 50.25 << true << true;
    QTest::newRow("Label1") << u"Label1"_s << u"QLabel"_s << QRect(2520, 2040, 4455, 375) << u""_s << tnr
                            << 15.75 << true << false;
    QTest::newRow("news") << u"news"_s << u"QPushButton"_s << QRect(8280, 2040, 1935, 615)
                          << u"F2-новое задание"_s << arial << 9.75 << true << false;
    QTest::newRow("answer") << u"answer"_s << u"QLineEdit"_s << QRect(120, 2400, 7815, 435) << u""_s << tnr
                            << 14.25 << false << false;
    QTest::newRow("Label3") << u"Label3"_s << u"QLabel"_s << QRect(360, 2880, 7095, 375)
                            << u"Буквы пишите в алфавитном порядке"_s << tnr << 14.25 << false << false;
    QTest::newRow("Check") << u"Check"_s << u"QPushButton"_s << QRect(8280, 2880, 1935, 615)
                           << u"F3-проверка         "_s << arial << 9.75 << true << false;
    QTest::newRow("Label2") << u"Label2"_s << u"QLabel"_s << QRect(1200, 3360, 2055, 375) << u"Комментарии"_s
                            << tnr << 15.75 << true << false;
    QTest::newRow("Lbl_Name") << u"Lbl_Name"_s << u"QLabel"_s << QRect(5160, 3480, 2175, 255)
                              << u"Введи фамилию, имя"_s << arial << 9.75 << true << false;
    QTest::newRow("balls") << u"balls"_s << u"QPushButton"_s << QRect(8280, 3720, 1935, 615)
                           << u"F4-отметка            "_s << arial << 9.75 << true << false;
    QTest::newRow("comment") << u"comment"_s << u"QListWidget"_s << QRect(120, 3840, 4575, 1260) << u""_s
                             << arial << 9.75 << true << false;
    QTest::newRow("Txt_Name") << u"Txt_Name"_s << u"QLineEdit"_s << QRect(5040, 3840, 2895, 495) << u""_s
                              << arial << 9.75 << true << false;
    QTest::newRow("Picture1") << u"Picture1"_s << u"QLabel"_s << QRect(8520, 600, 1650, 1275) << u""_s << tnr
                              << 12.0 << false << false;
    for (int n : {0, 24})
        QTest::addRow("page %d", n) << QStringLiteral("OLE1_%1").arg(n) << u"TaskPage"_s
                                    << QRect(120, 600, 5895, 1215) << u""_s << tnr << 12.0 << false << false;
    for (int n : {25, 36})
        QTest::addRow("page %d", n) << QStringLiteral("OLE1_%1").arg(n) << u"TaskPage"_s
                                    << QRect(120, 600, 6015, 1335) << u""_s << tnr << 12.0 << false << false;
}

void TestWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    auto *control = f->window->centralWidget()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->metaObject()->className(), kind.toLatin1());
    const QRect place(twips.left() / 15, twips.top() / 15, twips.width() / 15, twips.height() / 15);
    QCOMPARE(control->geometry(), place);
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(control))
        shown = label->text();
    else if (auto *box = qobject_cast<QLineEdit *>(control))
        shown = box->text();
    else if (auto *button = qobject_cast<QPushButton *>(control))
        shown = button->text();
    QCOMPARE(shown, text);
    // The family asked for where the system has it, else its twin; and that
    // is what the box really draws with.
    QCOMPARE(control->font().family(), InstalledFamily(family));
    QCOMPARE(QFontInfo(control->font()).family(), InstalledFamily(family));
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().italic(), italic);
    QVERIFY(!control->font().underline() && !control->font().strikeOut());
}

void TestWindow::frameAndColours()
{
    frmexpr &w = *f->window;
    QCOMPARE(w.windowTitle(), QStringLiteral("expr"));
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.centralWidget()->size(), QSize(706, 378));
    QCOMPARE(w.font().family(), InstalledFamily(QStringLiteral("Times New Roman")));
    QCOMPARE(InstalledFamily(QStringLiteral("Liberation Sans")), QStringLiteral("Liberation Sans"));
    QCOMPARE(InstalledFamily(QStringLiteral("No Such Family")), QStringLiteral("No Such Family"));
    QCOMPARE(w.font().pointSizeF(), 12.0);
    QVERIFY(!f->mark->isEnabled());
    QVERIFY(!f->comment->isSortingEnabled());

    const QImage shot = w.centralWidget()->grab().toImage();
    const QColor window(235, 204, 148), box(254, 255, 227);
    QCOMPARE(shot.pixelColor(700, 370), window);
    // Labels are transparent: the window's colour shows beside their text.
    QCOMPARE(shot.pixelColor(f->Label1->geometry().topLeft() + QPoint(2, 2)), window);
    QCOMPARE(shot.pixelColor(f->Lbl_Name->geometry().bottomRight() - QPoint(1, 1)), window);
    // Boxes and the title page in their pale yellow.
    for (QWidget *control : {static_cast<QWidget *>(f->answer), static_cast<QWidget *>(f->Txt_Name),
                             static_cast<QWidget *>(f->mark), static_cast<QWidget *>(f->OLE1[0])})
        QCOMPARE(shot.pixelColor(control->geometry().center()), box);
    QCOMPARE(shot.pixelColor(f->comment->geometry().center()), box);
    // The command buttons' face in their colour, enabled or not.
    QCOMPARE(shot.pixelColor(f->news->geometry().center() + QPoint(0, 12)), QColor(242, 225, 155));
    f->giveName(u"Иванов"_s); // which enables news
    QVERIFY(f->news->isEnabled());
    QCOMPARE(f->news->grab().toImage().pixelColor(f->news->width() / 2, f->news->height() - 8),
             QColor(242, 225, 155));

    for (QLabel *label : {f->Label1, f->Label2, f->Lbl_Name})
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(116, 66, 16));
    QCOMPARE(f->title->palette().color(QPalette::WindowText), QColor(89, 47, 15));
    QCOMPARE(f->Label3->palette().color(QPalette::WindowText), QColor(128, 64, 0));
}

void TestWindow::resizedWindowStaysOnePiece()
{
    // A window manager may let the pupil maximise or drag the frame all the
    // same: the new area is the form's colour, the controls stay put, and
    // the menu bar keeps the system's look.
    frmexpr &w = *f->window;
    const QRect answerPlace = f->answer->geometry();
    const QPoint clientPlace = w.centralWidget()->pos();
    w.resize(w.width() + 300, w.height() + 200);
    QTRY_COMPARE(w.size(), QSize(706 + 300, w.menuBar()->height() + 378 + 200));
    QCOMPARE(f->answer->geometry(), answerPlace);
    QCOMPARE(w.centralWidget()->pos(), clientPlace);

    const QImage shot = w.grab().toImage();
    const QColor window(235, 204, 148);
    for (QPoint p : {QPoint(w.width() - 1, w.height() - 1), QPoint(5, w.height() - 2),
                     QPoint(w.width() - 2, w.menuBar()->height() + 1), QPoint(800, 300)})
        QCOMPARE(shot.pixelColor(p), window);
    QVERIFY(shot.pixelColor(w.width() - 2, w.menuBar()->height() / 2) != window);
}

void TestWindow::labelsDrawFromTheirCorner_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taskOpen"); // Label1 has a text only while a task is open
    for (const char *name : {"а", "Label2", "Label3", "Lbl_Name"})
        QTest::newRow(name) << QString::fromUtf8(name) << false;
    QTest::newRow("Label1") << u"Label1"_s << true;
}

void TestWindow::labelsDrawFromTheirCorner()
{
    // The ink of each label lies where the text drawn from the label's
    // top-left corner puts it, not centred in the label's height.
    QFETCH(QString, name);
    QFETCH(bool, taskOpen);
    auto *label = f->window->findChild<QLabel *>(name);
    QVERIFY(label);
    if (taskOpen) {
        f->giveName(u"Иванов"_s);
        f->key(Qt::Key_F2);
    }
    QVERIFY(!label->text().isEmpty());

    const QColor window(235, 204, 148);
    const auto ink = [&window](const QImage &image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != window)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    QImage expected(label->size(), QImage::Format_RGB32);
    expected.fill(window);
    {
        QPainter painter(&expected);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(QPalette::WindowText));
        painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop, label->text());
    }
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!ink(expected).isEmpty());
    QCOMPARE(ink(shown), ink(expected));
}

void TestWindow::markDrawsDigits()
{
    // Where "Impact" is missing the box must not fall back to a symbol font.
    const QRawFont drawn = QRawFont::fromFont(f->mark->font());
    QVERIFY(drawn.isValid());
    for (QChar digit : QStringLiteral("0123456789"))
        QVERIFY2(drawn.supportsCharacter(digit), qPrintable(drawn.familyName()));
    QVERIFY2(!drawn.familyName().contains(QStringLiteral("Symbol")), qPrintable(drawn.familyName()));

    // And the digits really reach the screen, in the grey-text colour of a
    // disabled box, which is readable on the pale yellow (contrast 4.5 : 1
    // at least); Qt's own disabled grey is not.
    f->key(Qt::Key_F4);
    const QImage shot = f->mark->grab().toImage();
    const QColor grey(109, 109, 109);
    int ink = 0;
    int darker = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            ink += pixel == grey;
            darker += pixel.red() < grey.red() && pixel != QColor(Qt::black) && y > 2 && x > 2
                      && y < shot.height() - 3 && x < shot.width() - 3;
        }
    }
    QVERIFY2(ink > 50, qPrintable(QString::number(ink)));
    QCOMPARE(darker, 0);
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            v /= 255;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };

    // The contrast between the colours the box really draws: its background
    // fills most of its inside, and its text is the commonest of the other
    // colours there (the rest are the smoothed edges of the digits).
    QHash<QRgb, int> counts;
    const QRect inside = shot.rect().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shot.pixel(x, y)];
    const auto commonest = [&counts] {
        auto most = counts.cbegin();
        for (auto c = counts.cbegin(); c != counts.cend(); ++c)
            if (c.value() > most.value())
                most = c;
        return most.key();
    };
    const QColor background = QColor::fromRgba(commonest());
    counts.remove(background.rgba());
    QVERIFY(!counts.isEmpty());
    const QColor text = QColor::fromRgba(commonest());
    const double bright = std::max(luminance(background), luminance(text));
    const double dim = std::min(luminance(background), luminance(text));
    const double contrast = (bright + 0.05) / (dim + 0.05);
    const QString seen = QStringLiteral("%1 on %2: %3").arg(text.name(), background.name()).arg(contrast);
    QVERIFY2(contrast >= 4.5, qPrintable(seen));
}

void TestWindow::centring_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("even differences") << QRect(0, 0, 1280, 1024) << QSize(706, 398) << QPoint(287, 313);
    // 3 pixels are 45 twips; half of it is 22.5 twips, 1.5 pixels, which the
    // pixel grid rounds away from zero.
    QTest::newRow("odd differences") << QRect(0, 0, 709, 401) << QSize(706, 398) << QPoint(2, 2);
    QTest::newRow("larger than the screen") << QRect(0, 0, 640, 300) << QSize(706, 398) << QPoint(-33, -49);
    QTest::newRow("larger by an odd amount") << QRect(0, 0, 703, 395) << QSize(706, 398) << QPoint(-2, -2);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(706, 398)
                                   << QPoint(1920 + 287, 313);
}

void TestWindow::centring()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, outer);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CentredTopLeft(screen, outer), topLeft);
}

void TestWindow::tabOrder_data()
{
    QTest::addColumn<bool>("taskOpen");
    QTest::addColumn<QStringList>("visited"); // the controls' names, one a Tab

    // news and balls on, Check off, the name entry hidden.
    QTest::newRow("before the first task")
        << false << QStringList{u"news"_s, u"balls"_s, u"comment"_s, u"answer"_s};
    // Check on, news off, the mark box disabled: Tab passes over them.
    QTest::newRow("with a task open")
        << true << QStringList{u"balls"_s, u"Check"_s, u"comment"_s, u"answer"_s};
}

void TestWindow::tabOrder()
{
    QFETCH(bool, taskOpen);
    QFETCH(QStringList, visited);
    f->giveName(QStringLiteral("Ann"));
    if (taskOpen)
        f->key(Qt::Key_F2);
    QCOMPARE(QApplication::focusWidget(), f->answer);
    QStringList names;
    for (qsizetype i = 0; i < visited.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(names, visited);
}

void TestWindow::menuItemsInOrder()
{
    QStringList items;
    for (const QAction *action : f->program->actions()) {
        QVERIFY(action->isEnabled() && action->isVisible() && !action->isSeparator());
        items << action->text();
    }
    QCOMPARE(items,
             (QStringList{QStringLiteral("Автор"), QStringLiteral("Цели"), QStringLiteral("Инструкция")}));
}

void TestWindow::menuBoxes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // "<results file>" stands for the file's path
    QTest::addColumn<int>("windowsLength");

    QTest::newRow("author") << u"auther"_s << u"Автор"_s << u"Автор"_s << u""_s << 0;
    QTest::newRow("goals") << u"cells"_s << u"Цели"_s << u"Цели"_s
                           << u"Приобретение навыков записи логических выражений"_s << 48;
    QTest::newRow("help") << u"instruction"_s << u"Инструкция"_s << u"Справка"_s
                          << u"Программа содержит 36 заданий. Одно задание оценивается в 1/3 балла. "_s
                             "За каждую допущенную ошибку снимается 1/15 балла. "
                             "На выполнение одного задания предлагается 5 попыток. "
                             "После неудачной 5 попытки, вы можете просмотреть вариант правильного "
                             "решения. Результаты работы сохраняются в файле <results file> "
                          << 306;
}

void TestWindow::menuBoxes()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, windowsLength);

    // On Windows the help names c:\expression.txt, as it always did; elsewhere
    // it names the file that is really written.
    const QString resultsFile = QStringLiteral("<results file>");
#ifdef Q_OS_WIN
    text.replace(resultsFile, QStringLiteral("c:\\expression.txt"));
#else
    text.replace(resultsFile, QDir::toNativeSeparators(f->resultsPath()));
#endif

    frmexpr &w = *f->window;
    QCOMPARE(w.menuBar()->actions().size(), 1);
    QCOMPARE(f->program->title(), QStringLiteral("О программе"));
    QCOMPARE(f->program->actions().size(), 3);
    auto *action = w.findChild<QAction *>(item);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QVERIFY(action->shortcut().isEmpty());

    // Some work in progress, which the box must leave alone.
    f->giveName(QStringLiteral("Ann"));
    f->key(Qt::Key_F2);
    f->answerWith(QStringLiteral("x<0"));
    f->key(Qt::Key_F3);
    const QMap<QString, QString> before = Snapshot(*f);

    SeenMessageBox box;
    ReadNextMessageBox(box);
    // Open the menu and choose the item, as the pupil does.
    QTest::mouseClick(w.menuBar(), Qt::LeftButton, {},
                      w.menuBar()->actionGeometry(f->program->menuAction()).center());
    QTRY_VERIFY(f->program->isVisible());
    QTest::mouseClick(f->program, Qt::LeftButton, {}, f->program->actionGeometry(action).center());

    QVERIFY(box.seen);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    // As long as the text on Windows, where it names c:\expression.txt.
#ifdef Q_OS_WIN
    const QString windowsText = box.text;
#else
    const QString windowsText = QString(box.text).replace(QDir::toNativeSeparators(f->resultsPath()),
                                                          QStringLiteral("c:\\expression.txt"));
#endif
    QCOMPARE(windowsText.size(), windowsLength);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(!box.buttonIcons);
    // At least as wide as its title in bold, with room beside it for the
    // frame's icon and three buttons, each as wide as a line is high.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QVERIFY2(box.width >= metrics.horizontalAdvance(title) + 4 * metrics.height(),
             qPrintable(QString::number(box.width)));
    const QString changes = Changes(before, Snapshot(*f));
    QVERIFY2(changes.isEmpty(), qPrintable(changes));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
