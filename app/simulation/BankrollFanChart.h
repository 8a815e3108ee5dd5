#pragma once

#include <QWidget>

#include <vector>

#include "BankrollFan.h"

namespace kelvane {

// The fan of bankroll paths over the hours of a trip: the band from the
// 5 % to the 95 % point of the paths and their median, in dollars, with the
// starting bankroll and the ruin line.
class BankrollFanChart : public QWidget {
    Q_OBJECT

  public:
    explicit BankrollFanChart(double scale, QWidget* parent = nullptr);

    // Points in units; unitDollars turns them into dollars. trips: how many
    // paths the fan is made of.
    void Show(std::vector<FanPoint> points, double unitDollars, long long trips);
    const std::vector<FanPoint>& points() const { return points_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double scale_;
    std::vector<FanPoint> points_;
    double unitDollars_ = 1;
    long long trips_ = 0;
};

} // namespace kelvane
