#include "progress/ProgressRecorder.h"

#include <chrono>

#include "analysis/DecisionAnalyst.h"
#include "engine/Engine.h"
#include "progress/ProgressWriter.h"
#include "progress/RoundRecording.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

ProgressRecorder::ProgressRecorder(const Engine& engine, const DecisionAnalyst& analyst, QObject* parent)
    : QObject(parent), engine_(engine), analyst_(analyst)
{
    connect(&analyst_, &DecisionAnalyst::changed, this, &ProgressRecorder::OnAnalystChanged);
}

ProgressRecorder::~ProgressRecorder()
{
    // The round in progress is lost; the session ends with the program.
    if (writer_ && sessionOpen_) {
        writer_->EndSession(NowMs());
    }
}

void ProgressRecorder::Open(const std::filesystem::path& folder)
{
    writer_.reset();
    if (folder.empty()) {
        return;
    }
    // Told on the writer's thread; the writer is joined in this object's
    // destructor before its QObject part goes, so the queued call never
    // outlives it.
    writer_ = std::make_unique<ProgressWriter>(folder, [this](const Text& text) {
        QMetaObject::invokeMethod(
            this, [this, text] { emit notice(Translated(text)); }, Qt::QueuedConnection);
    });
}

void ProgressRecorder::BeginSession()
{
    DropRound();
    if (!writer_) {
        return;
    }
    const GameState& gs = engine_.state();
    writer_->BeginSession(SessionRecord{NowMs(), RulesSummary(gs.settings, gs.trainerOptions.surrender, gs.trainerOptions.blackjackPays), gs.settings.strategyFileName});
    sessionOpen_ = true;
}

bool ProgressRecorder::HumanSeatToMove() const
{
    const GameState& gs = engine_.state();
    return gs.gameMode == GameMode::Game && gs.curSeat >= 1 && gs.curSeat <= kSeats &&
           gs.settings.seatType[gs.curSeat] == SeatKind::Human;
}

void ProgressRecorder::BeforeBet(int64_t wager)
{
    pendingBet_.reset();
    pendingDecision_.reset();
    if (!writer_ || engine_.phase() != Phase::AwaitBet || !HumanSeatToMove()) {
        return;
    }
    // Decisions come after every bet of a round: a bet after them belongs to
    // a new round, and the old one was never finished.
    if (!round_.decisions.empty()) {
        DropRound();
    }
    pendingBet_ = BetAt(engine_.state(), engine_.state().curSeat, wager);
}

void ProgressRecorder::BeforeAction(char letter)
{
    pendingBet_.reset();
    pendingDecision_.reset();
    if (!writer_ || engine_.phase() != Phase::AwaitAction || !HumanSeatToMove()) {
        return;
    }
    std::optional<DecisionRecord> decision =
        DecisionAt(engine_.state(), engine_.PlayRow(), engine_.PlayAdvice(), letter);
    if (!decision) {
        return;
    }
    // Judged as the tutor judges it: by the count.
    JudgeDecision(engine_.state(), letter, *decision);
    // The analyst's values of this very decision, when it has them; else
    // the price it may work out as the action is handed over.
    const std::optional<TableDecision> now = CurrentTableDecision(engine_.state());
    if (now && analyst_.decision() == now && analyst_.values()) {
        decision->costInBets = PriceOfAction(*analyst_.values(), letter);
    }
    errorsBefore_ = analyst_.costs().errors;
    pendingDecision_ = std::move(decision);
}

void ProgressRecorder::OnAnalystChanged()
{
    // The analyst priced the action about to be handed over as an error.
    if (pendingDecision_ && !pendingDecision_->costInBets && analyst_.costs().errors > errorsBefore_ &&
        analyst_.costs().lastPrice) {
        pendingDecision_->costInBets = *analyst_.costs().lastPrice;
    }
}

void ProgressRecorder::AfterEngineCall(bool accepted)
{
    if (accepted && pendingBet_) {
        round_.bets.push_back(*pendingBet_);
    }
    if (accepted && pendingDecision_) {
        round_.decisions.push_back(std::move(*pendingDecision_));
    }
    pendingBet_.reset();
    pendingDecision_.reset();
}

void ProgressRecorder::RoundOver()
{
    if (engine_.phase() != Phase::RoundOver || (round_.bets.empty() && round_.decisions.empty())) {
        return;
    }
    round_.endedAt = NowMs();
    round_.hands = HumanHandsOfRound(engine_.state());
    if (writer_) {
        writer_->Post(std::move(round_));
    }
    round_ = RoundRecord{};
}

void ProgressRecorder::DropRound()
{
    round_ = RoundRecord{};
    pendingBet_.reset();
    pendingDecision_.reset();
}

} // namespace kelvane
