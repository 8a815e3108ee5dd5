#pragma once

#include <QDialog>

#include <vector>

#include "stats/TwipsScale.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;

namespace kelvane {

struct GameState;

// What the two statistics windows share: a form laid out in twips with grey
// bands behind some rows and vertical rules between the columns, three player
// buttons, OK, and a chart pane beside the form that the user shows or hides.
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
    StatsWindow(const GameState& state, QSize formTwips, int chartTwips, QWidget* parent);

    // Fills the window with the figures of `player` (1..3).
    virtual void ShowPlayer(int player) = 0;

    enum class Kind { Heading, RowLabel, Value };
    QLabel* AddLabel(const QString& text, QRect twips, Kind kind, Qt::Alignment align);
    void AddBand(QRect twips, bool outlined);
    void AddRule(int left, int top, int bottom);
    void AddPlayerButtons(QPoint firstTwips, QSize sizeTwips, int stepTwips);
    void PlaceOk(QRect twips);
    void PlaceChartButton(QRect twips);
    // The chart pane, beside the form; hidden at first.
    void SetChart(QWidget* chart);

    void paintEvent(QPaintEvent* event) override;

    const GameState& gs_;
    TwipsScale tw_;

  private:
    struct Band {
        QRect twips;
        bool outlined;
    };
    struct Rule {
        int left;
        int top;
        int bottom;
    };

    QSize formSize_;
    int chartWidth_;
    int player_ = 0;
    std::vector<Band> bands_;
    std::vector<Rule> rules_;
    QButtonGroup* players_;
    QPushButton* ok_;
    QPushButton* chartButton_;
    QWidget* chart_ = nullptr;
};

} // namespace kelvane
