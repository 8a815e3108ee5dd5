#pragma once

#include <QDialog>

#include <vector>

#include "stats/TwipsScale.h"

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace kelvane {

struct GameState;

// What the two statistics windows share: a form of rows and columns in the
// desktop's font, with grey bands behind some rows and vertical rules between
// the columns, three player buttons, OK, and a chart pane beside the form
// that the user shows or hides.
// The windows are modeless: they read the game state only when a player
// button is clicked, so a game running beside them goes on at its own pace
// and keeps the keyboard.
class StatsWindow : public QDialog {
    Q_OBJECT

  public:
    // Centres the window on its parent and shows it without taking the focus.
    void Open();

    // The player whose figures are shown, 0 before a button is clicked.
    int player() const { return player_; }
    QAbstractButton* playerButton(int player) const;
    QPushButton* okButton() const { return ok_; }
    QPushButton* chartButton() const { return chartButton_; }
    QWidget* chartPane() const { return chart_; }
    void SetChartShown(bool shown);

  signals:
    // OK was clicked: the window has closed and is being discarded.
    void dismissed();

  protected:
    // Where OK and the chart's button go: at the right of the player
    // buttons' row, or in a row of their own below the form.
    enum class Buttons { BesidePlayers, BelowForm };
    StatsWindow(const GameState& state, int chartTwips, Buttons buttons, QWidget* parent);

    // Fills the window with the figures of `player` (1..3).
    virtual void ShowPlayer(int player) = 0;

    enum class Kind { Heading, RowLabel, Value };
    // A label in the form's grid; `indent` in average characters.
    QLabel* AddLabel(const QString& text, int row, int column, Kind kind, Qt::Alignment align, int indent = 0);
    // A grey band behind a row of the form, outlined or not.
    void AddBand(int row, bool outlined);
    // A vertical rule left of `column`, from the top of `firstRow` to the
    // bottom of `lastRow`.
    void AddRule(int column, int firstRow, int lastRow);
    // The chart pane, beside the form; hidden at first.
    void SetChart(QWidget* chart);

    void paintEvent(QPaintEvent* event) override;
    // A window that grows (the chart pane opened) stays on its screen.
    void resizeEvent(QResizeEvent* event) override;

    const GameState& gs_;
    TwipsScale tw_;

  private:
    struct Band {
        int row;
        bool outlined;
    };
    struct Rule {
        int column;
        int firstRow;
        int lastRow;
    };
    // The form's cells from `first` to `last`, the gaps between them included.
    QRect Cells(int firstRow, int firstColumn, int lastRow, int lastColumn) const;

    int chartWidth_;
    QGridLayout* grid_ = nullptr;
    QHBoxLayout* row_ = nullptr;
    int player_ = 0;
    std::vector<Band> bands_;
    std::vector<Rule> rules_;
    QButtonGroup* players_;
    QPushButton* ok_;
    QPushButton* chartButton_;
    QWidget* chart_ = nullptr;
};

} // namespace kelvane
