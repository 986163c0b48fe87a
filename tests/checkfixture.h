// A real window, activated, with a results file in a temporary directory.
#pragma once

#include "frmexpr.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The lines of the comment list, in order.
inline QStringList CommentLines(const frmexpr &window)
{
    QStringList lines;
    for (int i = 0; i < window.comment->count(); ++i)
        lines << window.comment->item(i)->text();
    return lines;
}

struct CheckFixture
{
    QTemporaryDir dir;
    std::unique_ptr<frmexpr> window;

    CheckFixture() : window(std::make_unique<frmexpr>(dir.filePath(QStringLiteral("expression.txt"))))
    {
        window->Activate();
    }

    QString resultsPath() const { return dir.filePath(QStringLiteral("expression.txt")); }

    // Opens task t from the title page, as NextTask does for the pupil.
    void openTask(int t)
    {
        while (window->task < t)
            window->NextTask();
    }

    QStringList check(const QString &typed)
    {
        window->answer->setText(typed);
        window->CheckAnswer();
        return CommentLines(*window);
    }

    QStringList lines() const { return CommentLines(*window); }
};
