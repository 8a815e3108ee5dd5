#pragma once

#include "state/Deviations.h"
#include "state/Settings.h"
#include "state/StrategyTables.h"
#include "state/TrainerOptions.h"

namespace kelvane {

// What the settings dialogs and the strategy editor change: the house rules
// and players, the strategy tables, the trainer's options and the
// strategy's deviations. A dialog edits a copy and hands it back whole; the
// table takes it between rounds.
struct TableSettings {
    Settings settings;
    StrategyTables strategy;
    TrainerOptions trainerOptions;
    Deviations deviations;

    bool operator==(const TableSettings&) const = default;
};

// The options that change only what the table shows, not how a round is
// played or judged: hand totals, the true count in the caption (with its
// resolution and rounding) and the advisor. They may be taken at once, even
// while a round waits for a decision.
inline void TakeDisplayOptions(const TrainerOptions& from, TrainerOptions& into)
{
    into.showHandTotals = from.showHandTotals;
    into.showTrueCount = from.showTrueCount;
    into.trueCountResolution = from.trueCountResolution;
    into.trueCountRounding = from.trueCountRounding;
    into.showAdvisor = from.showAdvisor;
}

} // namespace kelvane
