// One task page: the statement of a task drawn over the page's background.
#pragma once

#include <QColor>
#include <QWidget>

class TaskPage : public QWidget
{
    Q_OBJECT

public:
    // index 0 is the empty title page; 1 to 36 are the tasks' statements.
    TaskPage(int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    QColor m_backColor = Qt::white;
};
