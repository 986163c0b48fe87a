// The window as the pupil sees it: controls, places, fonts, colours, tab
// order, the menu and its three message boxes.
#include "fonts.h"
#include "windowfixture.h"

#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRawFont>
#include <QTimer>

namespace {

struct Snapshot
{
    qint16 task, failedChecks;
    float score;
    bool done, nameTyped;
    QString answer, name, mark, label1;
    QStringList comments;
    QByteArray results;
    bool operator==(const Snapshot &) const = default;
};

Snapshot Take(const WindowFixture &f)
{
    const frmexpr &w = *f.window;
    return {w.task,          w.failedChecks,     w.score,       w.done,
            w.nameTyped,     w.answer->text(),   w.Txt_Name->text(), w.mark->text(),
            w.Label1->text(), f.comments(),      f.results()};
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void frameAndColours();
    void markDrawsDigits();
    void tabOrder();
    void menuBoxes_data();
    void menuBoxes();
};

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
    QTest::newRow("title") << "а" << "QLabel" << QRect(2160, 0, 5535, 495) << "Логическое выражение"
                           << tnr << 20.25 << true << true;
    QTest::newRow("mark") << "mark" << "QLineEdit" << QRect(6480, 600, 1455, 1320) << ""
                          << "Impact" << 50.25 << true << true;
    QTest::newRow("Label1") << "Label1" << "QLabel" << QRect(2520, 2040, 4455, 375) << "" << tnr
                            << 15.75 << true << false;
    QTest::newRow("news") << "news" << "QPushButton" << QRect(8280, 2040, 1935, 615) << "F2-новое задание"
                          << arial << 9.75 << true << false;
    QTest::newRow("answer") << "answer" << "QLineEdit" << QRect(120, 2400, 7815, 435) << "" << tnr << 14.25
                            << false << false;
    QTest::newRow("Label3") << "Label3" << "QLabel" << QRect(360, 2880, 7095, 375)
                            << "Буквы пишите в алфавитном порядке" << tnr << 14.25 << false << false;
    QTest::newRow("Check") << "Check" << "QPushButton" << QRect(8280, 2880, 1935, 615)
                           << "F3-проверка         " << arial << 9.75 << true << false;
    QTest::newRow("Label2") << "Label2" << "QLabel" << QRect(1200, 3360, 2055, 375) << "Комментарии" << tnr
                            << 15.75 << true << false;
    QTest::newRow("Lbl_Name") << "Lbl_Name" << "QLabel" << QRect(5160, 3480, 2175, 255)
                              << "Введи фамилию, имя" << arial << 9.75 << true << false;
    QTest::newRow("balls") << "balls" << "QPushButton" << QRect(8280, 3720, 1935, 615)
                           << "F4-отметка            " << arial << 9.75 << true << false;
    QTest::newRow("comment") << "comment" << "QListWidget" << QRect(120, 3840, 4575, 1260) << "" << arial
                             << 9.75 << true << false;
    QTest::newRow("Txt_Name") << "Txt_Name" << "QLineEdit" << QRect(5040, 3840, 2895, 495) << "" << arial
                              << 9.75 << true << false;
    QTest::newRow("Picture1") << "Picture1" << "QLabel" << QRect(8520, 600, 1650, 1275) << "" << tnr << 12.0
                              << false << false;
    for (int n : {0, 24})
        QTest::addRow("page %d", n) << QStringLiteral("OLE1_%1").arg(n) << "TaskPage"
                                    << QRect(120, 600, 5895, 1215) << "" << tnr << 12.0 << false << false;
    for (int n : {25, 36})
        QTest::addRow("page %d", n) << QStringLiteral("OLE1_%1").arg(n) << "TaskPage"
                                    << QRect(120, 600, 6015, 1335) << "" << tnr << 12.0 << false << false;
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

    WindowFixture f;
    QVERIFY(f.start());
    auto *control = f.window->centralWidget()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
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
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("expr"));
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.centralWidget()->size(), QSize(706, 378));
    QCOMPARE(w.font().family(), InstalledFamily(QStringLiteral("Times New Roman")));
    QCOMPARE(InstalledFamily(QStringLiteral("Liberation Sans")), QStringLiteral("Liberation Sans"));
    QCOMPARE(InstalledFamily(QStringLiteral("No Such Family")), QStringLiteral("No Such Family"));
    QCOMPARE(w.font().pointSizeF(), 12.0);
    QVERIFY(!w.mark->isEnabled());
    QVERIFY(!w.comment->isSortingEnabled());

    const QImage shot = w.centralWidget()->grab().toImage();
    const QColor window(235, 204, 148), box(254, 255, 227);
    QCOMPARE(shot.pixelColor(700, 370), window);
    // Labels are transparent: the window's colour shows beside their text.
    QCOMPARE(shot.pixelColor(w.Label1->geometry().topLeft() + QPoint(2, 2)), window);
    QCOMPARE(shot.pixelColor(w.Lbl_Name->geometry().bottomRight() - QPoint(1, 1)), window);
    // Boxes and the title page in their pale yellow.
    for (QWidget *control : {static_cast<QWidget *>(w.answer), static_cast<QWidget *>(w.Txt_Name),
                             static_cast<QWidget *>(w.mark), static_cast<QWidget *>(w.OLE1[0])})
        QCOMPARE(shot.pixelColor(control->geometry().center()), box);
    QCOMPARE(shot.pixelColor(w.comment->geometry().center()), box);
    // The command buttons' face in their colour, enabled or not.
    QCOMPARE(shot.pixelColor(w.news->geometry().center() + QPoint(0, 12)), QColor(242, 225, 155));
    w.news->setEnabled(true);
    QCOMPARE(w.news->grab().toImage().pixelColor(w.news->width() / 2, w.news->height() - 8),
             QColor(242, 225, 155));

    for (QLabel *label : {w.Label1, w.Label2, w.Lbl_Name})
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(116, 66, 16));
    QCOMPARE(w.а->palette().color(QPalette::WindowText), QColor(89, 47, 15));
    QCOMPARE(w.Label3->palette().color(QPalette::WindowText), QColor(128, 64, 0));
}

void TestWindow::markDrawsDigits()
{
    // Where "Impact" is missing the box must not fall back to a symbol font.
    WindowFixture f;
    QVERIFY(f.start());
    const QRawFont drawn = QRawFont::fromFont(f.window->mark->font());
    QVERIFY(drawn.isValid());
    for (QChar digit : QStringLiteral("0123456789"))
        QVERIFY2(drawn.supportsCharacter(digit), qPrintable(drawn.familyName()));
    QVERIFY2(!drawn.familyName().contains(QStringLiteral("Symbol")), qPrintable(drawn.familyName()));

    // And the digits really reach the screen: dark pixels inside the box.
    f.key(Qt::Key_F4);
    const QImage shot = f.window->mark->grab().toImage();
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ink += qGray(shot.pixel(x, y)) < 200;
    QVERIFY(ink > 50);
}

void TestWindow::tabOrder()
{
    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    f.giveName(QStringLiteral("Ann"));
    // news and balls on, Check off, the name entry hidden.
    QCOMPARE(QApplication::focusWidget(), w.answer);
    QList<QWidget *> visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, (QList<QWidget *>{w.news, w.balls, w.comment, w.answer}));
}

void TestWindow::menuBoxes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("author") << "auther" << "Автор" << "Автор" << "";
    QTest::newRow("goals") << "cells" << "Цели" << "Цели" << "Приобретение навыков записи логических выражений";
    QTest::newRow("help") << "instruction" << "Инструкция" << "Справка"
                          << "Программа содержит 36 заданий. Одно задание оценивается в 1/3 балла. "
                             "За каждую допущенную ошибку снимается 1/15 балла. "
                             "На выполнение одного задания предлагается 5 попыток. "
                             "После неудачной 5 попытки, вы можете просмотреть вариант правильного "
                             "решения. Результаты работы сохраняются в файле c:\\expression.txt ";
}

void TestWindow::menuBoxes()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, text);

    WindowFixture f;
    QVERIFY(f.start());
    frmexpr &w = *f.window;
    QCOMPARE(w.menuBar()->actions().size(), 1);
    QCOMPARE(w.program->title(), QStringLiteral("О программе"));
    QCOMPARE(w.program->actions().size(), 3);
    auto *action = w.findChild<QAction *>(item);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QVERIFY(action->shortcut().isEmpty());
    if (item == QLatin1String("instruction"))
        QCOMPARE(text.size(), 306);

    // Some work in progress, which the box must leave alone.
    f.giveName(QStringLiteral("Ann"));
    f.key(Qt::Key_F2);
    f.answerWith(QStringLiteral("x<0"));
    f.key(Qt::Key_F3);
    const Snapshot before = Take(f);

    QString shownTitle, shownText;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QList<QMessageBox::StandardButton> buttons;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownTitle = box->windowTitle();
        shownText = box->text();
        icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            buttons << box->standardButton(b);
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Open the menu and choose the item, as the pupil does.
    QTest::mouseClick(w.menuBar(), Qt::LeftButton, {},
                      w.menuBar()->actionGeometry(w.program->menuAction()).center());
    QTRY_VERIFY(w.program->isVisible());
    QTest::mouseClick(w.program, Qt::LeftButton, {}, w.program->actionGeometry(action).center());

    QCOMPARE(shownTitle, title);
    QCOMPARE(shownText, text);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(Take(f) == before);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
