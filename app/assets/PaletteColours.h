#pragma once

#include <QColor>
#include <QPalette>

namespace kelvane {

// The windows keep their design's blue headings and red errors, but in
// shades that read on the palette's own colours, light or dark.

// Blue headings: the palette's link colour, which every palette makes
// readable on its window colour.
inline QColor HeadingColour(const QPalette& palette) { return palette.color(QPalette::Link); }

// Red for errors on this background: pure red on a light one, light red on
// a dark one.
inline QColor ErrorColour(const QColor& background)
{
    return background.lightness() < 128 ? QColor(255, 128, 128) : QColor(Qt::red);
}

} // namespace kelvane
