#include "simulation/TrueCountChart.h"

#include <QLocale>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "stats/ChartAxis.h"

namespace kelvane {

TrueCountChart::TrueCountChart(double scale, QWidget* parent) : QWidget(parent), scale_(scale)
{
    setMinimumSize(static_cast<int>(320 * scale), static_cast<int>(220 * scale));
    setAccessibleName(tr("Expected value and frequency by true count"));
}

void TrueCountChart::Show(std::vector<TrueCountPoint> points)
{
    points_ = std::move(points);
    // What the chart shows, for screen readers.
    QStringList rows;
    const QLocale locale;
    for (const TrueCountPoint& p : points_) {
        if (p.played) {
            rows << tr("true count %1: %2% plus or minus %3%, %4% of the rounds")
                        .arg(p.label, locale.toString(p.evPct, 'f', 2), locale.toString(p.stderrPct, 'f', 2),
                             locale.toString(p.sharePct, 'f', 1));
        }
    }
    setAccessibleDescription(rows.join(QStringLiteral("; ")));
    update();
}

void TrueCountChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const chart::Colours colours = chart::ColoursOf(palette());
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = scale_;
    const QRectF area = chart::PaintFrame(painter, QRectF(rect()).adjusted(4 * s, 4 * s, -4 * s, -4 * s),
                                          tr("Expected value by true count"), s, colours);
    const bool any = std::any_of(points_.begin(), points_.end(), [](const TrueCountPoint& p) { return p.played; });
    if (!any) {
        chart::PaintNote(painter, area, tr("Run a simulation to see its figures by true count"), s, colours);
        return;
    }
    double low = 0;
    double high = 0;
    double mostShare = 0;
    for (const TrueCountPoint& p : points_) {
        if (p.played) {
            // A count seen a few times has an error bar of no use: the axis
            // follows the values, and longer bars are cut at its ends.
            low = std::min(low, p.evPct - std::min(p.stderrPct, 5.0));
            high = std::max(high, p.evPct + std::min(p.stderrPct, 5.0));
        }
        mostShare = std::max(mostShare, p.sharePct);
    }
    const ChartAxis axis = ChartAxis::Covering(low, high, 5);
    // The value plot above, the frequency strip below, the labels under both.
    const QRectF inner = area.adjusted(48 * s, 6 * s, -10 * s, -36 * s);
    const QRectF plot(inner.left(), inner.top(), inner.width(), inner.height() * 0.68);
    const QRectF strip(inner.left(), plot.bottom() + 8 * s, inner.width(), inner.bottom() - plot.bottom() - 8 * s);
    auto y = [&](double v) { return std::clamp(axis.Map(v, plot.bottom(), plot.top()), plot.top(), plot.bottom()); };

    painter.setFont(chart::Font(10.5, false, s));
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
        const double at = y(v);
        painter.setPen(QPen(colours.grid, 1));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        painter.setPen(colours.ink);
        painter.drawText(QRectF(area.left(), at - 8 * s, plot.left() - area.left() - 5 * s, 16 * s),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v) + QStringLiteral("%"));
    }
    painter.setPen(QPen(colours.ink, 1));
    painter.drawLine(QPointF(plot.left(), y(0)), QPointF(plot.right(), y(0)));
    painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), strip.bottom()));

    const int n = static_cast<int>(points_.size());
    const double slot = inner.width() / std::max(1, n);
    const ChartAxis shares = ChartAxis::Covering(0, std::max(mostShare, 1.0), 2);
    auto shareY = [&](double v) { return shares.Map(v, strip.bottom(), strip.top()); };
    painter.setPen(colours.faint);
    painter.drawText(QRectF(plot.left() + 4 * s, strip.top(), plot.width() / 2, 14 * s), Qt::AlignLeft | Qt::AlignTop,
                     tr("share of the rounds, up to %1%").arg(shares.high));
    for (int i = 0; i < n; ++i) {
        const TrueCountPoint& p = points_[static_cast<std::size_t>(i)];
        const double centre = inner.left() + slot * (i + 0.5);
        // How often: a grey bar in the strip.
        if (p.sharePct > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.faint);
            const double top = shareY(p.sharePct);
            painter.drawRect(QRectF(centre - slot * 0.3, top, slot * 0.6, std::max(strip.bottom() - top, 1.0 * s)));
        }
        if (p.played) {
            const QColor colour = p.evPct >= 0 ? colours.gain : colours.loss;
            painter.setPen(QPen(colour, 1.4 * s));
            const double top = y(p.evPct + p.stderrPct);
            const double bottom = y(p.evPct - p.stderrPct);
            painter.drawLine(QPointF(centre, top), QPointF(centre, bottom));
            painter.drawLine(QPointF(centre - slot * 0.2, top), QPointF(centre + slot * 0.2, top));
            painter.drawLine(QPointF(centre - slot * 0.2, bottom), QPointF(centre + slot * 0.2, bottom));
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(centre, y(p.evPct)), 2.6 * s, 2.6 * s);
        }
        // Every other label when they would not fit.
        if (slot >= 26 * s || i % 2 == 0 || i == n - 1) {
            painter.setPen(colours.ink);
            painter.setFont(chart::Font(9.5, false, s));
            painter.drawText(QRectF(centre - slot, strip.bottom() + 3 * s, 2 * slot, 13 * s), Qt::AlignCenter, p.label);
        }
    }
    painter.setPen(colours.faint);
    painter.setFont(chart::Font(10, false, s));
    painter.drawText(QRectF(plot.left(), strip.bottom() + 18 * s, plot.width(), 13 * s), Qt::AlignCenter,
                     tr("won per unit bet, bars one standard error; grey: share of the rounds"));
}

} // namespace kelvane
