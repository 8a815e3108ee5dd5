#include "tutor/ErrorRateChart.h"

#include <QPainter>

#include <algorithm>

#include "stats/ChartAxis.h"

namespace kelvane {

ErrorRateChart::ErrorRateChart(double scale, QWidget* parent) : QWidget(parent), scale_(scale) {}

void ErrorRateChart::Show(const ErrorRates& rates)
{
    rates_ = rates;
    update();
}

void ErrorRateChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const chart::Colours colours = chart::ColoursOf(palette());
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = scale_;
    const QRectF area = chart::PaintFrame(painter, QRectF(rect()).adjusted(4 * s, 4 * s, -4 * s, -4 * s),
                                          tr("Errors per 100 hands"), s, colours);
    if (rates_.hands == 0) {
        chart::PaintNote(painter, area, tr("No hand of a human player yet"), s, colours);
        return;
    }
    const ChartAxis axis = ChartAxis::Covering(0, std::max({rates_.betting, rates_.playing, rates_.index, 10.0}), 5);
    const QRectF plot = area.adjusted(40 * s, 18 * s, -14 * s, -44 * s);
    auto y = [&](double value) { return axis.Map(value, plot.bottom(), plot.top()); };

    painter.setFont(chart::Font(11, false, s));
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
        const double at = y(v);
        painter.setPen(QPen(colours.grid, 1));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        painter.setPen(colours.ink);
        painter.drawText(QRectF(area.left(), at - 8 * s, plot.left() - area.left() - 5 * s, 16 * s),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    const struct {
        QString name;
        double value;
        QColor colour;
    } bars[] = {{tr("Betting"), rates_.betting, colours.Readable(QColor(214, 120, 0))},
                {tr("Playing"), rates_.playing, colours.loss},
                {tr("Index"), rates_.index, colours.Readable(QColor(150, 60, 170))}};
    constexpr int kBars = 3;
    const double slot = plot.width() / kBars;
    for (int i = 0; i < kBars; ++i) {
        const double centre = plot.left() + slot * (i + 0.5);
        const double top = y(bars[i].value);
        const QRectF shape(centre - slot * 0.3, top, slot * 0.6, std::max(plot.bottom() - top, 1.5 * s));
        painter.setPen(Qt::NoPen);
        painter.setBrush(bars[i].colour);
        painter.drawRect(shape);
        painter.setPen(colours.ink);
        painter.setFont(chart::Font(12, true, s));
        painter.drawText(QRectF(centre - slot / 2, shape.top() - 17 * s, slot, 15 * s), Qt::AlignCenter,
                         QString::number(bars[i].value, 'f', 1));
        painter.setFont(chart::Font(11, false, s));
        painter.drawText(QRectF(centre - slot / 2, plot.bottom() + 4 * s, slot, 14 * s), Qt::AlignCenter, bars[i].name);
    }
    painter.setPen(QPen(colours.ink, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.setPen(colours.faint);
    painter.setFont(chart::Font(10.5, false, s));
    painter.drawText(QRectF(area.left(), plot.bottom() + 22 * s, area.width(), 14 * s), Qt::AlignCenter,
                     tr("over %n hand(s) of the human players", nullptr, static_cast<int>(rates_.hands)));
}

} // namespace kelvane
