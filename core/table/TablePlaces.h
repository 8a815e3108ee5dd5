#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/TableRules.h"
#include "state/Settings.h"
#include "table/TableLayout.h"
#include "table/TableScreen.h"
#include "text/Messages.h"

namespace kelvane {

// A rule printed on the felt, fitted into its box. The boxes lie where the
// layout never puts a card, label, chip, pointer or button.
struct FeltPrint {
    Message text;
    Rect box;
    bool large; // the main line, in the larger serif type
    bool operator==(const FeltPrint&) const = default;
};
// The boxes along the table's near edge, left to right: insurance, the
// blackjack payout (the main line), the dealer's rule.
inline constexpr Rect kFeltInsuranceBox{10, 459, 160, 16};
inline constexpr Rect kFeltPayoutBox{186, 456, 268, 22};
inline constexpr Rect kFeltDealerBox{470, 459, 160, 16};
// The rules the felt prints for these house rules and this blackjack payout;
// a rule the house does not play (insurance not offered) is not printed.
std::vector<FeltPrint> FeltPrints(const Settings& rules, BlackjackPayout payout);

// Every rectangle the layout can cover at some moment, on either screen
// layout: card slots, labels, the banner, chip spots, the pointer's places
// and glides, the tray, the peek device, the action bar, the balloon and
// the hand totals.
std::vector<Rect> TablePlaces();

// Where a hand's total stands: just above its top card, at the left, clear
// of the pointer that points at that card.
constexpr Rect HandTotalRect(Point topCard) { return {topCard.x, topCard.y - 15, 40, 13}; }
// The dealer's total, left of the dealer's first card.
constexpr Rect kDealerTotalRect{192, 4, 40, 14};

// A hand total to show: seat 0 is the dealer.
struct ShownTotal {
    int seat = 0;
    int hand = 0;
    std::string text;
    Rect rect;
    bool operator==(const ShownTotal&) const = default;
};

// The totals the table shows, computed from the cards it shows: one per
// player hand with cards, none for a hand with a card face down, the
// dealer's once the hole card is turned and until the dealer's label is
// shown. A player's total stands above the hand's top card at its left, or
// at its right when the left lies on another hand's card; a total that
// would cover a visible card index, another hand's card, a shown label, a
// chip or the discard tray is left out.
std::vector<ShownTotal> ShownHandTotals(const TableScreen& screen);

// Where the player's result label is shown: where the round put it, unless
// that lies on a card of another hand still on the table (a split hand
// taller than the one being paid); then moved right past those cards, or
// else up above them.
Point ShownPlayerLabelPlace(const TableScreen& screen);
inline Rect ShownPlayerLabelRect(const TableScreen& screen)
{
    const Point at = ShownPlayerLabelPlace(screen);
    return {at.x, at.y, kPlayerLabelWidth, kLabelHeight};
}

} // namespace kelvane
