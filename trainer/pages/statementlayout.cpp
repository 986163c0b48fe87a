#include "statementlayout.h"

#include "fonts.h"
#include "statements.h"
#include "twips.h"

#include <QFont>
#include <QPainter>

namespace {

// The baselines as the original pictures placed them: a picture of one line
// puts it a little higher, and the two pictures that close with an empty
// paragraph (tasks 24 and 29) sit a twip or two higher than the others.
qreal Baseline(const QList<Paragraph> &paragraphs, qsizetype line)
{
    if (paragraphs.size() == 1)
        return 283;
    if (paragraphs.last().text.isEmpty())
        return 286 + 367 * line;
    return 287 + 368 * line;
}

// Task 19's paragraphs carry a quarter-inch left indent.
qreal Indent(int task)
{
    return task == 19 ? 360 : 0;
}

// Resolved once for all pages: finding the font is the costly part.
QRawFont StatementFont()
{
    static const QRawFont resolved = [] {
        QFont font(InstalledFamily(QStringLiteral("Times New Roman")));
        font.setPixelSize(int(StatementLayout::textSize));
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false);
        return QRawFont::fromFont(font, QFontDatabase::Cyrillic);
    }();
    return resolved;
}

QRawFont Resized(QRawFont font, qreal pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

StatementLayout::StatementLayout(int task)
{
    const QList<Paragraph> paragraphs = Statement(task);
    if (paragraphs.isEmpty())
        return;

    m_font = StatementFont();
    const QRawFont superscriptFont = Resized(m_font, superscriptSize);
    const QRawFont fonts[2] = {m_font, superscriptFont};

    QList<quint32> glyphs[2];
    QList<QPointF> positions[2]; // in pixels, for drawing

    for (qsizetype n = 0; n < paragraphs.size(); ++n) {
        const Paragraph &paragraph = paragraphs[n];
        StatementLine line;
        line.text = paragraph.text;
        line.baseline = Baseline(paragraphs, n);
        qreal pen = Indent(task);
        for (qsizetype i = 0; i < paragraph.text.size(); ++i) {
            const bool raised = paragraph.superscripts.contains(i);
            const QRawFont &font = fonts[raised];
            const QList<quint32> glyph = font.glyphIndexesForString(paragraph.text.mid(i, 1));
            const QList<QPointF> advance = font.advancesForGlyphIndexes(glyph, QRawFont::UseDesignMetrics);
            CharCell cell;
            cell.left = pen;
            cell.right = pen + (advance.isEmpty() ? 0 : advance.first().x());
            cell.superscript = raised;
            line.cells.append(cell);
            pen = cell.right;

            if (!glyph.isEmpty() && !paragraph.text[i].isSpace()) {
                glyphs[raised].append(glyph.first());
                const qreal y = line.baseline - (raised ? superscriptRise : 0);
                positions[raised].append(QPointF(cell.left, y) / qreal(twipsPerPixel));
            }
        }
        m_lines.append(line);
    }

    for (int raised = 0; raised < 2; ++raised) {
        if (glyphs[raised].isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(Resized(fonts[raised], fonts[raised].pixelSize() / qreal(twipsPerPixel)));
        run.setGlyphIndexes(glyphs[raised]);
        run.setPositions(positions[raised]);
        m_runs.append(run);
    }
}

void StatementLayout::draw(QPainter &painter) const
{
    for (const QGlyphRun &run : m_runs)
        painter.drawGlyphRun(QPointF(0, 0), run);
}
