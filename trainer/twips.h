// Places and sizes are kept in twips, as the window was drawn: 15 twips make
// one logical pixel at 96 DPI, and Qt scales pixels for high-DPI screens.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

constexpr int twipsPerPixel = 15;

// Where a window of the given outer size goes to stand in the middle of the
// screen: the differences are halved in twips as floats, so an odd
// difference leaves a half twip, which the pixel grid then rounds; a window
// larger than the screen gets a negative left or top, set as it is.
inline QPoint CentredTopLeft(const QRect &screen, const QSize &outer)
{
    const float top = (float(screen.height() * twipsPerPixel) - float(outer.height() * twipsPerPixel)) / 2;
    const float left = (float(screen.width() * twipsPerPixel) - float(outer.width() * twipsPerPixel)) / 2;
    return screen.topLeft() + QPoint(qRound(left / twipsPerPixel), qRound(top / twipsPerPixel));
}
