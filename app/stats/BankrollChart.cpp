#include "stats/BankrollChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "stats/ChartAxis.h"

namespace kelvane {

namespace {

QString Money(double amount)
{
    return QStringLiteral("$") + QString::number(amount, 'f', amount == std::floor(amount) ? 0 : 1);
}

} // namespace

BankrollChart::BankrollChart(double scale, QWidget* parent) : QWidget(parent), scale_(scale) {}

void BankrollChart::Show(int player, std::vector<BankrollHistory::Point> points)
{
    player_ = player;
    points_ = std::move(points);
    update();
}

void BankrollChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const chart::Colours colours = chart::ColoursOf(palette());
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = scale_;
    const QString title =
        player_ == 0 ? tr("Bankroll, hand by hand") : tr("Bankroll of Player %1, hand by hand").arg(player_);
    const QRectF area = chart::PaintFrame(painter, QRectF(rect()).adjusted(4 * s, 4 * s, -4 * s, -4 * s), title, s, colours);
    if (player_ == 0) {
        chart::PaintNote(painter, area, tr("Click a player button"), s, colours);
        return;
    }
    if (points_.size() < 2) {
        chart::PaintNote(painter, area, tr("No hand of this player has been settled yet"), s, colours);
        return;
    }

    const double start = points_.front().bankroll;
    double low = start;
    double high = start;
    for (const auto& point : points_) {
        low = std::min(low, point.bankroll);
        high = std::max(high, point.bankroll);
    }
    const ChartAxis money = ChartAxis::Covering(low, high, 5);
    const ChartAxis hands = ChartAxis::Covering(0, static_cast<double>(points_.back().hand), 5);
    const QRectF plot = area.adjusted(58 * s, 8 * s, -14 * s, -36 * s);
    auto x = [&](double hand) { return plot.left() + (hand - hands.low) / (hands.high - hands.low) * plot.width(); };
    auto y = [&](double amount) { return money.Map(amount, plot.bottom(), plot.top()); };

    // Grid and axes.
    painter.setFont(chart::Font(11, false, s));
    for (double v = money.low; v <= money.high + money.step / 2; v += money.step) {
        const double at = y(v);
        painter.setPen(QPen(colours.grid, 1));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        painter.setPen(colours.ink);
        painter.drawText(QRectF(area.left(), at - 8 * s, plot.left() - area.left() - 5 * s, 16 * s),
                         Qt::AlignRight | Qt::AlignVCenter, Money(v));
    }
    for (double h = hands.low; h <= hands.high + hands.step / 2; h += hands.step) {
        const double at = x(h);
        painter.setPen(QPen(colours.grid, 1));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(colours.ink);
        painter.drawText(QRectF(at - 30 * s, plot.bottom() + 3 * s, 60 * s, 14 * s), Qt::AlignCenter,
                         QString::number(static_cast<qint64>(h)));
    }
    painter.setPen(QPen(colours.ink, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QRectF(plot.left(), plot.bottom() + 17 * s, plot.width(), 14 * s), Qt::AlignCenter,
                     tr("Hands settled"));

    // The starting bankroll.
    painter.setPen(QPen(colours.faint, 1.2 * s, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), y(start)), QPointF(plot.right(), y(start)));

    // The bankroll.
    QPainterPath line;
    line.moveTo(x(static_cast<double>(points_.front().hand)), y(start));
    for (const auto& point : points_) {
        line.lineTo(x(static_cast<double>(point.hand)), y(point.bankroll));
    }
    painter.setPen(QPen(colours.line, 2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);

    // The newest bankroll, marked and written beside its point.
    const auto& last = points_.back();
    const QPointF end(x(static_cast<double>(last.hand)), y(last.bankroll));
    const QColor colour = last.bankroll >= start ? colours.gain : colours.loss;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(end, 3.5 * s, 3.5 * s);
    painter.setPen(colour);
    painter.setFont(chart::Font(12, true, s));
    const bool above = end.y() > plot.top() + 24 * s;
    const QRectF label(plot.right() - 120 * s, end.y() + (above ? -20 * s : 4 * s), 118 * s, 16 * s);
    painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, Money(last.bankroll));
}

} // namespace kelvane
