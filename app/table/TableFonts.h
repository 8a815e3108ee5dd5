#pragma once

#include <QFont>
#include <QStringList>

#include <cmath>

namespace kelvane {

// The table's fonts are given in points at 96 dots per inch; the table is
// drawn in logical pixels, so they are sized in pixels (9.75 pt = 13 px)
// and scaled with the table. Arial, or a sans font of the same width.
inline QFont TableFont(double points, bool bold, double scale = 1.0)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale))));
    font.setBold(bold);
    return font;
}

} // namespace kelvane
