// The real window, shown on the offscreen platform and activated, with its
// results file in a temporary directory; and what the pupil does to it.
#pragma once

#include "checkfixture.h"
#include "pages/taskpage.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

struct WindowFixture
{
    QTemporaryDir dir;
    std::unique_ptr<frmexpr> window;

    // Shows the window and waits for its first activation.
    bool start()
    {
        window = std::make_unique<frmexpr>(resultsPath());
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    QString resultsPath() const { return dir.filePath(QStringLiteral("expression.txt")); }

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
        type(window->Txt_Name, name);
        QTest::keyClick(window->Txt_Name, Qt::Key_Return);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->answer, key, modifiers);
    }

    // Replaces the answer box's text as the pupil would: select all, type.
    void answerWith(const QString &text)
    {
        window->answer->selectAll();
        QTest::keyClick(window->answer, Qt::Key_Delete);
        type(window->answer, text);
    }

    QList<int> visiblePages() const
    {
        QList<int> shown;
        for (TaskPage *page : window->OLE1)
            if (!page->isHidden())
                shown << page->index();
        return shown;
    }

    QStringList comments() const { return CommentLines(*window); }
};
