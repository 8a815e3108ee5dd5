#include "stats/ChartAxis.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "table/TableFonts.h"

namespace kelvane {

ChartAxis ChartAxis::Covering(double low, double high, int ticks)
{
    if (!(high > low)) {
        const double pad = std::max(1.0, std::fabs(low) * 0.1);
        low -= pad;
        high += pad;
    }
    const double rough = (high - low) / std::max(1, ticks);
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double step = magnitude;
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= rough) {
            break;
        }
    }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

namespace chart {

QFont Font(double pixels, bool bold, double scale)
{
    // TableFont takes points at 96 dpi: 0.75 point to the pixel.
    return TableFont(pixels * 0.75, bold, scale);
}

namespace {

// a and b mixed: share 0 is a, 1 is b.
QColor Mixed(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * share),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * share),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * share));
}

bool IsDark(const QColor& colour) { return colour.lightnessF() < 0.5; }

} // namespace

QColor Colours::Readable(const QColor& colour) const
{
    if (!IsDark(card)) {
        return colour;
    }
    // The same hue, light enough to stand out on a dark card.
    const QColor hsl = colour.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::max(hsl.lightnessF(), 0.68F));
}

Colours ColoursOf(const QPalette& palette)
{
    Colours colours;
    colours.card = palette.color(QPalette::Active, QPalette::Base);
    colours.ink = palette.color(QPalette::Active, QPalette::Text);
    colours.frame = Mixed(colours.card, colours.ink, 0.4);
    colours.grid = Mixed(colours.card, colours.ink, 0.15);
    colours.faint = Mixed(colours.card, colours.ink, 0.6);
    colours.gain = colours.Readable(QColor(0, 128, 64));
    colours.loss = colours.Readable(QColor(200, 32, 32));
    colours.line = colours.Readable(QColor(0, 70, 160));
    return colours;
}

QRectF PaintFrame(QPainter& painter, const QRectF& area, const QString& title, double scale, const Colours& colours)
{
    painter.setPen(QPen(colours.frame, 1));
    painter.setBrush(colours.card);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 4 * scale, 4 * scale);
    painter.setPen(colours.ink);
    painter.setFont(Font(13, true, scale));
    const QRectF titleArea(area.left() + 8 * scale, area.top() + 6 * scale, area.width() - 16 * scale, 20 * scale);
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter, title);
    return area.adjusted(0, 28 * scale, 0, 0);
}

void PaintNote(QPainter& painter, const QRectF& area, const QString& note, double scale, const Colours& colours)
{
    painter.setPen(colours.faint);
    painter.setFont(Font(12, false, scale));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, note);
}

} // namespace chart

} // namespace kelvane
