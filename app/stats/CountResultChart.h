#pragma once

#include <QWidget>

#include <array>

#include "stats/StatsText.h"

namespace kelvane {

// The result per count range as bars: dollars won per dollar wagered in
// percent, gains and losses in two colours, with the range's label and its
// number of hands under each bar.
class CountResultChart : public QWidget {
    Q_OBJECT

  public:
    explicit CountResultChart(double scale, QWidget* parent = nullptr);

    void Show(int player, const std::array<CountBar, kCountBuckets>& bars);

    int player() const { return player_; }
    const std::array<CountBar, kCountBuckets>& bars() const { return bars_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double scale_;
    int player_ = 0;
    std::array<CountBar, kCountBuckets> bars_{};
};

} // namespace kelvane
