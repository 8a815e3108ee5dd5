#pragma once

#include <string>
#include <vector>

#include "table/TableLayout.h"
#include "table/TableScreen.h"
#include "text/Messages.h"

namespace kelvane {

// A part of the table as a screen reader tells it: a short name ("Dealer",
// "Seat 2") and what a person sees there, in sentences.
struct TableRegion {
    Text name;
    std::vector<Text> description;
    Rect rect; // in table pixels
    bool operator==(const TableRegion&) const = default;
};

// "Ace of Spades", "10 of Hearts", "a face-down card" for a card picture.
Text CardWords(int picture);

// A region's description in English: "Ace of Spades, a face-down card."
std::string EnglishDescription(const TableRegion& region);

// The regions of the table, always the same six in the same order: the
// dealer, seats 1 to 3 (cards and total of each hand, bets, payout,
// bankroll), the result label, and the count and messages (the count only
// when it is shown). Built from what the table shows, nothing else.
std::vector<TableRegion> DescribeTable(const TableScreen& screen, bool showCount);

} // namespace kelvane
