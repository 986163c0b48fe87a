#include "taskpage.h"

#include "twips.h"

#include <QPainter>

namespace {

const QColor textColor(0, 0, 128);

} // namespace

TaskPage::TaskPage(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(SizeInTwips(index) / twipsPerPixel);
}

QSize TaskPage::SizeInTwips(int index)
{
    return index <= 24 ? QSize(5895, 1215) : QSize(6015, 1335);
}

const StatementLayout &TaskPage::layout() const
{
    if (!m_layout)
        m_layout.emplace(m_index);
    return *m_layout;
}

void TaskPage::setBackColor(const QColor &color)
{
    m_backColor = color;
    update();
}

// Lines that run past the right edge (tasks 5 and 12) are cut there by the
// widget's own clip, a character straddling the edge drawn up to it.
void TaskPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    painter.setPen(textColor);
    layout().draw(painter);
}
