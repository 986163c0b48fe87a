#include "taskpage.h"

#include <QPainter>

TaskPage::TaskPage(int index, QWidget *parent)
    : QWidget(parent), m_index(index)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TaskPage::setBackColor(const QColor &color)
{
    m_backColor = color;
    update();
}

void TaskPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
}
