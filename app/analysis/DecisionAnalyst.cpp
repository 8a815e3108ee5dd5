#include "analysis/DecisionAnalyst.h"

#include <QMetaObject>

#include "analysis/DealerHands.h"
#include "round/Turn.h"
#include "state/GameState.h"

namespace kelvane {

namespace {

struct AnalystAnswer {
    std::optional<ActionValues> values;
    Text error;
};

AnalystAnswer Analyze(const TableDecision& d)
{
    AnalystAnswer outcome;
    try {
        outcome.values = AnalyzeDecision(d.rules, d.hand, d.upCard, d.known);
    } catch (const AnalysisError& e) {
        outcome.error = e.text();
    }
    return outcome;
}

} // namespace

DecisionAnalyst::DecisionAnalyst(const GameState& state, QObject* parent)
    : QObject(parent), gs_(state), worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("decision analyst"));
    worker_->moveToThread(&thread_);
    thread_.start(QThread::LowPriority);
    // The dealer's sets of cards for every up card, built once, before the
    // first decision needs them.
    QMetaObject::invokeMethod(worker_, [] {
        for (int up = 2; up <= 11; ++up) {
            DealerHandsFor(up, false);
            DealerHandsFor(up, true);
        }
    });
}

DecisionAnalyst::~DecisionAnalyst()
{
    latest_->store(0);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void DecisionAnalyst::Refresh(bool awaitingHumanAction)
{
    std::optional<TableDecision> now;
    if (awaitingHumanAction && gs_.curSeat >= 1 && gs_.curSeat <= kSeats && gs_.settings.seatType[gs_.curSeat] == SeatKind::Human) {
        now = CurrentTableDecision(gs_);
    }
    if (now == decision_) {
        return;
    }
    decision_ = now;
    values_.reset();
    error_ = Text();
    counted_.reset();
    if (now) {
        counted_ = CountedPlayOf(gs_);
    }
    if (now) {
        Compute(*now);
    }
    emit changed();
}

void DecisionAnalyst::Compute(const TableDecision& decision)
{
    const quint64 request = latest_->fetch_add(1) + 1;
    auto latest = latest_;
    QMetaObject::invokeMethod(
        worker_,
        [this, decision, request, latest] {
            if (latest->load() != request) {
                return; // a newer decision came in meanwhile
            }
            AnalystAnswer outcome = Analyze(decision);
            QMetaObject::invokeMethod(
                this,
                [this, decision, request, latest, outcome = std::move(outcome)] {
                    if (latest->load() != request || decision_ != decision) {
                        return;
                    }
                    values_ = outcome.values;
                    error_ = outcome.error;
                    emit changed();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void DecisionAnalyst::BeforeAction(char letter)
{
    if (gs_.settings.recordErrors == 0) {
        return;
    }
    const std::optional<TableDecision> now = CurrentTableDecision(gs_);
    if (!now) {
        return;
    }
    std::optional<ActionValues> values;
    if (decision_ == now && values_) {
        values = values_;
    } else {
        // Not worked out yet (a very quick answer): work it out now.
        values = Analyze(*now).values;
    }
    if (!values) {
        return;
    }
    const std::optional<double> price = costs_.Record(*values, letter);
    if (price && *price > 0) {
        emit changed();
    }
}

void DecisionAnalyst::ClearCosts()
{
    costs_.Clear();
    emit changed();
}

} // namespace kelvane
