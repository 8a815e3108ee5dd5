#pragma once

#include <QPixmap>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

#include "drills/DrillWindow.h"
#include "drills/PlayingDrill.h"
#include "progress/ProgressRecords.h"

class QAction;
class QLabel;
class QPushButton;
class QWidget;

namespace kelvane {

class MainWindow;

// The playing drill's window over the lower part of the table. It deals a
// hand onto the table through the engine's script, waits for H, S, D or P
// (a state, not a loop: the window stays responsive), blinks its lamp three
// times green or red, scores, and deals the next hand.
class PlayingDrillWindow : public DrillWindow {
    Q_OBJECT

public:
    PlayingDrillWindow(Engine& engine, MainWindow& table);
    ~PlayingDrillWindow() override;

    const PlayingDrill& drill() const { return drill_; }
    QString message() const;
    QString houseText() const;
    QString playerText() const;
    // The lamp's colour (0xRRGGBB) and whether it is blinking.
    uint32_t lampRgb() const { return lampRgb_; }
    bool blinking() const { return blink_.isActive(); }
    // Blinks shown so far in the current verdict (each on and off counts one).
    int blinkPhases() const { return blinkPhase_; }
    // What was wrong with the deck file when it was read; empty when nothing.
    QString deckError() const { return deckError_; }
    // "3 situations due" while the hands come from My Mistakes, else empty.
    QString dueText() const;
    QAction* action(const QString& name) const;

    // The commands of the menus, buttons and keys.
    void StartDrill();
    // Deals this situation now (the Progress window's Drill This), then goes
    // on with the situations due.
    void DrillSituation(Situation situation);
    void Answer(char letter);

protected:
    void Leave() override;
    bool AnswerKey(int key) override;

private:
    void BuildMenus();
    void BuildControls(double scale);
    void LoadDeck();
    void ShowDeckError();
    void ChooseMistakes();
    // Reads the situations due from the progress history into the drill,
    // without waiting: then runs when they are there.
    void LoadDueHands(std::function<void()> then);
    void SetDue(const std::vector<Situation>& due);
    void ShowDue();
    void ShowNothingDue();
    void BeginDeal(const std::function<void()>& dealHand);
    void OnDealShown();
    void OnBlink();
    void EndVerdict();
    void SetLamp(uint32_t rgb);
    void ShowScores();
    void ShowKindSummary();
    int BlinkMs() const;

    Engine& engine_;
    MainWindow& table_;
    PlayingDrill drill_;
    QString deckError_;

    QTimer blink_;
    int blinkPhase_ = 0;
    uint32_t blinkRgb_ = 0;
    uint32_t lampRgb_ = 0;
    int deals_ = 0; // deals started; a shown deal answers only to its own
    int dueReads_ = 0; // reads of the situations due; only the latest counts
    bool historyKept_ = true;
    bool loadingDue_ = false;
    bool startWhenLoaded_ = false;
    std::optional<Situation> dealtNow_; // Drill This: not dealt again among those due

    QLabel* message_ = nullptr;
    QLabel* house_ = nullptr;
    QLabel* player_ = nullptr;
    QWidget* junk_ = nullptr;
    QLabel* lamp_ = nullptr;
    QWidget* play_ = nullptr;
    QPixmap lampBlack_;
    QPixmap lampRed_;
    QPixmap lampGreen_;
    QAction* fromDeck_ = nullptr;
    QAction* fromStrategy_ = nullptr;
    QAction* fromMistakes_ = nullptr;
    QLabel* due_ = nullptr;
};

} // namespace kelvane
