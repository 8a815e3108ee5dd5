#pragma once

#include <QPoint>
#include <QRect>

#include <cmath>

namespace kelvane {

// The drill windows are laid out in logical pixels of the design (15 twips
// each) and scaled with the table; places round to the nearest pixel.
inline int ScaledPx(double scale, int value) { return static_cast<int>(std::lround(value * scale)); }

inline QRect Scaled(double scale, int x, int y, int w, int h)
{
    return {ScaledPx(scale, x), ScaledPx(scale, y), ScaledPx(scale, w), ScaledPx(scale, h)};
}

inline QPoint Scaled(double scale, QPoint point) { return {ScaledPx(scale, point.x()), ScaledPx(scale, point.y())}; }

} // namespace kelvane
