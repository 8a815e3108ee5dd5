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

QRectF PaintFrame(QPainter& painter, const QRectF& area, const QString& title, double scale)
{
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 4 * scale, 4 * scale);
    painter.setPen(Ink());
    painter.setFont(Font(13, true, scale));
    const QRectF titleArea(area.left() + 8 * scale, area.top() + 6 * scale, area.width() - 16 * scale, 20 * scale);
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter, title);
    return area.adjusted(0, 28 * scale, 0, 0);
}

void PaintNote(QPainter& painter, const QRectF& area, const QString& note, double scale)
{
    painter.setPen(QColor(110, 110, 110));
    painter.setFont(Font(12, false, scale));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, note);
}

} // namespace chart

} // namespace kelvane
