// One task page: the statement of a task drawn over the page's background.
#pragma once

#include "statementlayout.h"

#include <QColor>
#include <QSize>
#include <QWidget>

#include <optional>

class TaskPage : public QWidget
{
    Q_OBJECT

public:
    // index 0 is the empty title page; 1 to taskCount are the tasks' statements.
    // The page takes its own fixed size (SizeInTwips at 15 twips a pixel).
    explicit TaskPage(int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);

    // Pages 0 to 24 are 5895 × 1215 twips, pages 25 to 36 6015 × 1335.
    static QSize SizeInTwips(int index);

    // Made once, the first time the page is drawn or asked for: at start-up
    // only the title page is shown, and it holds no statement.
    const StatementLayout &layout() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    QColor m_backColor = Qt::white;
    mutable std::optional<StatementLayout> m_layout;
};
