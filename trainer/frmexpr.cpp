#include "frmexpr.h"

#include "fonts.h"
#include "mark.h"
#include "pages/taskpage.h"
#include "twips.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QValidator>

namespace {

QRect Twips(int left, int top, int width, int height)
{
    return QRect(left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel);
}

const QColor windowColor(235, 204, 148);
const QColor boxColor(254, 255, 227);
const QColor buttonFace(242, 225, 155);
const QColor labelText(116, 66, 16);
const QColor titleText(89, 47, 15);
const QColor hintText(128, 64, 0);
const QColor disabledText(109, 109, 109);

// The keys the handlers look at: Enter (key code 13) is Return or the
// keypad's Enter; F2, F3 and F4 (key codes 113 to 115) are Qt's own keys.
bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The answer check is defined for answers of at most 254 characters.
constexpr int answerMaxLength = 254;

const QString authorText;
const QString goalsText = QStringLiteral("Приобретение навыков записи логических выражений");
// The help text names the file the marks go to. On Windows that is
// c:\expression.txt, as the text always said; elsewhere the sentence names
// the file that is really written, so a teacher looks in the right place.
QString HelpText(const QString &resultsPath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(resultsPath);
    const QString file = QStringLiteral("c:\\expression.txt");
#else
    const QString file = QDir::toNativeSeparators(resultsPath);
#endif
    return QStringLiteral("Программа содержит 36 заданий. Одно задание оценивается в 1/3 балла. "
                          "За каждую допущенную ошибку снимается 1/15 балла. "
                          "На выполнение одного задания предлагается 5 попыток. "
                          "После неудачной 5 попытки, вы можете просмотреть вариант правильного решения. "
                          "Результаты работы сохраняются в файле %1 ")
        .arg(file);
}

// A single-line box still takes line breaks by pasting. A name with a line
// break would add a line of its own to the results file (a pasted "Name",
// line break, "12" would forge a mark), so the name box turns every control
// character but the tab into a blank as it enters: CR and LF, and also VT,
// FF, the separators U+001C to U+001E, NEL and the Unicode line and
// paragraph separators, which many readers of text files take as breaks.
class ControlToBlank : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        for (QChar &c : input) {
            const char16_t u = c.unicode();
            if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
                c = u' ';
        }
        return Acceptable;
    }
};

// No font merging: the window's fonts (or their twins) hold every letter of
// the results file's code page, and what lies beyond it is written as "?"
// anyway; looking up fallback fonts for each of them would slow the start.
QFont Font(const QString &family, qreal points, bool bold = false, bool italic = false)
{
    QFont font(InstalledFamily(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void SetColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

// The least width of a message box with this title: the title in a bold
// face, as window managers draw it, and room beside it for the frame's icon
// and buttons.
int MessageBoxMinimumWidth(const QString &title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

} // namespace

frmexpr::frmexpr(const QString &resultsFile, QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      resultsPath(resultsFile)
{
    BuildControls();
}

void frmexpr::BuildControls()
{
    setWindowTitle(QStringLiteral("expr"));
    setWindowIcon(QIcon(QStringLiteral(":/images/expr.png")));

    auto *client = new QWidget(this);
    client->setFixedSize(10590 / twipsPerPixel, 5670 / twipsPerPixel);
    client->setAutoFillBackground(true);
    SetColor(client, QPalette::Window, windowColor);
    setCentralWidget(client);

    // Command buttons draw their face in their own colour on every platform;
    // native styles ignore a button's palette, so they get the plain Windows
    // style, which draws the face flat in the palette's colour with a bevel,
    // as Windows draws a command button.
    QStyle *buttonStyle = QStyleFactory::create(QStringLiteral("Windows"));
    buttonStyle->setParent(this);

    auto label = [client](const char *name, const QString &text, const QRect &place, const QFont &font,
                          const QColor &color) {
        auto *l = new QLabel(text, client);
        l->setObjectName(QString::fromUtf8(name));
        l->setGeometry(place);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop); // from the corner, not centred
        l->setFont(font);
        SetColor(l, QPalette::WindowText, color);
        return l;
    };
    auto button = [client, buttonStyle](const char *name, const QString &text, const QRect &place) {
        auto *b = new QPushButton(text, client);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        b->setFont(Font(QStringLiteral("Arial"), 9.75, true));
        b->setStyle(buttonStyle);
        SetColor(b, QPalette::Button, buttonFace);
        return b;
    };
    auto textBox = [client](const char *name, const QRect &place, const QFont &font) {
        auto *box = new QLineEdit(client);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(place);
        box->setFont(font);
        SetColor(box, QPalette::Base, boxColor);
        return box;
    };

    а = label("а", QStringLiteral("Логическое выражение"), Twips(2160, 0, 5535, 495),
              Font(QStringLiteral("Times New Roman"), 20.25, true, true), titleText);

    // One page at a time is visible, the title page first, even before the
    // first activation: the window may be painted before it becomes active.
    for (int n = 0; n <= taskCount; ++n) {
        auto *page = new TaskPage(n, client);
        page->setObjectName(QStringLiteral("OLE1_%1").arg(n));
        page->move(Twips(120, 600, 0, 0).topLeft()); // the page knows its own size
        page->setVisible(n == 0);
        OLE1[n] = page;
    }

    mark = textBox("mark", Twips(6480, 600, 1455, 1320), Font(QStringLiteral("Impact"), 50.25, true, true));
    mark->setText(QStringLiteral(" "));
    mark->setEnabled(false);
    // Disabled, its mark is drawn in Windows' grey-text colour, (109, 109, 109);
    // Qt's own disabled grey is unreadable on the pale yellow.
    QPalette markPalette = mark->palette();
    markPalette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    mark->setPalette(markPalette);

    Picture1 = new QLabel(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(QPixmap(QStringLiteral(":/images/monkey.gif")));
    Picture1->move(Twips(8520, 600, 0, 0).topLeft());
    Picture1->resize(Picture1->sizeHint());
    // Its transparent pixels show the box's own colour, not the window's.
    Picture1->setAutoFillBackground(true);
    SetColor(Picture1, QPalette::Window, QApplication::palette().color(QPalette::Button));

    Label1 = label("Label1", QString(), Twips(2520, 2040, 4455, 375),
                   Font(QStringLiteral("Times New Roman"), 15.75, true), labelText);
    news = button("news", QStringLiteral("F2-новое задание"), Twips(8280, 2040, 1935, 615));
    answer = textBox("answer", Twips(120, 2400, 7815, 435), Font(QStringLiteral("Times New Roman"), 14.25));
    answer->setMaxLength(answerMaxLength);
    Label3 = label("Label3", QStringLiteral("Буквы пишите в алфавитном порядке"), Twips(360, 2880, 7095, 375),
                   Font(QStringLiteral("Times New Roman"), 14.25), hintText);
    Check = button("Check", QStringLiteral("F3-проверка         "), Twips(8280, 2880, 1935, 615));
    Label2 = label("Label2", QStringLiteral("Комментарии"), Twips(1200, 3360, 2055, 375),
                   Font(QStringLiteral("Times New Roman"), 15.75, true), labelText);
    Lbl_Name = label("Lbl_Name", QStringLiteral("Введи фамилию, имя"), Twips(5160, 3480, 2175, 255),
                     Font(QStringLiteral("Arial"), 9.75, true), labelText);
    balls = button("balls", QStringLiteral("F4-отметка            "), Twips(8280, 3720, 1935, 615));

    comment = new QListWidget(client);
    comment->setObjectName(QStringLiteral("comment"));
    comment->setGeometry(Twips(120, 3840, 4575, 1260));
    comment->setFont(Font(QStringLiteral("Arial"), 9.75, true));
    SetColor(comment, QPalette::Base, boxColor);

    Txt_Name = textBox("Txt_Name", Twips(5040, 3840, 2895, 495), Font(QStringLiteral("Arial"), 9.75, true));
    Txt_Name->setValidator(new ControlToBlank(Txt_Name));

    QWidget::setTabOrder(answer, news);
    QWidget::setTabOrder(news, balls);
    QWidget::setTabOrder(balls, mark);
    QWidget::setTabOrder(mark, Check);
    QWidget::setTabOrder(Check, comment);
    QWidget::setTabOrder(comment, Txt_Name);

    // The menu speaks in the system's own font, not the window's.
    menuBar()->setFont(QApplication::font(menuBar()));
    program = menuBar()->addMenu(QStringLiteral("О программе"));
    program->setObjectName(QStringLiteral("program"));
    auther = program->addAction(QStringLiteral("Автор"));
    auther->setObjectName(QStringLiteral("auther"));
    cells = program->addAction(QStringLiteral("Цели"));
    cells->setObjectName(QStringLiteral("cells"));
    instruction = program->addAction(QStringLiteral("Инструкция"));
    instruction->setObjectName(QStringLiteral("instruction"));

    connect(auther, &QAction::triggered, this, [this] { ShowMessage(QStringLiteral("Автор"), authorText); });
    connect(cells, &QAction::triggered, this, [this] { ShowMessage(QStringLiteral("Цели"), goalsText); });
    connect(instruction, &QAction::triggered, this,
            [this] { ShowMessage(QStringLiteral("Справка"), HelpText(resultsPath)); });

    // Set last: every control has a font of its own, and a box made before
    // it takes the window's font for a moment, loading a font nothing shows.
    setFont(Font(QStringLiteral("Times New Roman"), 12));

    connect(news, &QPushButton::clicked, this, &frmexpr::NextTask);
    connect(Check, &QPushButton::clicked, this, &frmexpr::CheckAnswer);
    connect(balls, &QPushButton::clicked, this, &frmexpr::ShowMark);
    connect(Txt_Name, &QLineEdit::textChanged, this, [this] { nameTyped = true; });
    answer->installEventFilter(this);
    Txt_Name->installEventFilter(this);
    for (QPushButton *b : {news, Check, balls})
        b->installEventFilter(this);
}

bool frmexpr::event(QEvent *e)
{
    // Qt reports an activation whenever the window comes back to the front
    // (after a message box, after another program); only the first one sets
    // the starting state.
    if (e->type() == QEvent::WindowActivate && !activated)
        Activate();
    return QMainWindow::event(e);
}

bool frmexpr::eventFilter(QObject *watched, QEvent *e)
{
    // The handlers only observe: keys and clicks go on to the control, all but
    // Enter on a command button, which is taken here and clicks the button.
    if (e->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(e);
        // Enter on a focused command button clicks it, as Space does; a key
        // held down clicks once, again as Space does.
        if (auto *button = qobject_cast<QPushButton *>(watched)) {
            if (!IsEnter(press->key()))
                return false;
            if (!press->isAutoRepeat())
                button->click();
            return true;
        }
        if (watched == answer)
            answer_KeyDown(press->key());
        else if (watched == Txt_Name)
            Txt_Name_KeyDown(press->key());
    } else if (e->type() == QEvent::MouseButtonRelease && watched == Txt_Name) {
        const auto *mouse = static_cast<QMouseEvent *>(e);
        if (mouse->button() == Qt::LeftButton && Txt_Name->rect().contains(mouse->position().toPoint()))
            Txt_Name_Click();
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmexpr::Activate()
{
    work.Activate(); // `done` set, the pages counted, the answers filled
    move(CentredTopLeft(screen()->geometry(), frameGeometry().size()));
    mark->setText(QString());
    Picture1->setVisible(false);
    for (int n = 1; n <= taskCount; ++n)
        OLE1[n]->setVisible(false);
    for (int n = 0; n <= work.PageCount() - 1; ++n)
        OLE1[n]->setBackColor(boxColor);
    OLE1[0]->setVisible(true);
    if (!activated) {
        Txt_Name->setFocus();
        Check->setEnabled(false);
        news->setEnabled(false);
        balls->setEnabled(false);
    }
    activated = true;
}

void frmexpr::answer_KeyDown(int key)
{
    if (work.Done() && key == Qt::Key_F2)
        NextTask();
    if (!answer->text().isEmpty() && !work.Done() && !work.TasksOver() && key == Qt::Key_F3)
        CheckAnswer();
    if (key == Qt::Key_F4)
        ShowMark();
}

void frmexpr::Txt_Name_KeyDown(int key)
{
    if (IsEnter(key) && nameTyped)
        StartWork();
}

void frmexpr::Txt_Name_Click()
{
    if (nameTyped)
        StartWork();
}

void frmexpr::StartWork()
{
    Picture1->setVisible(true);
    Txt_Name->setVisible(false);
    Lbl_Name->setVisible(false);
    mark->setText(QString());
    answer->setText(QString());
    comment->clear();
    const bool named = !Txt_Name->text().isEmpty();
    work.Start(named);
    for (int n = 1; n <= work.PageCount() - 1; ++n)
        OLE1[n]->setVisible(false);
    OLE1[0]->setVisible(true);
    if (!named)
        return;
    owedName = Txt_Name->text();
    WriteOwedName();
    answer->setEnabled(true);
    news->setEnabled(true);
    Check->setEnabled(false);
    balls->setEnabled(true);
    answer->setFocus();
}

void frmexpr::NextTask()
{
    const bool opened = work.NextTask();
    comment->clear();
    news->setEnabled(false);
    Check->setEnabled(true);
    answer->setText(QString());
    const int task = work.Task();
    if (opened) {
        Label1->setText(QStringLiteral("Задание № %1").arg(task));
        OLE1[task - 1]->setVisible(false);
        OLE1[task]->setVisible(true);
        answer->setFocus();
    } else {
        if (task == work.PageCount() - 1)
            OLE1[task]->setVisible(false);
        if (task < work.PageCount())
            OLE1[task - 1]->setVisible(false);
        OLE1[0]->setVisible(true);
        Check->setEnabled(false);
    }
}

void frmexpr::CheckAnswer()
{
    answer->setFocus();
    comment->clear();
    const CheckResult result = work.CheckAnswer(answer->text());
    // Both switches stay. After the fifth failure of an answer of blanks only
    // the stripped answer is empty, so the closing switch below keeps still and
    // only this one closes the task; after a solve only the closing one does.
    if (result.verdict == CheckResult::Verdict::ModelShown) {
        answer->setText(result.modelAnswer);
        news->setEnabled(true);
        Check->setEnabled(false);
    }
    comment->addItems(result.lines);
    if (result.newsOnCheckOff) {
        news->setEnabled(true);
        Check->setEnabled(false);
    }
}

void frmexpr::ShowMark()
{
    mark->setText(MarkText(work.Score()));
    // A mark follows its pupil's name in the file, or stays out of it: were
    // it written after a name line that failed, it would stand under the
    // name of whoever wrote the line before.
    if (WriteOwedName())
        AppendResultLine(mark->text());
}

bool frmexpr::WriteOwedName()
{
    if (owedName.isEmpty())
        return true;
    if (!AppendResultLine(owedName))
        return false;
    owedName.clear();
    return true;
}

bool frmexpr::AppendResultLine(const QString &text)
{
    QString reason;
    if (AppendLineToFile(resultsPath, text, &reason))
        return true;
    ShowMessage(QStringLiteral("expr"), QStringLiteral("Не удалось записать результат в файл %1: %2")
                                            .arg(QDir::toNativeSeparators(resultsPath), reason));
    return false;
}

void frmexpr::ShowMessage(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
    // No icon anywhere, not even the tick some styles put on OK.
    for (QAbstractButton *button : box.buttons())
        button->setIcon(QIcon());
    // Wide enough for the title, however short the text (the author's is empty).
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        grid->addItem(new QSpacerItem(MessageBoxMinimumWidth(title), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

void frmexpr::paintEvent(QPaintEvent *)
{
    // Below the menu bar the window is the form's colour everywhere, also
    // where a window manager lets the frame grow beyond the controls.
    QPainter(this).fillRect(rect().adjusted(0, menuBar()->geometry().bottom() + 1, 0, 0), windowColor);
}
