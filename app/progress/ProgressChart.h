#pragma once

#include <QString>
#include <QWidget>

#include "progress/ProgressTexts.h"

namespace kelvane {

// A chart of the progress history: one value per period (session or day)
// along the bottom, as lines with a dot per value or as groups of bars, with
// a legend beside the title. A period without a value leaves a gap.
class ProgressChart : public QWidget {
    Q_OBJECT

  public:
    enum class Style { Lines, Bars };

    // `unit` follows the values on the axis ("%", "s"); a percent chart runs
    // from 0 to 100 whatever its values.
    ProgressChart(Style style, QString unit, bool percent, double scale, QWidget* parent = nullptr);

    // Shows the plot under the title; `note` stands in the middle when the
    // plot has no value.
    void Show(const QString& title, const ProgressPlot& plot, const QString& note);

    const QString& title() const { return title_; }
    const ProgressPlot& plot() const { return plot_; }
    // The note shown instead of the plot, empty when the plot is drawn.
    QString shownNote() const { return plot_.empty() ? note_ : QString(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Style style_;
    QString unit_;
    bool percent_;
    double scale_;
    QString title_;
    QString note_;
    ProgressPlot plot_;
};

} // namespace kelvane
