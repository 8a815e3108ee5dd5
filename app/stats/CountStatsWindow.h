#pragma once

#include <array>

#include "state/Statistics.h"
#include "stats/StatsWindow.h"

class QLabel;

namespace kelvane {

class CountResultChart;

// Count Statistics: one player's hands, dollars wagered and won and the
// result in percent by the running count at the start of their round, with
// the player's totals; beside them the result of each count range as bars.
class CountStatsWindow : public StatsWindow {
    Q_OBJECT

  public:
    // The columns of a row.
    enum Column { kHands, kWagered, kWon, kPercent, kColumns };

    explicit CountStatsWindow(const GameState& state, QWidget* parent = nullptr);

    QLabel* cell(int bucket, int column) const { return cells_[bucket][column]; }
    QLabel* total(int column) const { return totals_[column]; }
    CountResultChart* chart() const { return chart_; }

  protected:
    void ShowPlayer(int player) override;

  private:
    std::array<std::array<QLabel*, kColumns>, kCountBuckets> cells_{};
    std::array<QLabel*, kColumns> totals_{};
    CountResultChart* chart_;
};

} // namespace kelvane
