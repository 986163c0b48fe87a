// Where every character of a task's statement sits on its page.
//
// The pages were drawn once, by a word processor, into fixed pictures, and the
// pupil must see the same lines: task 12's page ends in "1, 2," because ", 3."
// runs past its right edge. So a statement is not laid out by the usual text
// engine (whose kerning and hinted advances would move the characters by a
// pixel here and there); each character gets a fixed cell from the font's
// design advance, once, and the page draws its glyphs at those places.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>

class QPainter;

// Twips (1/1440 inch) from the page's left edge.
struct CharCell
{
    qreal left = 0;
    qreal right = 0;
    bool superscript = false; // the smaller "2" raised above the line
};

struct StatementLine
{
    QString text;          // the paragraph, blanks included
    qreal baseline = 0;    // twips below the page's top edge
    QList<CharCell> cells; // one per character of `text`
};

class StatementLayout
{
public:
    static constexpr qreal textSize = 320;        // 16 pt in twips
    static constexpr qreal superscriptSize = 210; // 10.5 pt
    static constexpr qreal superscriptRise = 148; // above the line's baseline

    // The layout of task `task`'s statement; empty for the title page 0.
    explicit StatementLayout(int task);

    const QList<StatementLine> &lines() const { return m_lines; }

    // The statement's font at 16 pt, its sizes in twips.
    const QRawFont &font() const { return m_font; }

    // Draws the glyphs in the painter's current pen colour, at 15 twips per
    // unit of the painter's coordinates.
    void draw(QPainter &painter) const;

private:
    QRawFont m_font;
    QList<StatementLine> m_lines;
    QList<QGlyphRun> m_runs; // at pixel size, ready to draw
};
