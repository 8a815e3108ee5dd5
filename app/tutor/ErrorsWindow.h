#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include "stats/TwipsScale.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kelvane {

class ErrorRateChart;
struct ErrorCosts;
struct GameState;

// Betting/Playing Errors: the error counts since the game started (betting,
// basic-strategy and index errors apart), their share of the current seat's
// hands, and the error log, oldest entry first, shown whole or by one kind
// of error. Beside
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
    QLabel* indexTotal() const { return indexTotal_; }
    QLabel* indexPercent() const { return indexPercent_; }
    // Which lines the log shows: all, or one kind of error.
    QComboBox* kindFilter() const { return kindFilter_; }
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
    QLabel* indexTotal_;
    QLabel* indexPercent_;
    QLabel* costInBets_;
    QComboBox* kindFilter_;
    // The log's lines, translated, with the kind of error each tells.
    QList<QPair<int, QString>> lines_;
    void ShowLines();
    QPlainTextEdit* log_;
    QPushButton* ok_;
    QPushButton* chartButton_;
    ErrorRateChart* chart_;
};

} // namespace kelvane
