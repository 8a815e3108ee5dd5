#pragma once

#include "rules/TableRules.h"
#include "rules/TrueCount.h"

namespace kelvane {

// The trainer's own options, beyond those the settings file keeps. They live
// in a file of their own so that the settings file keeps its layout.
struct TrainerOptions {
    // A small total beside each hand while it is played.
    bool showHandTotals = true;
    // The true count in the caption after the running count, while the count
    // is shown; judged at the resolution and rounded as set here (the true
    // count drill asks for it the same way).
    bool showTrueCount = false;
    TrueCountResolution trueCountResolution = TrueCountResolution::HalfDeck;
    TrueCountRounding trueCountRounding = TrueCountRounding::Floor;
    // The advisor pane beside the table, as it was left.
    bool showAdvisor = false;
    // The table's computer seats play their play table within the house rules
    // (SeatPlay::KeepHouseRules) instead of as the table says.
    bool computerSeatsKeepHouseRules = false;
    // Two house rules beside those of the settings file (whose lines stay as
    // they are): surrender and the blackjack payout. A file without them
    // plays as before: no surrender, 3 to 2.
    SurrenderRule surrender = SurrenderRule::None;
    BlackjackPayout blackjackPays = BlackjackPayout::ThreeToTwo;

    bool operator==(const TrainerOptions&) const = default;
};

} // namespace kelvane
