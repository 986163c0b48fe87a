// The real window, shown on the offscreen platform and activated, with its
// results file in a temporary directory; its controls, found by their names;
// and what the pupil does to it.
#pragma once

#include "frmexpr.h"
#include "pages/taskpage.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <array>
#include <memory>

// What a message box showed, read by ReadNextMessageBox.
struct SeenMessageBox
{
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    bool buttonIcons = false; // an icon on any of its buttons
    int width = 0;
};

// Reads the next message box into `seen` as soon as it opens, and closes it
// with Return, so that its modal exec() does not block the test. `seen` must
// live until the box has opened.
inline void ReadNextMessageBox(SeenMessageBox &seen)
{
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton *b : box->buttons()) {
            seen.buttons << box->standardButton(b);
            seen.buttonIcons = seen.buttonIcons || !b->icon().isNull();
        }
        seen.width = box->width();
        QTest::keyClick(box, Qt::Key_Return);
    });
}

struct WindowFixture
{
    QTemporaryDir dir;
    std::unique_ptr<frmexpr> window;

    QLabel *title = nullptr; // `а`
    std::array<TaskPage *, taskCount + 1> OLE1{};
    QLineEdit *mark = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *news = nullptr;
    QLineEdit *answer = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Check = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Lbl_Name = nullptr;
    QPushButton *balls = nullptr;
    QListWidget *comment = nullptr;
    QLineEdit *Txt_Name = nullptr;
    QMenu *program = nullptr;

    // Shows the window and waits for its first activation. The results go to
    // a file in the temporary directory unless another path is given.
    bool start(const QString &resultsFile = QString())
    {
        if (!resultsFile.isEmpty())
            otherResults = resultsFile;
        window = std::make_unique<frmexpr>(resultsPath());
        findControls();
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    const Work &work() const { return window->State(); }

    QString resultsPath() const
    {
        return otherResults.isEmpty() ? dir.filePath(QStringLiteral("expression.txt")) : otherResults;
    }

    QByteArray results() const
    {
        QFile file(resultsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Types text into a box one character at a time, Cyrillic included
    // (QTest::keyClicks would drop what Latin-1 cannot hold).
    static void type(QWidget *box, const QString &text)
    {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Types the pupil's name and presses Enter, which starts the work.
    void giveName(const QString &name)
    {
        type(Txt_Name, name);
        QTest::keyClick(Txt_Name, Qt::Key_Return);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(answer, key, modifiers);
    }

    // Replaces the answer box's text as the pupil would: select all, type.
    void answerWith(const QString &text)
    {
        answer->selectAll();
        QTest::keyClick(answer, Qt::Key_Delete);
        type(answer, text);
    }

    // Opens the next task with F2 and solves it with its model answer.
    void solveNextTask()
    {
        key(Qt::Key_F2);
        answerWith(work().Answers()[work().Task()][1]);
        key(Qt::Key_F3);
    }

    QList<int> visiblePages() const
    {
        QList<int> shown;
        for (TaskPage *page : OLE1)
            if (!page->isHidden())
                shown << page->index();
        return shown;
    }

    QStringList comments() const
    {
        QStringList lines;
        for (int i = 0; i < comment->count(); ++i)
            lines << comment->item(i)->text();
        return lines;
    }

private:
    QString otherResults;

    template <typename T> T *find(const QString &name) const
    {
        auto *control = window->findChild<T *>(name);
        if (!control)
            qFatal("no control named %s", qPrintable(name));
        return control;
    }

    void findControls()
    {
        title = find<QLabel>(QStringLiteral("а"));
        for (int n = 0; n <= taskCount; ++n)
            OLE1[n] = find<TaskPage>(QStringLiteral("OLE1_%1").arg(n));
        mark = find<QLineEdit>(QStringLiteral("mark"));
        Picture1 = find<QLabel>(QStringLiteral("Picture1"));
        Label1 = find<QLabel>(QStringLiteral("Label1"));
        news = find<QPushButton>(QStringLiteral("news"));
        answer = find<QLineEdit>(QStringLiteral("answer"));
        Label3 = find<QLabel>(QStringLiteral("Label3"));
        Check = find<QPushButton>(QStringLiteral("Check"));
        Label2 = find<QLabel>(QStringLiteral("Label2"));
        Lbl_Name = find<QLabel>(QStringLiteral("Lbl_Name"));
        balls = find<QPushButton>(QStringLiteral("balls"));
        comment = find<QListWidget>(QStringLiteral("comment"));
        Txt_Name = find<QLineEdit>(QStringLiteral("Txt_Name"));
        program = find<QMenu>(QStringLiteral("program"));
    }
};
