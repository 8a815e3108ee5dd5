#pragma once

#include <array>

#include "stats/StatsWindow.h"

class QLabel;

namespace kelvane {

class BankrollChart;

// Hand Statistics: one player's settled hands by outcome, as numbers and as
// shares of the player's hands, and beside them a chart of the player's
// bankroll hand by hand.
class HandStatsWindow : public StatsWindow {
    Q_OBJECT

  public:
    explicit HandStatsWindow(const GameState& state, QWidget* parent = nullptr);

    QLabel* number(int outcome) const { return numbers_[outcome]; }
    QLabel* percent(int outcome) const { return percents_[outcome]; }
    // The hands surrendered, a row of the hands lost.
    QLabel* surrendered() const { return surrendered_; }
    QLabel* surrenderedPercent() const { return surrenderedPercent_; }
    QLabel* totalHands() const { return totalHands_; }
    QLabel* totalPercent() const { return totalPercent_; }
    BankrollChart* chart() const { return chart_; }

  protected:
    void ShowPlayer(int player) override;

  private:
    std::array<QLabel*, 8> numbers_{};
    std::array<QLabel*, 8> percents_{};
    QLabel* surrendered_;
    QLabel* surrenderedPercent_;
    QLabel* totalHands_;
    QLabel* totalPercent_;
    BankrollChart* chart_;
};

} // namespace kelvane
