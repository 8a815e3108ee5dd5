#include "session/TableSession.h"

#include <QTimer>

#include "engine/Engine.h"
#include "table/ScriptPlayer.h"

namespace kelvane {

TableSession::TableSession(QObject* parent)
    : QObject(parent), state_(std::make_unique<GameState>()), engine_(std::make_unique<Engine>(*state_))
{
}

TableSession::~TableSession() = default;

GameState& TableSession::state() { return *state_; }

const GameState& TableSession::state() const { return *state_; }

Phase TableSession::phase() const { return engine_->phase(); }

bool TableSession::waitingForDecision() const { return engine_->WaitingForHuman(); }

void TableSession::AttachPlayer(ScriptPlayer* player)
{
    if (player_ != nullptr) {
        player_->disconnect(this);
    }
    player_ = player;
    if (player_ != nullptr) {
        connect(player_, &ScriptPlayer::drained, this, &TableSession::OnShown);
    }
}

void TableSession::PlayScript()
{
    if (player_ != nullptr) {
        player_->Feed();
    }
}

void TableSession::OnShown()
{
    emit shown();
    if (engine_->phase() != Phase::RoundOver) {
        return;
    }
    emit roundEnded();
    // Settings changed while the round waited take effect now, before the
    // next round is dealt.
    if (ApplyPending()) {
        PlayScript();
    }
    // The next round starts from the event loop, so that a table of
    // computer seats keeps the window responsive between rounds.
    if (!continuePending_) {
        continuePending_ = true;
        QTimer::singleShot(0, this, &TableSession::Continue);
    }
}

void TableSession::Continue()
{
    continuePending_ = false;
    if (engine_->phase() != Phase::RoundOver || (player_ != nullptr && !player_->idle())) {
        return;
    }
    ApplyPending();
    const auto& seats = state_->settings.seatType;
    const bool anyone = seats[1] != SeatKind::None || seats[2] != SeatKind::None || seats[3] != SeatKind::None;
    if (!anyone) {
        return; // an empty table has nothing to play
    }
    engine_->Continue();
    emit roundStarted();
    PlayScript();
}

bool TableSession::Bet(int wager)
{
    emit betComing(wager);
    const bool accepted = engine_->ConfirmBet(wager);
    emit decisionTaken(accepted);
    PlayScript();
    return accepted;
}

bool TableSession::AnswerInsurance(bool take)
{
    const bool accepted = engine_->AnswerInsurance(take);
    PlayScript();
    return accepted;
}

bool TableSession::ActionAllowed(Action action) const { return engine_->ActionAllowed(action); }

bool TableSession::Act(Action action)
{
    if (!engine_->ActionAllowed(action)) {
        return false;
    }
    emit actionComing(action);
    const bool accepted = engine_->Act(action);
    emit decisionTaken(accepted);
    if (accepted) {
        PlayScript();
    }
    return accepted;
}

bool TableSession::PlayOn()
{
    const bool accepted = engine_->PlayOn();
    PlayScript();
    return accepted;
}

void TableSession::ToggleCount() { engine_->ToggleCount(); }

void TableSession::ShowRecommendation(bool betDialogShown)
{
    engine_->ShowRecommendation(betDialogShown);
    PlayScript();
}

void TableSession::UpdateCaption()
{
    engine_->UpdateCaption();
    PlayScript();
}

TableSettings TableSession::settingsToEdit() const
{
    if (pending_) {
        return *pending_;
    }
    return {state_->settings, state_->strategy, state_->trainerOptions, state_->deviations};
}

void TableSession::ApplySettings(const TableSettings& edited)
{
    if (waitingForDecision()) {
        // Nothing the round plays or judges by changes under a round that
        // waits for a decision; what the table only shows changes at once.
        pending_ = edited;
        const TableSettings before = {state_->settings, state_->strategy, state_->trainerOptions, state_->deviations};
        TakeDisplayOptions(edited.trainerOptions, state_->trainerOptions);
        if (state_->trainerOptions != before.trainerOptions) {
            emit settingsApplied(before);
        }
        return;
    }
    ApplyNow(edited);
    PlayScript();
}

void TableSession::SetShowAdvisor(bool shown)
{
    state_->trainerOptions.showAdvisor = shown;
    if (pending_) {
        pending_->trainerOptions.showAdvisor = shown;
    }
}

bool TableSession::ApplyPending()
{
    if (!pending_) {
        return false;
    }
    const TableSettings edited = std::move(*pending_);
    ApplyNow(edited);
    return true;
}

void TableSession::ApplyNow(const TableSettings& edited)
{
    pending_.reset();
    const TableSettings before = {state_->settings, state_->strategy, state_->trainerOptions, state_->deviations};
    state_->settings = edited.settings;
    state_->strategy = edited.strategy;
    state_->trainerOptions = edited.trainerOptions;
    state_->deviations = edited.deviations;
    if (before.settings.decks != edited.settings.decks) {
        engine_->UpdateCaption(); // the caption shows the new number of decks
    }
    emit settingsApplied(before);
}

void TableSession::StartGame() { ResetTable(Reset::NewGame, std::nullopt); }

void TableSession::ChangePlayers(const TableSettings& edited) { ResetTable(Reset::NewPlayers, edited); }

void TableSession::TakeOverForDrill() { ResetTable(Reset::Drill, std::nullopt); }

void TableSession::ResetTable(Reset reason, const std::optional<TableSettings>& players)
{
    // Whatever the old round still had to show is dropped; the new script
    // starts from the table as the engine last left it. A round that waits
    // (or is still being shown) ends through the engine's abandon path.
    if (player_ != nullptr) {
        player_->Clear();
    }
    engine_->presenter().DropScript();
    const TableScreen base = engine_->presenter().screen();
    emit resetting(reason);
    // No round waits any longer: settings edited meanwhile are taken now.
    if (players) {
        ApplyNow(*players);
    } else {
        ApplyPending();
    }
    switch (reason) {
    case Reset::NewGame:
        engine_->NewGame();
        break;
    case Reset::NewPlayers:
        engine_->ChangePlayers();
        break;
    case Reset::Drill:
        engine_->AbandonRound();
        break;
    }
    continuePending_ = false;
    emit reset(reason, base);
    if (reason == Reset::NewGame) {
        engine_->Continue();
        emit roundStarted();
    }
    if (reason != Reset::Drill) {
        PlayScript(); // the drill plays its own script once its window is up
    }
}

} // namespace kelvane
