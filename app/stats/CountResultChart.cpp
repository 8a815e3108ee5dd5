#include "stats/CountResultChart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "stats/ChartAxis.h"

namespace kelvane {

namespace {

// The range's upper end, as the chart writes it under its bar: "<=- 8" is
// "-8", ">  +10" is ">+10".
QString ShortLabel(const std::string& label)
{
    QString text = QString::fromStdString(label).remove(QLatin1Char(' '));
    if (text.startsWith(QStringLiteral("<="))) {
        text.remove(0, 2);
    }
    return text;
}

} // namespace

CountResultChart::CountResultChart(double scale, QWidget* parent) : QWidget(parent), scale_(scale) {}

void CountResultChart::Show(int player, const std::array<CountBar, kCountBuckets>& bars)
{
    player_ = player;
    bars_ = bars;
    update();
}

void CountResultChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const chart::Colours colours = chart::ColoursOf(palette());
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = scale_;
    const QString title = player_ == 0 ? tr("Result by count") : tr("Result by count, Player %1").arg(player_);
    const QRectF area = chart::PaintFrame(painter, QRectF(rect()).adjusted(4 * s, 4 * s, -4 * s, -4 * s), title, s, colours);
    if (player_ == 0) {
        chart::PaintNote(painter, area, tr("Click a player button"), s, colours);
        return;
    }
    bool anyHands = false;
    double low = 0;
    double high = 0;
    for (const CountBar& bar : bars_) {
        anyHands = anyHands || bar.hands > 0;
        low = std::min(low, bar.percent);
        high = std::max(high, bar.percent);
    }
    if (!anyHands) {
        chart::PaintNote(painter, area, tr("No hand of this player has been settled yet"), s, colours);
        return;
    }
    if (high - low < 10) {
        high = std::max(high, low + 10);
    }
    // Room for the percent written beyond the end of the longest bars.
    const double span = high - low;
    low -= low < 0 ? span * 0.12 : 0;
    high += high > 0 ? span * 0.12 : 0;
    const ChartAxis axis = ChartAxis::Covering(low, high, 6);
    // Room for a percent over (or under) the tallest bars, and two rows of
    // text under the chart: the ranges and their hands.
    const QRectF plot = area.adjusted(46 * s, 16 * s, -10 * s, -58 * s);
    auto y = [&](double percent) { return axis.Map(percent, plot.bottom(), plot.top()); };

    painter.setFont(chart::Font(11, false, s));
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
        const double at = y(v);
        painter.setPen(QPen(colours.grid, 1));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        painter.setPen(colours.ink);
        painter.drawText(QRectF(area.left(), at - 8 * s, plot.left() - area.left() - 5 * s, 16 * s),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v) + QStringLiteral("%"));
    }
    const double zero = y(0);
    const double slot = plot.width() / kCountBuckets;
    const double barWidth = slot * 0.64;
    for (int b = 0; b < kCountBuckets; ++b) {
        const CountBar& bar = bars_[b];
        const double centre = plot.left() + slot * (b + 0.5);
        if (bar.hands > 0) {
            const double top = y(bar.percent);
            const bool gain = bar.percent >= 0;
            const QRectF shape(centre - barWidth / 2, std::min(top, zero), barWidth,
                               std::max(std::fabs(zero - top), 1.5 * s));
            painter.setPen(Qt::NoPen);
            painter.setBrush(gain ? colours.gain : colours.loss);
            painter.drawRect(shape);
            painter.setPen(gain ? colours.gain : colours.loss);
            painter.setFont(chart::Font(9.5, true, s));
            const QRectF note = gain ? QRectF(centre - slot / 2, shape.top() - 13 * s, slot, 12 * s)
                                     : QRectF(centre - slot / 2, shape.bottom() + 1 * s, slot, 12 * s);
            painter.drawText(note, Qt::AlignCenter, QString::fromStdString(bar.percentText));
        }
        painter.setPen(colours.ink);
        painter.setFont(chart::Font(9.5, false, s));
        painter.drawText(QRectF(centre - slot / 2, plot.bottom() + 10 * s, slot, 13 * s), Qt::AlignCenter,
                         ShortLabel(bar.label));
        painter.setFont(chart::Font(9.5, true, s));
        painter.drawText(QRectF(centre - slot / 2, plot.bottom() + 24 * s, slot, 13 * s), Qt::AlignCenter,
                         QString::number(bar.hands));
    }
    painter.setPen(QPen(colours.ink, 1));
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.setFont(chart::Font(10, false, s));
    painter.drawText(QRectF(area.left(), plot.bottom() + 10 * s, plot.left() - area.left() - 4 * s, 13 * s),
                     Qt::AlignRight | Qt::AlignVCenter, tr("count to"));
    painter.drawText(QRectF(area.left(), plot.bottom() + 24 * s, plot.left() - area.left() - 4 * s, 13 * s),
                     Qt::AlignRight | Qt::AlignVCenter, tr("hands"));
    painter.setPen(colours.faint);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 40 * s, plot.width(), 13 * s), Qt::AlignCenter,
                     tr("dollars won per 100 dollars wagered, by the count at the start of the round"));
}

} // namespace kelvane
