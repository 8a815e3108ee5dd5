#pragma once

#include <optional>
#include <span>

#include "rules/Deviation.h"
#include "rules/HandRules.h"
#include "rules/TableRules.h"

namespace kelvane {

// What the house rules let a hand do besides hit and stand.
struct AllowedActions {
    bool doubleDown = false;
    bool split = false;
    bool surrender = false;
};

constexpr AllowedActions AllowedActionsFor(const TurnHand& hand, const PlayRules& rules, SurrenderRule surrender)
{
    return AllowedActions{DoubleAllowed(hand, rules), SplitAllowed(hand, rules), SurrenderAllowed(hand, surrender)};
}

// Which rule gave a play.
enum class PlaySource : uint8_t {
    PlayTable,      // the play table's advice
    SurrenderEntry, // a hand basic strategy surrenders
    Deviation,      // an index play
};

struct CountedPlay {
    char action = 'H'; // 'H', 'S', 'D', 'P' or 'R'
    PlaySource source = PlaySource::PlayTable;
    int entry = -1; // the deviation's or surrender entry's place in its list; -1 for the play table

    bool operator==(const CountedPlay&) const = default;
};

// The right play for a hand at a count. row: the play-table row the hand is
// played from (PlayTableRow, or the total's row for a pair the rules do not
// let split); tableAdvice: the play table's advice for it. count: the count
// the deviations are compared with (ComparedCount).
//
// Surrender comes first, when allowed: if the deviations hold surrender
// plays for the hand and up card, the first that holds surrenders and none
// holding means no surrender (the index takes the cell); without one, a
// surrender entry for the hand surrenders. Then the first other deviation
// for the hand whose condition holds and whose action the rules allow: one
// whose action the rules forbid (a double on three cards, a split past the
// last hand) is passed over, so the play table's advice stands. Else the
// play table's advice.
CountedPlay CountedAction(int row, int upCard, int count, char tableAdvice, std::span<const Deviation> deviations,
                          std::span<const SurrenderEntry> surrenders, const AllowedActions& allowed);

// Whether to take insurance (or even money, which is insurance on a
// blackjack) at the count: at or above the insurance index; never without
// one.
constexpr bool TakeInsurance(std::optional<int> insuranceIndex, int count)
{
    return insuranceIndex.has_value() && count >= *insuranceIndex;
}

} // namespace kelvane
