#pragma once

#include <QFont>
#include <QFontInfo>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace kelvane {

// The drill windows are laid out in logical pixels of the design (15 twips
// each) and scaled with the table; places round to the nearest pixel.
inline int ScaledPx(double scale, int value) { return static_cast<int>(std::lround(value * scale)); }

inline QRect Scaled(double scale, int x, int y, int w, int h)
{
    return {ScaledPx(scale, x), ScaledPx(scale, y), ScaledPx(scale, w), ScaledPx(scale, h)};
}

// The drill windows' text: the desktop's font, but never smaller than the
// design's `points` (at 96 dots per inch, against a text size of 9.75) at the
// table's scale, so that the text grows with a larger desktop font and with
// the table alike.
inline QFont DrillFont(const QFont& desktop, double scale, bool bold, double points = 9.75)
{
    QFont font = desktop;
    const int design = static_cast<int>(std::lround(points * 96.0 / 72.0 * scale));
    const int desktopPixels = static_cast<int>(std::lround(QFontInfo(desktop).pixelSize() * points / 9.75));
    if (desktopPixels < design || points != 9.75) {
        font.setPixelSize(std::max(design, desktopPixels));
    }
    font.setBold(bold);
    return font;
}

inline QPoint Scaled(double scale, QPoint point) { return {ScaledPx(scale, point.x()), ScaledPx(scale, point.y())}; }

} // namespace kelvane
