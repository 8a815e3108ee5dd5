#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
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

// The colours a chart paints in, taken from its widget's palette: the card
// in the base colour, texts and axes in the text colour, the grid and the
// notes mixed between the two, so a dark theme gives a dark chart. The data
// colours are the same hues on both, lightened on a dark card.
struct Colours {
    QColor card;  // the card the chart sits on
    QColor frame; // its edge
    QColor ink;   // titles, labels, axes
    QColor grid;  // grid lines
    QColor faint; // notes, reference lines, what is left out
    QColor gain;
    QColor loss;
    QColor line;  // the main data line

    // A data colour made readable on the card.
    [[nodiscard]] QColor Readable(const QColor& colour) const;
};

Colours ColoursOf(const QPalette& palette);

// Paints the card the chart sits on and its title; answers the area left
// under the title.
QRectF PaintFrame(QPainter& painter, const QRectF& area, const QString& title, double scale,
                  const Colours& colours);
// A note in the middle of the area, for a chart with nothing to show.
void PaintNote(QPainter& painter, const QRectF& area, const QString& note, double scale, const Colours& colours);
QFont Font(double pixels, bool bold, double scale);

} // namespace chart

} // namespace kelvane
