// The window icon and the picture as the program finds them in its resources, and the
// Windows icon file that the program file carries, which must show the same icon.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <vector>

namespace {

// What the blocks of a GIF file say about its palette and transparency; walking the
// blocks also proves the file well formed up to its trailer.
struct GifBlocks
{
    bool wellFormed = false;
    QByteArray version;
    int width = 0;
    int height = 0;
    int globalColours = 0; // entries of the global colour table, 0 when there is none
    int images = 0;
    int localTables = 0;
    int transparentImages = 0;
    int transparentIndex = -1;
};

GifBlocks ReadGifBlocks(const QByteArray &gif)
{
    GifBlocks blocks;
    const auto byte = [&gif](qsizetype at) { return at < gif.size() ? quint8(gif[at]) : -1; };
    const auto skipSubBlocks = [&](qsizetype at) {
        while (at < gif.size() && byte(at) != 0)
            at += 1 + byte(at);
        return at + 1;
    };
    if (gif.size() < 13)
        return blocks;
    blocks.version = gif.left(6);
    blocks.width = byte(6) | byte(7) << 8;
    blocks.height = byte(8) | byte(9) << 8;
    qsizetype at = 13;
    if (byte(10) & 0x80) {
        blocks.globalColours = 2 << (byte(10) & 7);
        at += 3 * blocks.globalColours;
    }
    bool transparencyPending = false;
    int pendingIndex = -1;
    while (at < gif.size()) {
        const int kind = byte(at);
        if (kind == 0x3B) {
            blocks.wellFormed = true;
            return blocks;
        }
        if (kind == 0x21 && byte(at + 1) == 0xF9 && byte(at + 2) == 4) {
            transparencyPending = byte(at + 3) & 1;
            pendingIndex = byte(at + 6);
            at = skipSubBlocks(at + 2);
        } else if (kind == 0x21) {
            at = skipSubBlocks(at + 2);
        } else if (kind == 0x2C) {
            ++blocks.images;
            const int flags = byte(at + 9);
            at += 10;
            if (flags & 0x80) {
                ++blocks.localTables;
                at += 3 * (2 << (flags & 7));
            }
            at = skipSubBlocks(at + 1); // past the LZW code size and the image data
            if (transparencyPending) {
                ++blocks.transparentImages;
                blocks.transparentIndex = pendingIndex;
            }
            transparencyPending = false;
        } else {
            return blocks;
        }
    }
    return blocks;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSet<QRgb> Colours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowIcon();
    void windowsIconShowsTheSameIcon();
    void pictureFile();
    void pictureTransparency();
};

void TestImages::windowIcon()
{
    const QImage icon(QStringLiteral(":/images/expr.png"));
    QVERIFY2(!icon.isNull(), "the icon is missing from the resources");
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(!icon.hasAlphaChannel());
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 16);

    const QSet<QRgb> colours = Colours(icon);
    QVERIFY(colours.size() <= 16);
    for (QRgb c : colours)
        QCOMPARE(qAlpha(c), 255);
    // A palette written in the wrong byte order would turn these into other colours.
    for (QRgb c : {qRgb(255, 255, 0), qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(192, 192, 192),
                   qRgb(255, 0, 0), qRgb(128, 0, 128)})
        QVERIFY2(colours.contains(c), qPrintable(QColor(c).name()));
    QCOMPARE(icon.pixel(31, 0), qRgb(255, 0, 0));
}

void TestImages::windowsIconShowsTheSameIcon()
{
    QVERIFY(QImageReader::supportedImageFormats().contains("ico"));
    QImageReader reader(QStringLiteral(EXPR_IMAGES_DIR "/expr.ico"));
    QCOMPARE(reader.imageCount(), 1);
    const QImage ico = reader.read();
    QVERIFY2(!ico.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(ico.size(), QSize(32, 32));

    const QImage png(QStringLiteral(":/images/expr.png"));
    QCOMPARE(ico.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
}

void TestImages::pictureFile()
{
    const GifBlocks gif = ReadGifBlocks(ReadAll(QStringLiteral(":/images/monkey.gif")));
    QVERIFY2(gif.wellFormed, "the picture is missing or cut short");
    QCOMPARE(gif.version, QByteArray("GIF89a")); // transparency needs the 89a extension
    QCOMPARE(gif.width, 110);
    QCOMPARE(gif.height, 85);
    QCOMPARE(gif.globalColours, 256);
    QCOMPARE(gif.images, 1);
    QCOMPARE(gif.localTables, 0);
    QCOMPARE(gif.transparentImages, 1);
    QVERIFY(gif.transparentIndex >= 0 && gif.transparentIndex < 256);
}

void TestImages::pictureTransparency()
{
    const QImage picture(QStringLiteral(":/images/monkey.gif"));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(110, 85));
    QVERIFY(picture.hasAlphaChannel());

    const int w = picture.width();
    const int h = picture.height();
    const auto clear = [&picture](int x, int y) { return qAlpha(picture.pixel(x, y)) == 0; };
    QSet<QRgb> opaque;
    int transparent = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb c = picture.pixel(x, y);
            QVERIFY2(qAlpha(c) == 0 || qAlpha(c) == 255, "a pixel is neither clear nor solid");
            if (clear(x, y))
                ++transparent;
            else
                opaque.insert(c);
        }
    }
    QVERIFY(opaque.size() <= 255); // one of the 256 entries is the transparent one
    QVERIFY(opaque.size() > 16);   // shaded, not a flat drawing

    // The clear pixels are the background around the monkey: all of them are reached from
    // the picture's edge, so no hole in the monkey lets the box's colour through.
    std::vector<bool> seen(size_t(w * h), false);
    std::vector<QPoint> todo;
    for (int x = 0; x < w; ++x)
        todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, h - 1)});
    for (int y = 0; y < h; ++y)
        todo.insert(todo.end(), {QPoint(0, y), QPoint(w - 1, y)});
    int reached = 0;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h || seen[size_t(p.y() * w + p.x())]
            || !clear(p.x(), p.y()))
            continue;
        seen[size_t(p.y() * w + p.x())] = true;
        ++reached;
        todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    QCOMPARE(reached, transparent);
    QVERIFY(clear(0, 0) && clear(w - 1, 0) && clear(0, h - 1) && clear(w - 1, h - 1));
    QVERIFY(!clear(w / 2, h / 2));
    QVERIFY2(transparent > w * h / 5 && transparent < w * h * 4 / 5, "no monkey, or no background");
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
