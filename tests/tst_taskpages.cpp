// The task pages: the statements' texts as stored, where their characters
// fall on the page (and which of them the page's edge cuts off), and what a
// page really draws.
#include "pages/statements.h"
#include "pages/taskpage.h"

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The first is handed to the page by Grab() and marks a pixel as empty; the second is never set by
// these tests, only compared with what the page draws.
const QColor background(254, 255, 227);
const QColor textColor(0, 0, 128);

// The pages' sizes in twips, pages 0 to 24 and 25 to 36.
constexpr qreal narrowWidth = 5895, narrowHeight = 1215;
// At 15 twips to the pixel these are whole pixels: 5895 x 1215 is 393 x 81 and 6015 x 1335 is 401
// x 89, the sizes pageSize() expects.
constexpr qreal wideWidth = 6015, wideHeight = 1335;
constexpr qreal twipsPerPixel = 15;

// Expected width in twips, kept here rather than asked of TaskPage, so a page of the wrong size
// cannot move the limit it is tested against.
qreal PageWidth(int n)
{
    return n <= 24 ? narrowWidth : wideWidth;
}
qreal PageHeight(int n)
{
    return n <= 24 ? narrowHeight : wideHeight;
}

// Measured with Liberation Serif; Times New Roman has the same advances.
constexpr qreal tolerance = 1.5;

// One string for each line of the layout, empty ones included, so a blank last paragraph still
// counts when lists are compared.
QStringList Texts(const StatementLayout &layout)
{
    QStringList texts;
    for (const StatementLine &line : layout.lines())
        texts.append(line.text);
    return texts;
}

// What of a line the page shows: every character whose cell begins before
// the right edge.
QString Shown(const StatementLine &line, qreal width)
{
    QString shown;
    // Only the left edge decides: a character that starts inside the page and ends beyond it
    // counts as shown. Text and cells run in parallel, one cell to each UTF-16 unit.
    for (qsizetype i = 0; i < line.text.size(); ++i)
        if (line.cells[i].left < width)
            shown.append(line.text[i]);
    return shown;
}

// Index of the last character that is not a blank, or -1 for an empty or all-blank line, which
// callers must test before indexing the cells. For "n " the search starts at 1, skips the blank
// and returns 0.
qsizetype LastInk(const StatementLine &line)
{
    qsizetype last = line.text.size() - 1;
    while (last >= 0 && line.text[last].isSpace())
        --last;
    return last;
}

QString CodePoints(const QString &text)
{
    QStringList points;
    for (QChar c : text)
        points.append(u"%1"_s.arg(c.unicode(), 4, 16, QLatin1Char('0')));
    return points.join(u' ');
}

// Where a page may have ink: each character's cell, from its font's ascent
// above its baseline to its descent below, widened by `margin` pixels for
// antialiasing and glyphs that reach a little past their cell.
QRegion TextArea(const StatementLayout &layout, int margin)
{
    const QRawFont &font = layout.font();
    QRegion area;
    for (const StatementLine &line : layout.lines()) {
        for (qsizetype i = 0; i < line.text.size(); ++i) {
            // Blanks add no area, so a mark drawn in a gap between words fails the ink test unless
            // a neighbouring cell with its margin covers it.
            if (line.text[i].isSpace())
                continue;
            const CharCell &cell = line.cells[i];
            // The layout's font has one size, that of normal text, so its ascent and descent are
            // scaled down for a raised character.
            const qreal scale =
                cell.superscript ? StatementLayout::superscriptSize / StatementLayout::textSize : 1;
            // y grows downwards, so raising a character means subtracting from the baseline.
            const qreal baseline = line.baseline - (cell.superscript ? StatementLayout::superscriptRise : 0);
            const QRectF twips(QPointF(cell.left, baseline - font.ascent() * scale),
                               QPointF(cell.right, baseline + font.descent() * scale));
            const QRectF pixels(twips.topLeft() / twipsPerPixel, twips.bottomRight() / twipsPerPixel);
            // toAlignedRect() rounds outwards to whole pixels before the margin is added. A cell
            // from 20 to 40 twips is 1.33 to 2.67 pixels, which becomes columns 1 and 2, and 0 to
            // 3 with a margin of 1.
            area += pixels.toAlignedRect().adjusted(-margin, -margin, margin, margin);
        }
    }
    return area;
}

// Draws the page off screen and returns an image with one pixel for each logical pixel, so
// positions in it are twips divided by 15. The background is set here, because IsBackground()
// compares with exactly that colour.
QImage Grab(TaskPage &page)
{
    page.setBackColor(background);
    QImage image = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The ratio is reset first so that the image is treated as plain pixels. The scaling below
    // uses Qt's default fast mode, which picks existing pixels instead of blending them, so
    // background pixels keep their exact colour.
    image.setDevicePixelRatio(1);
    return image.scaled(page.size()); // back to logical pixels where the screen is HiDPI
}

// The match is exact, so even a faint antialiased edge counts as ink.
bool IsBackground(QRgb pixel)
{
    return QColor(pixel) == background;
}

} // namespace

// Qt Test finds the private slots through the meta-object. A slot named like a test with "_data"
// added fills the table for it, and the test then runs once for each row, reading the columns by
// name with QFETCH; the names and types in both must agree.
class TestTaskPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot before the others, and if it fails none of the tests run.
    void initTestCase();
    void storedForm_data();
    void storedForm();
    void paragraphs_data();
    void paragraphs();
    void latinLetters_data();
    void latinLetters();
    void pageSize_data();
    void pageSize();
    void pagesCutAtTheRightEdge();
    void otherPagesShowEveryCharacter_data();
    void otherPagesShowEveryCharacter();
    void lines_data();
    void lines();
    void raisedSquare_data();
    void raisedSquare();
    void titlePageShowsOnlyItsColour();
    void inkStaysInTheText_data();
    void inkStaysInTheText();
    void cutCharacterIsDrawnUpToTheEdge();
};

void TestTaskPages::initTestCase()
{
    // The cells below are Liberation Serif's (Times New Roman's); another font
    // puts the characters elsewhere, and the failures would not say why.
    const QString family = StatementLayout(1).font().familyName();
    QVERIFY2(family == u"Liberation Serif" || family == u"Times New Roman",
             qPrintable(u"statements are drawn in %1 (fonts-liberation2 missing?)"_s.arg(family)));
}

// A stored statement keeps its trailing blanks, whatever line ends the file has.
void TestTaskPages::storedForm_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("texts");
    // Positions are counted in the parsed text, after the "^" is gone: in "aх2+ bх2" the raised
    // digits stand at 2 and 7. Each row has at least two paragraphs, and the first has nothing
    // raised.
    QTest::addColumn<QList<qsizetype>>("raisedInSecond");

    QTest::newRow("trailing blank") << u"является ¶\n равнобедренным.¶\n"_s
                                    << QStringList{u"является "_s, u" равнобедренным."_s}
                                    << QList<qsizetype>{};
    QTest::newRow("CR LF, no final newline")
        << u"a ¶\r\nb¶"_s << QStringList{u"a "_s, u"b"_s} << QList<qsizetype>{};
    QTest::newRow("empty last paragraph")
        << u"n ¶\n кратна 3.¶\n¶\n"_s << QStringList{u"n "_s, u" кратна 3."_s, u""_s} << QList<qsizetype>{};
    QTest::newRow("raised") << u"a¶\naх^2+ bх^2¶\n"_s << QStringList{u"a"_s, u"aх2+ bх2"_s}
                            << QList<qsizetype>{2, 7};
}

void TestTaskPages::storedForm()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, texts);
    QFETCH(QList<qsizetype>, raisedInSecond);

    // Works on the parser alone, with no page or font involved, so a failure here points to
    // reading the stored form and not to the layout.
    const QList<Paragraph> paragraphs = ParseStatement(stored);
    QStringList parsed;
    for (const Paragraph &paragraph : paragraphs)
        parsed.append(paragraph.text);
    // This must come before the indexing below: a failed QCOMPARE leaves the function, so
    // paragraphs[0] and [1] are reached only when the expected two or more exist.
    QCOMPARE(parsed, texts);
    QCOMPARE(paragraphs[0].superscripts, QList<qsizetype>{});
    QCOMPARE(paragraphs[1].superscripts, raisedInSecond);
}

// The look-alike variables spelt as code points: х \u0445, у \u0443,
// а \u0430, с \u0441; the en dash \u2013 and the Greek \u03c0.
void TestTaskPages::paragraphs_data()
{
    // The expected strings keep leading, trailing and doubled blanks and the empty last
    // paragraphs, since the comparison is character by character.
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("0") << 0 << QStringList{};
    QTest::newRow("1") << 1 << QStringList{u"Число \u0445 неположительное"_s};
    QTest::newRow("4") << 4 << QStringList{u"Числа \u0445 и \u0443 положительные."_s};
    QTest::newRow("5") << 5 << QStringList{u"Хотя бы одно из чисел \u0445 и \u0443 отрицательное."_s};
    QTest::newRow("6") << 6 << QStringList{u"Числа \u0445 и \u0443 имеют одинаковые знаки. "_s};
    QTest::newRow("10") << 10 << QStringList{u"Число \u0445 кратно 3, \u0430 \u0443 кратно 5."_s};
    QTest::newRow("11") << 11
                        << QStringList{u"Число \u0445 делится на 3 \u0441 остатком 1,"_s,
                                       u" \u0430 число \u0443 четное."_s};
    QTest::newRow("12") << 12 << QStringList{u"Число \u0445 при делении на 5 дает остатки 1, 2, 3."_s};
    QTest::newRow("14") << 14
                        << QStringList{u"Число \u0441 является "_s,
                                       u"средним арифметическим чисел \u0430 и b."_s};
    QTest::newRow("17") << 17
                        << QStringList{u"Числа \u0445, y, z образуют "_s,
                                       u"возрастающую последовательность."_s};
    QTest::newRow("18") << 18 << QStringList{u"Из трех чисел \u0445, y, z \u2013 \u0445 наибольшее."_s};
    QTest::newRow("19") << 19
                        << QStringList{u"Площадь круга \u0441 радиусом r больше"_s,
                                       u" площади квадрата со стороной \u0430."_s, u" Число \u03c0 - pi."_s};
    QTest::newRow("20") << 20
                        << QStringList{u"Даны вещественные числа a, b, c. "_s,
                                       u"Уравнение a\u0445"
                                       u"2+ b\u0445+ c "_s,
                                       u"не является квадратным."_s};
    QTest::newRow("21") << 21
                        << QStringList{u"Даны вещественные числа a, b, c. "_s,
                                       u"Уравнение a\u0445"
                                       u"2+ b\u0445+ c имеет "_s,
                                       u"действительные корни."_s};
    QTest::newRow("24") << 24 << QStringList{u"Сумма цифр двузначного числа n "_s, u" кратна 3."_s, u""_s};
    QTest::newRow("26") << 26
                        << QStringList{u"Точка \u0441 координатами \u0445 и \u0443 лежит в "_s,
                                       u"первой  координатной четверти."_s};
    QTest::newRow("29") << 29
                        << QStringList{u"Целое число n является четным "_s, u"двузначным числом."_s, u""_s};
    QTest::newRow("30") << 30
                        << QStringList{u"Треугольник со сторонами \u0430, b и \u0441 является"_s,
                                       u"равносторонним."_s};
    QTest::newRow("31") << 31
                        << QStringList{u"Треугольник со сторонами \u0430, b и \u0441 является"_s,
                                       u" разносторонним."_s};
    QTest::newRow("33") << 33
                        << QStringList{u"Треугольник \u0441 углами \u0430, b и \u0441 является "_s,
                                       u"остроугольным. "_s, u"Углы выражаются в градусах."_s};
    QTest::newRow("34") << 34
                        << QStringList{u"Треугольник \u0441 углами \u0430, b и \u0441 является "_s,
                                       u"тупоугольным. "_s, u"Углы выражаются в градусах"_s};
    QTest::newRow("35") << 35
                        << QStringList{u"Треугольник \u0441 углами \u0430, b  является "_s,
                                       u"тупоугольным. "_s, u"Углы выражаются в градусах."_s};
}

void TestTaskPages::paragraphs()
{
    QFETCH(int, page);
    QFETCH(QStringList, texts);

    const QStringList shown = Texts(TaskPage(page).layout());
    // The sizes are compared first, so shown[i] below cannot run past the end.
    QCOMPARE(shown.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        QCOMPARE(CodePoints(shown[i]), CodePoints(texts[i]));
}

// Every page at once: the Latin letters stand only where the pupil reads a
// Latin variable, and nothing but Cyrillic and ASCII is stored, save the en
// dash of task 18 and the π of task 19.
void TestTaskPages::latinLetters_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("latin");

    const QHash<int, QString> latin = {
        {14, u"b"_s},      {17, u"yz"_s}, {18, u"yz"_s}, {19, u"rpi"_s}, {20, u"abcabc"_s},
        {21, u"abcabc"_s}, {22, u"n"_s},  {23, u"n"_s},  {24, u"n"_s},   {25, u"n"_s},
        {27, u"b"_s},      {28, u"mn"_s}, {29, u"n"_s},
    };
    // A task without an entry yields an empty string, which means that it must hold no Latin
    // letter at all. From 30 on the expected letter is "b".
    for (int n = 1; n <= 36; ++n)
        QTest::addRow("%d", n) << n << (n >= 30 ? u"b"_s : latin.value(n));
}

void TestTaskPages::latinLetters()
{
    QFETCH(int, page);
    QFETCH(QString, latin);

    // The added line feeds are below 0x80 and not letters, so they pass the check and do not reach
    // `found`.
    const QString text = Texts(TaskPage(page).layout()).join(u'\n');
    QString found;
    for (QChar c : text) {
        // Letters are gathered in reading order, repeats included. On page 19 that gives "r" and
        // then "pi", so "rpi"; the Greek letter is above 0x7f and is left out.
        if (c.isLetter() && c.unicode() < 0x80)
            found.append(c);
        const bool cyrillic = c.unicode() >= 0x0400 && c.unicode() <= 0x04ff;
        const bool special = (page == 18 && c == u'\u2013') || (page == 19 && c == u'\u03c0');
        // Each special character is allowed on its own page only; an en dash on another page fails
        // here.
        QVERIFY2(c.unicode() < 0x80 || cyrillic || special, qPrintable(CodePoints(c)));
    }
    QCOMPARE(found, latin);
}

void TestTaskPages::pageSize_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");

    // The rows take both ends of each range, 0 and 24, 25 and 36, where a wrong limit between the
    // two sizes would show.
    QTest::newRow("title") << 0 << QSize(393, 81);
    QTest::newRow("24") << 24 << QSize(393, 81);
    QTest::newRow("25") << 25 << QSize(401, 89);
    QTest::newRow("36") << 36 << QSize(401, 89);
}

void TestTaskPages::pageSize()
{
    QFETCH(int, page);
    QFETCH(QSize, size);
    QCOMPARE(TaskPage(page).size(), size);
    // Ties the two units together: 393 x 81 pixels must be 5895 x 1215 twips.
    QCOMPARE(TaskPage::SizeInTwips(page), size * twipsPerPixel);
}

// Two statements run past the right edge: task 5 loses its full stop and
// shows its last letter cut, task 12 shows only the remainders 1 and 2.
void TestTaskPages::pagesCutAtTheRightEdge()
{
    // value(0) copies the line out while the temporary page still exists. If there were no line it
    // would give an empty one, and the comparison below would fail before any cell is read.
    const StatementLine five = TaskPage(5).layout().lines().value(0);
    QCOMPARE(Shown(five, narrowWidth), u"Хотя бы одно из чисел \u0445 и \u0443 отрицательное"_s);
    // The text ends in a full stop, so the last letter is the second character from the end. Its
    // cell runs from about 5778 to 5920 and the page ends at 5895, so the letter is cut and the
    // full stop after it begins outside.
    const CharCell lastLetter = five.cells.at(five.text.size() - 2);
    QVERIFY(lastLetter.left < narrowWidth && lastLetter.right > narrowWidth);
    QVERIFY(qAbs(lastLetter.left - 5778) < tolerance);
    QVERIFY(qAbs(lastLetter.right - 5920) < tolerance);

    const StatementLine twelve = TaskPage(12).layout().lines().value(0);
    QCOMPARE(Shown(twelve, narrowWidth), u"Число \u0445 при делении на 5 дает остатки 1, 2,"_s);
    // Finds the digit by what follows it; the comma is the next character. The digit ends near
    // 5854, inside 5895, while the comma's cell reaches 5934 and crosses the edge, so Shown()
    // still counts the comma but not the blank after it.
    const qsizetype two = twelve.text.indexOf(u"2, 3."_s);
    const CharCell digit = twelve.cells.at(two), comma = twelve.cells.at(two + 1);
    QVERIFY(digit.right <= narrowWidth);
    QVERIFY(comma.left < narrowWidth && comma.right > narrowWidth);
    QVERIFY(qAbs(digit.right - 5854) < tolerance);
    QVERIFY(qAbs(comma.right - 5934) < tolerance);
}

// No other page loses a character, at the right edge or the bottom. The
// nearest are tasks 30 to 32, whose "является" ends 80 twips before the edge.
void TestTaskPages::otherPagesShowEveryCharacter_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<qreal>("longestEnd"); // 0: no check

    for (int n = 1; n <= 36; ++n) {
        // Tasks 5 and 12 are left out because they are meant to be cut. The expected end for 30 to
        // 32 is the wide page's 6015 less 80, which is 5935.
        if (n != 5 && n != 12)
            QTest::addRow("%d", n) << n << (n >= 30 && n <= 32 ? 5935.0 : 0.0);
    }
}

void TestTaskPages::otherPagesShowEveryCharacter()
{
    QFETCH(int, page);
    QFETCH(qreal, longestEnd);

    // The page is a named object so that it outlives the layout reference taken from it.
    const TaskPage widget(page);
    const StatementLayout &layout = widget.layout();
    QVERIFY(!layout.lines().isEmpty());
    qreal end = 0;
    for (const StatementLine &line : layout.lines()) {
        // Trailing blanks may run past the edge without harm, so the line's end is measured at its
        // last visible character. Lines without one are skipped.
        const qsizetype last = LastInk(line);
        if (last < 0)
            continue;
        end = qMax(end, line.cells[last].right);
        QVERIFY2(line.cells[last].right <= PageWidth(page), qPrintable(line.text));
        // The descent is added because letters reach below the baseline; the baseline alone could
        // fit while their tails were cut.
        QVERIFY2(line.baseline + layout.font().descent() <= PageHeight(page), qPrintable(line.text));
    }
    if (longestEnd > 0)
        QVERIFY2(qAbs(end - longestEnd) < tolerance, qPrintable(QString::number(end)));
}

void TestTaskPages::lines_data()
{
    QTest::addColumn<int>("page");
    // One baseline for each line that has text, in twips. Pages 24 and 29 lay out three lines, but
    // the last is empty, so two are listed.
    QTest::addColumn<QList<qreal>>("baselines");
    // Where the first cell of each line begins. A stored leading blank has a cell of its own, so
    // the second line of page 11 still begins at 0; on page 19 all three lines begin at 360 twips,
    // or 24 pixels.
    QTest::addColumn<qreal>("indent");

    QTest::newRow("one line") << 1 << QList<qreal>{283} << 0.0;
    QTest::newRow("cut line") << 12 << QList<qreal>{283} << 0.0;
    QTest::newRow("two lines") << 11 << QList<qreal>{287, 655} << 0.0;
    QTest::newRow("wide page, two lines") << 30 << QList<qreal>{287, 655} << 0.0;
    QTest::newRow("indented") << 19 << QList<qreal>{287, 655, 1023} << 360.0;
    QTest::newRow("three lines") << 33 << QList<qreal>{287, 655, 1023} << 0.0;
    QTest::newRow("empty last paragraph 24") << 24 << QList<qreal>{286, 653} << 0.0;
    QTest::newRow("empty last paragraph 29") << 29 << QList<qreal>{286, 653} << 0.0;
}

// Baselines from the page's top edge and where each line begins.
void TestTaskPages::lines()
{
    QFETCH(int, page);
    QFETCH(QList<qreal>, baselines);
    QFETCH(qreal, indent);

    QList<qreal> found;
    const TaskPage widget(page);
    for (const StatementLine &line : widget.layout().lines()) {
        if (line.text.isEmpty())
            continue;
        found.append(line.baseline);
        // Other tests index cells by text position and rely on this equality.
        QCOMPARE(line.cells.size(), line.text.size());
        QCOMPARE(line.cells.first().left, indent);
    }
    QCOMPARE(found, baselines);
}

void TestTaskPages::raisedSquare_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("20") << 20;
    QTest::newRow("21") << 21;
}

// The "2" after "aх" is smaller and raised, and the "+" follows it directly.
void TestTaskPages::raisedSquare()
{
    QFETCH(int, page);

    const TaskPage widget(page);
    const StatementLayout &layout = widget.layout();
    const StatementLine line = layout.lines().value(1);
    // The digit is two places after the "a". In "Уравнение aх2+" the match is at 10, so the digit
    // is at 12. A failed search gives -1 + 2 = 1, which the check below rejects.
    const qsizetype two = line.text.indexOf(u"a\u0445"
                                            u"2+"_s)
                          + 2;
    QVERIFY(two >= 2);
    // Goes through the whole line, so a second raised character fails as surely as a missing one.
    for (qsizetype i = 0; i < line.cells.size(); ++i)
        QCOMPARE(line.cells[i].superscript, i == two);

    // The advance of a full-size "2" in design metrics, which hinting does not alter.
    const qreal fullTwo =
        layout.font()
            .advancesForGlyphIndexes(layout.font().glyphIndexesForString(u"2"_s), QRawFont::UseDesignMetrics)
            .value(0)
            .x();
    const CharCell cell = line.cells[two];
    // The raised digit must be 210/320 as wide as a full one: an advance of 160 would give 105.
    // The ratio is written in numbers, not read from StatementLayout, so the check does not follow
    // a change of its constants.
    QVERIFY(qAbs((cell.right - cell.left) - fullTwo * 210 / 320) < 0.5);
    // Neighbouring cells share their edges exactly, so there is neither gap nor overlap around the
    // smaller digit.
    QCOMPARE(line.cells[two - 1].right, cell.left);
    QCOMPARE(line.cells[two + 1].left, cell.right);
}

void TestTaskPages::titlePageShowsOnlyItsColour()
{
    TaskPage page(0);
    QVERIFY(page.layout().lines().isEmpty());
    const QImage image = Grab(page);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(IsBackground(image.pixel(x, y)), qPrintable(u"%1,%2"_s.arg(x).arg(y)));
}

void TestTaskPages::inkStaysInTheText_data()
{
    QTest::addColumn<int>("page");
    for (int n = 1; n <= 36; ++n)
        QTest::addRow("%d", n) << n;
}

// The page draws its text in dark blue, each line where its layout puts it,
// and nothing else: no frame, no stray marks.
void TestTaskPages::inkStaysInTheText()
{
    QFETCH(int, page);

    TaskPage widget(page);
    const QImage image = Grab(widget);
    // One pixel of margin is allowed around each cell; ink beyond that fails.
    const QRegion area = TextArea(widget.layout(), 1);
    // Starts at the sum for white, 765. The background adds up to 736 and the text colour to 128,
    // so the smallest sum belongs to the pixel most fully covered by a glyph, and antialiased
    // edges do not disturb the colour check.
    int darkest = 255 * 3;
    QColor darkestColour;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (IsBackground(pixel))
                continue;
            QVERIFY2(area.contains(QPoint(x, y)), qPrintable(u"ink at %1,%2"_s.arg(x).arg(y)));
            const int sum = qRed(pixel) + qGreen(pixel) + qBlue(pixel);
            if (sum < darkest) {
                darkest = sum;
                darkestColour = QColor(pixel);
            }
        }
    }
    // Also catches a page with no ink: the colour then stays invalid and reads as 0, 0, 0, whose
    // blue is 128 away from the expected one.
    QVERIFY2(qAbs(darkestColour.red() - textColor.red()) < 40
                 && qAbs(darkestColour.green() - textColor.green()) < 40
                 && qAbs(darkestColour.blue() - textColor.blue()) < 40,
             qPrintable(darkestColour.name()));

    // Every line with text has ink along its baseline's band.
    for (const StatementLine &line : widget.layout().lines()) {
        if (LastInk(line) < 0)
            continue;
        // The band runs from the font's ascent down to the baseline, in pixels: a baseline of 287
        // twips ends it at row 19. The top may come out negative, so the loop starts at row 0 at
        // the least.
        const int top = int((line.baseline - widget.layout().font().ascent()) / twipsPerPixel);
        const int bottom = int(line.baseline / twipsPerPixel);
        int ink = 0;
        for (int y = qMax(top, 0); y <= bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qRed(image.pixel(x, y)) < 128;
        QVERIFY2(ink > 50, qPrintable(line.text));
    }
}

// Task 5's last letter straddles the right edge: its left part is drawn.
void TestTaskPages::cutCharacterIsDrawnUpToTheEdge()
{
    TaskPage page(5);
    const QImage image = Grab(page);
    // The last column, 392, covers twips 5880 to 5895, inside the cut letter's cell of 5778 to
    // 5920.
    const int lastColumn = image.width() - 1;
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        ink += !IsBackground(image.pixel(lastColumn, y));
    QVERIFY(ink > 0);

    // The counterpart to the check above: were something other than text drawn along the right
    // edge, such as a frame, page 5 would pass by mistake and this page would fail.
    TaskPage six(6); // a page whose text ends well before the edge
    const QImage clear = Grab(six);
    for (int y = 0; y < clear.height(); ++y)
        QVERIFY(IsBackground(clear.pixel(clear.width() - 1, y)));
}

// Widgets need the application object that this main creates. The include after it brings in the
// meta-object code, needed here because the Q_OBJECT class is declared in a source file and not in
// a header.
QTEST_MAIN(TestTaskPages)
#include "tst_taskpages.moc"
