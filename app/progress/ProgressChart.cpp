#include "progress/ProgressChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "stats/ChartAxis.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

QColor SeriesColour(std::size_t index, const chart::Colours& colours)
{
    const std::array<QColor, 6> series{colours.line, colours.Readable(QColor(230, 120, 0)), colours.gain,
                                       colours.Readable(QColor(150, 60, 170)), colours.loss, colours.faint};
    return series[index % series.size()];
}

QString AxisText(double value, const QString& unit)
{
    const bool whole = std::fabs(value - std::round(value)) < 1e-9;
    return QString::number(value, 'f', whole ? 0 : 1) + unit;
}

} // namespace

ProgressChart::ProgressChart(Style style, QString unit, bool percent, double scale, QWidget* parent)
    : QWidget(parent), style_(style), unit_(std::move(unit)), percent_(percent), scale_(scale)
{
}

void ProgressChart::Show(const QString& title, const ProgressPlot& plot, const QString& note)
{
    title_ = title;
    plot_ = plot;
    note_ = note;
    update();
}

QSize ProgressChart::sizeHint() const
{
    return QSize(430, 210) * scale_;
}

QSize ProgressChart::minimumSizeHint() const
{
    return QSize(300, 160) * scale_;
}

void ProgressChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const chart::Colours colours = chart::ColoursOf(palette());
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = scale_;
    const QRectF frame = chart::PaintFrame(painter, QRectF(rect()).adjusted(3 * s, 3 * s, -3 * s, -3 * s), title_, s, colours);

    if (plot_.empty() || plot_.labels.empty()) {
        chart::PaintNote(painter, frame, note_, s, colours);
        return;
    }
    // The legend, right-aligned in the title's row, or in a row of its own
    // under the title when the two do not fit side by side.
    painter.setFont(chart::Font(10.5, false, s));
    const QFontMetricsF metrics(painter.font());
    double legendWidth = 0;
    for (const PlotLine& line : plot_.lines) {
        legendWidth += 13 * s + metrics.horizontalAdvance(Translated(line.name)) + 9 * s;
    }
    const double titleWidth = QFontMetricsF(chart::Font(13, true, s)).horizontalAdvance(title_);
    const bool ownRow = 8 * s + titleWidth + 16 * s + legendWidth > frame.width() - 10 * s;
    QRectF area = frame;
    double legendTop = frame.top() - 24 * s;
    if (ownRow) {
        legendTop = frame.top() - 4 * s;
        area.setTop(frame.top() + 14 * s);
    }
    double right = area.right() - 10 * s;
    for (std::size_t i = plot_.lines.size(); i-- > 0;) {
        const QString name = Translated(plot_.lines[i].name);
        const double width = metrics.horizontalAdvance(name);
        const QRectF text(right - width, legendTop, width, 16 * s);
        painter.setPen(colours.ink);
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, name);
        painter.setPen(Qt::NoPen);
        painter.setBrush(SeriesColour(i, colours));
        painter.drawRoundedRect(QRectF(text.left() - 13 * s, text.center().y() - 4.5 * s, 9 * s, 9 * s), 2 * s, 2 * s);
        right = text.left() - 22 * s;
    }
    double high = 0;
    for (const PlotLine& line : plot_.lines) {
        for (const auto& value : line.values) {
            high = std::max(high, value.value_or(0.0));
        }
    }
    const ChartAxis axis = percent_ ? ChartAxis{0, 100, 20} : ChartAxis::Covering(0, std::max(high, 1.0), 4);
    const QRectF plot = area.adjusted(44 * s, 8 * s, -12 * s, -24 * s);
    auto y = [&](double value) { return axis.Map(value, plot.bottom(), plot.top()); };

    painter.setFont(chart::Font(10, false, s));
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
        const double at = y(v);
        painter.setPen(QPen(colours.grid, 1));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        painter.setPen(colours.ink);
        painter.drawText(QRectF(area.left(), at - 8 * s, plot.left() - area.left() - 5 * s, 16 * s),
                         Qt::AlignRight | Qt::AlignVCenter, AxisText(v, unit_));
    }

    // One slot per period; labels are thinned out so that they never touch.
    const auto periods = static_cast<int>(plot_.labels.size());
    const double slot = plot.width() / periods;
    auto centre = [&](int i) { return plot.left() + slot * (i + 0.5); };
    const QFontMetricsF labelMetrics(painter.font());
    double labelWidth = 0;
    for (const Text& label : plot_.labels) {
        labelWidth = std::max(labelWidth, labelMetrics.horizontalAdvance(Translated(label)));
    }
    const int every = std::max(1, static_cast<int>(std::ceil((labelWidth + 8 * s) / slot)));
    painter.setPen(colours.ink);
    for (int i = periods - 1; i >= 0; i -= every) { // the newest period always has its label
        painter.drawText(QRectF(centre(i) - slot * every / 2, plot.bottom() + 4 * s, slot * every, 14 * s),
                         Qt::AlignCenter, Translated(plot_.labels[static_cast<std::size_t>(i)]));
    }
    painter.setPen(QPen(colours.ink, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    const std::size_t lines = plot_.lines.size();
    if (style_ == Style::Bars) {
        const double group = slot * 0.7;
        const double bar = group / static_cast<double>(std::max<std::size_t>(1, lines));
        for (std::size_t l = 0; l < lines; ++l) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(SeriesColour(l, colours));
            const auto& values = plot_.lines[l].values;
            for (int i = 0; i < periods && i < static_cast<int>(values.size()); ++i) {
                if (const auto value = values[static_cast<std::size_t>(i)]) {
                    const double top = y(*value);
                    const double left = centre(i) - group / 2 + bar * static_cast<double>(l);
                    painter.drawRect(QRectF(left, top, bar * 0.9, std::max(plot.bottom() - top, 1.0 * s)));
                }
            }
        }
        return;
    }
    for (std::size_t l = 0; l < lines; ++l) {
        const QColor colour = SeriesColour(l, colours);
        const auto& values = plot_.lines[l].values;
        QPainterPath path;
        bool open = false;
        for (int i = 0; i < periods && i < static_cast<int>(values.size()); ++i) {
            const auto value = values[static_cast<std::size_t>(i)];
            if (!value) {
                open = false; // a gap
                continue;
            }
            const QPointF at(centre(i), y(*value));
            if (open) {
                path.lineTo(at);
            } else {
                path.moveTo(at);
                open = true;
            }
        }
        painter.setPen(QPen(colour, 2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (int i = 0; i < periods && i < static_cast<int>(values.size()); ++i) {
            if (const auto value = values[static_cast<std::size_t>(i)]) {
                painter.drawEllipse(QPointF(centre(i), y(*value)), 3 * s, 3 * s);
            }
        }
    }
}

} // namespace kelvane
