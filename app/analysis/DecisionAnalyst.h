#pragma once

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analysis/Analyzer.h"
#include "analysis/TableDecision.h"
#include "rules/CountPlay.h"

namespace kelvane {

struct GameState;

// Works out the values of the human seat's decision whenever the table has
// shown a new one, on a thread of its own so the table never waits for it,
// and prices every action a human takes against the best action for the
// shoe the player can know. The engine knows nothing of it: the window tells
// it when the table stops at a decision and when an action is taken.
class DecisionAnalyst : public QObject {
    Q_OBJECT

  public:
    explicit DecisionAnalyst(const GameState& state, QObject* parent = nullptr);
    ~DecisionAnalyst() override;

    // The table has shown everything the engine did: a human seat's decision
    // (if the engine waits for one) is looked at afresh.
    void Refresh(bool awaitingHumanAction);
    // A human action is about to be handed to the engine; with the tutor's
    // error log on, an action other than the best is priced and summed.
    void BeforeAction(char letter);
    // A new game: the summed prices start again.
    void ClearCosts();

    // What the advisor shows.
    const std::optional<TableDecision>& decision() const { return decision_; }
    const std::optional<ActionValues>& values() const { return values_; }
    // The right play at the count the table shows (CountedPlayOf): an index
    // play's, a basic surrender entry's or the play table's; 0 without a
    // decision.
    char chartAdvice() const { return counted_ ? counted_->action : 0; }
    const std::optional<CountedPlay>& countedPlay() const { return counted_; }
    bool computing() const { return decision_.has_value() && !values_ && error_.empty(); }
    const Text& error() const { return error_; }
    const ErrorCosts& costs() const { return costs_; }
    const GameState& state() const { return gs_; }

  signals:
    // The decision, its values or the costs changed.
    void changed();

  private:
    void Compute(const TableDecision& decision);

    const GameState& gs_;
    std::optional<TableDecision> decision_;
    std::optional<ActionValues> values_;
    std::optional<CountedPlay> counted_;
    Text error_;
    ErrorCosts costs_;
    // Only the newest request's answer is taken.
    std::shared_ptr<std::atomic<quint64>> latest_ = std::make_shared<std::atomic<quint64>>(0);
    QThread thread_;
    QObject* worker_;
};

} // namespace kelvane
