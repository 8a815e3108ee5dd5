#include "simulation/BankrollFanChart.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "stats/ChartAxis.h"

namespace kelvane {

BankrollFanChart::BankrollFanChart(double scale, QWidget* parent) : QWidget(parent), scale_(scale)
{
    setMinimumSize(static_cast<int>(320 * scale), static_cast<int>(220 * scale));
    setAccessibleName(tr("Bankroll paths over the hours played"));
}

void BankrollFanChart::Show(std::vector<FanPoint> points, double unitDollars, long long trips)
{
    points_ = std::move(points);
    unitDollars_ = unitDollars;
    trips_ = trips;
    // What the chart shows, for screen readers.
    QString description;
    if (points_.size() >= 2) {
        const QLocale locale;
        const FanPoint& end = points_.back();
        description = tr("After %1 hours of %2 paths from $%3: median $%4, 5% of the paths below $%5, 95% below $%6")
                          .arg(locale.toString(end.hours, 'g', 6), locale.toString(trips_),
                               locale.toString(points_.front().median * unitDollars_, 'f', 0),
                               locale.toString(end.median * unitDollars_, 'f', 0),
                               locale.toString(end.low * unitDollars_, 'f', 0),
                               locale.toString(end.high * unitDollars_, 'f', 0));
    }
    setAccessibleDescription(description);
    update();
}

void BankrollFanChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const chart::Colours colours = chart::ColoursOf(palette());
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = scale_;
    const QString title = points_.size() < 2 ? tr("Bankroll over the hours played")
                                             : tr("Bankroll over %1 hours, %2 paths")
                                                   .arg(QLocale().toString(points_.back().hours, 'g', 4))
                                                   .arg(QLocale().toString(trips_));
    const QRectF area = chart::PaintFrame(painter, QRectF(rect()).adjusted(4 * s, 4 * s, -4 * s, -4 * s), title, s, colours);
    if (points_.size() < 2) {
        chart::PaintNote(painter, area,
                         tr("Run a simulation of more rounds than one trip to see the bankroll's paths"), s, colours);
        return;
    }
    double low = 0;
    double high = 0;
    for (const FanPoint& p : points_) {
        low = std::min(low, p.low * unitDollars_);
        high = std::max(high, p.high * unitDollars_);
    }
    const ChartAxis axis = ChartAxis::Covering(low, high, 5);
    const ChartAxis hours = ChartAxis::Covering(0, points_.back().hours, 6);
    const QRectF plot = area.adjusted(64 * s, 6 * s, -12 * s, -40 * s);
    auto x = [&](double h) { return plot.left() + h / hours.high * plot.width(); };
    auto y = [&](double dollars) { return axis.Map(dollars, plot.bottom(), plot.top()); };

    painter.setFont(chart::Font(10.5, false, s));
    const QLocale locale;
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
        painter.setPen(QPen(colours.grid, 1));
        painter.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
        painter.setPen(colours.ink);
        painter.drawText(QRectF(area.left(), y(v) - 8 * s, plot.left() - area.left() - 5 * s, 16 * s),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("$") + locale.toString(v, 'f', 0));
    }
    for (double h = 0; h <= hours.high + hours.step / 2; h += hours.step) {
        painter.setPen(QPen(colours.grid, 1));
        painter.drawLine(QPointF(x(h), plot.top()), QPointF(x(h), plot.bottom()));
        painter.setPen(colours.ink);
        painter.drawText(QRectF(x(h) - 30 * s, plot.bottom() + 3 * s, 60 * s, 13 * s), Qt::AlignCenter,
                         locale.toString(h, 'g', 6));
    }
    // The band from 5 % to 95 %.
    QPainterPath band;
    band.moveTo(x(points_.front().hours), y(points_.front().high * unitDollars_));
    for (const FanPoint& p : points_) {
        band.lineTo(x(p.hours), y(p.high * unitDollars_));
    }
    for (auto p = points_.rbegin(); p != points_.rend(); ++p) {
        band.lineTo(x(p->hours), y(p->low * unitDollars_));
    }
    band.closeSubpath();
    QColor fill = colours.line;
    fill.setAlpha(50);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(band);
    auto line = [&](auto value, const QPen& pen) {
        QPainterPath path;
        path.moveTo(x(points_.front().hours), y(value(points_.front()) * unitDollars_));
        for (const FanPoint& p : points_) {
            path.lineTo(x(p.hours), y(value(p) * unitDollars_));
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };
    QColor edge = colours.line;
    edge.setAlpha(140);
    line([](const FanPoint& p) { return p.high; }, QPen(edge, 1 * s));
    line([](const FanPoint& p) { return p.low; }, QPen(edge, 1 * s));
    line([](const FanPoint& p) { return p.median; }, QPen(colours.line, 2.2 * s));
    painter.setPen(QPen(colours.ink, 1, Qt::DashLine));
    const double start = y(points_.front().median * unitDollars_);
    painter.drawLine(QPointF(plot.left(), start), QPointF(plot.right(), start));
    painter.setPen(QPen(colours.loss, 1.2 * s));
    painter.drawLine(QPointF(plot.left(), y(0)), QPointF(plot.right(), y(0)));
    painter.setPen(QPen(colours.ink, 1));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    painter.setPen(colours.faint);
    painter.setFont(chart::Font(10, false, s));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 20 * s, plot.width(), 13 * s), Qt::AlignCenter,
                     tr("hours; line: median, band: 5% to 95% of the paths, a ruined path stays at $0"));
}

} // namespace kelvane
