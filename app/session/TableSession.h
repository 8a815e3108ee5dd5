#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

#include "rules/Action.h"
#include "settings/TableSettings.h"

namespace kelvane {

template <bool kScripted> class BasicEngine;
using Engine = BasicEngine<true>;
enum class Phase : uint8_t;
class ScriptPlayer;
struct GameState;
struct TableScreen;

// The game at the table, without a window: it owns the game state and the
// engine that runs on it, plays the rounds and hands what the engine emits to
// the script player that shows it. The human seats' answers (bet, insurance,
// actions) each have one way in. Settings edited in a dialog are taken
// between rounds: while a round waits for a decision they are kept and take
// effect when that round ends, before the next one starts (only what the
// table merely shows, TakeDisplayOptions, changes at once). Start Game, new
// players and a drill taking the table over reset it along one path. What
// happens is told through signals; the window, the progress recorder and
// the decision analyst listen.
class TableSession : public QObject {
    Q_OBJECT

public:
    // Why the table starts afresh.
    enum class Reset {
        NewGame,    // Start Game: new bankrolls, statistics and shoe; the first round is dealt
        NewPlayers, // the Players dialog's OK: the game goes on under the new players
        Drill,      // a drill takes the table over
    };
    Q_ENUM(Reset)

    explicit TableSession(QObject* parent = nullptr);
    ~TableSession() override;

    GameState& state();
    const GameState& state() const;
    Engine& engine() { return *engine_; }
    const Engine& engine() const { return *engine_; }
    Phase phase() const;
    // A human seat's bet, insurance answer or action is awaited.
    bool waitingForDecision() const;

    // Where the engine's script is shown; its drained() tells the session
    // that the table has caught up.
    void AttachPlayer(ScriptPlayer* player);
    // Hands what the engine has emitted since the last call to the player.
    void PlayScript();

    // The rounds.
    // Plays the next round once the last one has been shown (a table with no
    // one seated plays nothing).
    void Continue();
    bool Bet(int wager);
    bool AnswerInsurance(bool take);
    // Hands an action to the engine; false when it is not allowed now.
    bool Act(Action action);
    bool ActionAllowed(Action action) const;
    // Early surrender declined: the hand plays on after the dealer's look.
    bool PlayOn();
    void ToggleCount();
    void ShowRecommendation(bool betDialogShown);
    // The caption as the table will show it next, from the settings in force.
    void UpdateCaption();

    // Settings. What a dialog is to start from: the settings waiting for the
    // round to end when there are any, else those in force.
    TableSettings settingsToEdit() const;
    // Takes a dialog's settings: at once between rounds, else when the round
    // waiting for a decision ends.
    void ApplySettings(const TableSettings& edited);
    bool settingsPending() const { return pending_.has_value(); }
    // The advisor pane shown or hidden: a preference of the window, kept at
    // once (and in settings waiting to be taken).
    void SetShowAdvisor(bool shown);

    // Resets. Start Game; new players (the dialog's settings are taken with
    // them); a drill takes the table over (the drill gives it back itself
    // through the engine when it ends).
    void StartGame();
    void ChangePlayers(const TableSettings& edited);
    void TakeOverForDrill();

signals:
    // Before a human bet or action goes to the engine (what the seat sees is
    // still as it was), and once the engine was handed it.
    void betComing(int wager);
    void actionComing(Action action);
    void decisionTaken(bool accepted);
    // The table has shown everything the engine did; the engine waits in this phase.
    void shown();
    // A new round has been dealt up to its first decision (or played through).
    void roundStarted();
    // The table has shown the end of a round; a round that ends by a reset
    // is told by resetting() instead.
    void roundEnded();
    // Settings edited in a dialog are now in force (or, under a round that
    // waits, their display options).
    void settingsApplied(const kelvane::TableSettings& before);
    // A reset is about to drop whatever the round in progress still had to show.
    void resetting(kelvane::TableSession::Reset reason);
    // The engine has been reset; base is the table as the engine last left
    // it, from which the new script starts.
    void reset(kelvane::TableSession::Reset reason, const kelvane::TableScreen& base);

private:
    void OnShown();
    void ApplyNow(const TableSettings& edited);
    // Takes the settings kept for the end of the round; false when there were none.
    bool ApplyPending();
    void ResetTable(Reset reason, const std::optional<TableSettings>& players);

    std::unique_ptr<GameState> state_;
    std::unique_ptr<Engine> engine_;
    QPointer<ScriptPlayer> player_;
    std::optional<TableSettings> pending_;
    bool continuePending_ = false;
};

} // namespace kelvane
