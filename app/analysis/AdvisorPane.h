#pragma once

#include <QDockWidget>

#include <array>

class QLabel;

namespace kelvane {

class DecisionAnalyst;

// Beside the table: for the human hand whose turn it is, the value of each
// action the rules allow for the shoe the player can know, the play table's
// advice and the best action (marked when the two differ), and the price of
// the last error. It only shows what the analyst has worked out.
class AdvisorPane : public QDockWidget {
    Q_OBJECT

  public:
    explicit AdvisorPane(const DecisionAnalyst& analyst, QWidget* parent = nullptr);

    QLabel* handLabel() const { return hand_; }
    // The value shown for 'H', 'S', 'D' or 'P'.
    QLabel* valueLabel(char letter) const;
    QLabel* adviceLabel() const { return advice_; }
    QLabel* bestLabel() const { return best_; }
    QLabel* lastErrorLabel() const { return lastError_; }
    QLabel* costsLabel() const { return costs_; }

    // Shows the analyst's state as it is now.
    void Update();

  private:
    const DecisionAnalyst& analyst_;
    QLabel* hand_;
    QLabel* shoe_;
    std::array<QLabel*, 5> names_{};
    std::array<QLabel*, 5> values_{};
    QLabel* advice_;
    QLabel* best_;
    QLabel* lastError_;
    QLabel* costs_;
};

// "Hit", "Stand", "Double", "Split" for the letters 'H', 'S', 'D', 'P'.
QString ActionName(char letter);
// A value in bets with its sign and three decimals ("+0.184", "-0.541").
QString FormatBets(double value);

} // namespace kelvane
