#pragma once

#include <QDialog>

#include "stats/TwipsScale.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kelvane {

class ErrorRateChart;
struct ErrorCosts;
struct GameState;

// Betting/Playing Errors: the error counts since the game started, their share
// of the current seat's hands, and the error log, oldest entry first. Beside
// them, on request, the errors per 100 hands as a chart, and, when the table's
// decisions are priced, what the playing errors cost in bets. The window reads
// the game state once, when it is made; what the user types into the log is
// not kept.
class ErrorsWindow : public QDialog {
    Q_OBJECT

  public:
    explicit ErrorsWindow(const GameState& state, const ErrorCosts* costs = nullptr, QWidget* parent = nullptr);

    QLabel* bettingTotal() const { return bettingTotal_; }
    QLabel* playingTotal() const { return playingTotal_; }
    QLabel* bettingPercent() const { return bettingPercent_; }
    QLabel* playingPercent() const { return playingPercent_; }
    QLabel* costInBets() const { return costInBets_; }
    QPlainTextEdit* log() const { return log_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* chartButton() const { return chartButton_; }
    ErrorRateChart* chart() const { return chart_; }
    void SetChartShown(bool shown);

  protected:
    // A window that grows (the chart pane opened) stays on its screen.
    void resizeEvent(QResizeEvent* event) override;

  private:
    TwipsScale tw_;
    QLabel* bettingTotal_;
    QLabel* playingTotal_;
    QLabel* bettingPercent_;
    QLabel* playingPercent_;
    QLabel* costInBets_;
    QPlainTextEdit* log_;
    QPushButton* ok_;
    QPushButton* chartButton_;
    ErrorRateChart* chart_;
};

} // namespace kelvane
