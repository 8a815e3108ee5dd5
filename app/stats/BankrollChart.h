#pragma once

#include <QWidget>

#include <vector>

#include "state/BankrollHistory.h"

namespace kelvane {

// A seat's bankroll hand by hand since the game started, as a line over the
// hands with the starting bankroll as a dashed line.
class BankrollChart : public QWidget {
    Q_OBJECT

  public:
    explicit BankrollChart(double scale, QWidget* parent = nullptr);

    // Shows the history of `player`; before this the chart asks for a player.
    void Show(int player, std::vector<BankrollHistory::Point> points);

    int player() const { return player_; }
    const std::vector<BankrollHistory::Point>& points() const { return points_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double scale_;
    int player_ = 0;
    std::vector<BankrollHistory::Point> points_;
};

} // namespace kelvane
