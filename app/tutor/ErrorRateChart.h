#pragma once

#include <QWidget>

#include "stats/StatsText.h"

namespace kelvane {

// Betting, basic-strategy and index errors per 100 hands of the human seats
// so far, as three bars.
class ErrorRateChart : public QWidget {
    Q_OBJECT

  public:
    explicit ErrorRateChart(double scale, QWidget* parent = nullptr);

    void Show(const ErrorRates& rates);
    const ErrorRates& rates() const { return rates_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double scale_;
    ErrorRates rates_;
};

} // namespace kelvane
