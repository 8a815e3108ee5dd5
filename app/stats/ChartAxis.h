#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace kelvane {

// A value axis with round steps ("nice numbers"), for the statistics charts.
struct ChartAxis {
    double low = 0;
    double high = 1;
    double step = 1;

    // An axis that covers low..high in about `ticks` round steps.
    static ChartAxis Covering(double low, double high, int ticks);
    // Where a value lies between `bottom` (low) and `top` (high) pixels.
    double Map(double value, double bottom, double top) const
    {
        return bottom - (value - low) / (high - low) * (bottom - top);
    }
};

// The charts' shared look.
namespace chart {

inline QColor Ink()
{
    return {40, 40, 40};
}
inline QColor Grid()
{
    return {218, 218, 218};
}
inline QColor Gain()
{
    return {0, 128, 64};
}
inline QColor Loss()
{
    return {200, 32, 32};
}
inline QColor Line()
{
    return {0, 70, 160};
}

// Paints the white card the chart sits on and its title; answers the area
// left under the title.
QRectF PaintFrame(QPainter& painter, const QRectF& area, const QString& title, double scale);
// A note in the middle of the area, for a chart with nothing to show.
void PaintNote(QPainter& painter, const QRectF& area, const QString& note, double scale);
QFont Font(double pixels, bool bold, double scale);

} // namespace chart

} // namespace kelvane
