#pragma once

#include "state/GameState.h"

namespace kelvane {

// Fixed places of the table, in logical pixels of a 640 x 480 client area.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle of the table: left, top, width, height.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr bool Intersects(const Rect& o) const
    {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    bool operator==(const Rect&) const = default;
};

constexpr int kTableWidth = 640;
constexpr int kTableHeight = 480;
constexpr int kCardWidth = 74;
constexpr int kCardHeight = 110;
constexpr int kChipSize = 42;
constexpr Point kPointerHome{324, 0};
constexpr Point kHouse{320, -90};
constexpr int kPeekX = 284;
constexpr int kLampX = 304;
constexpr int kBalloonY = 116;
constexpr int kTrayX = 13;
constexpr int kTrayY = 12;
constexpr int kTrayHeight = 90;
constexpr int kTrayMaxWidth = 102; // 2 pixels after a shuffle and 100 more for a whole shoe
constexpr int kPeekSize = 41;
constexpr int kPointerWidth = 37;
constexpr int kPointerHeight = 75;
constexpr int kLabelHeight = 15;
constexpr int kAmountWidth = 35;
constexpr int kBankrollWidth = 55;
constexpr int kDealerLabelWidth = 89;
constexpr int kPlayerLabelWidth = 87;
constexpr int kBannerWidth = 125;
constexpr int kBannerHeight = 27;
constexpr int kActionBarWidth = 173;
constexpr int kActionBarHeight = 28;
// The two corner indices of a card, in the card's own pixels: the rank and
// suit at the top left, and the same turned round at the bottom right.
constexpr Rect kCardTopIndex{2, 1, 13, 27};
constexpr Rect kCardBottomIndex{59, 82, 13, 27};

// Top-left corner of a player card slot. Rows past the seventh pile onto it,
// a little higher each.
constexpr Point CardSlotPosition(SlotRef slot)
{
    constexpr int kHandLeft[4][4] = {{0, 0, 0, 0}, {0, 516, 473, 429}, {0, 314, 271, 227}, {0, 111, 67, 24}};
    constexpr int kSeatTop[4] = {0, 170, 220, 170};
    const int row = slot.card <= kCardSlots ? slot.card : kCardSlots;
    int top = kSeatTop[slot.seat] - 18 * (row - 1);
    int left = kHandLeft[slot.seat][slot.hand];
    if (slot.card > kCardSlots) {
        top -= 6 * (slot.card - kCardSlots);
        left += 3 * (slot.card - kCardSlots);
    }
    return {left, top};
}

// imgP1 index of a slot of the 7-card grid: c + 7(h - 1) + 21(s - 1).
constexpr int CardSlotIndex(SlotRef slot) { return slot.card + 7 * (slot.hand - 1) + 21 * (slot.seat - 1); }
constexpr SlotRef SlotOfIndex(int index)
{
    return {static_cast<int8_t>((index - 1) / 21 + 1), static_cast<int8_t>((index - 1) % 21 / 7 + 1),
            static_cast<int8_t>((index - 1) % 7 + 1)};
}

constexpr Point DealerSlotPosition(int i) { return {234 + 16 * (i - 1), 0}; }
// The insurance question's window stands over the table with its top-left
// corner here, right of the dealer's two cards, so that the Ace stays in view.
constexpr Point kInsuranceQuestionCorner{DealerSlotPosition(2).x + kCardWidth + 12, 8};

// Bet spots 1..12: hands 1..3 of each seat, then its side spot.
constexpr Point BetSpotPosition(int spot)
{
    constexpr Point kSpots[13] = {{0, 0},     {496, 338}, {440, 338}, {398, 338}, {496, 284}, {296, 378}, {240, 378},
                                  {198, 378}, {296, 324}, {94, 338},  {40, 338},  {0, 338},   {96, 286}};
    return kSpots[spot];
}
constexpr Point BetAmountPosition(int spot)
{
    constexpr Point kLabels[13] = {{0, 0},     {500, 350}, {444, 350}, {402, 350}, {500, 298}, {300, 392}, {244, 392},
                                   {202, 392}, {300, 338}, {98, 352},  {44, 352},  {4, 352},   {100, 300}};
    return kLabels[spot];
}
constexpr Point PayoutSpotPosition(int seat)
{
    constexpr Point kSpots[4] = {{0, 0}, {450, 284}, {248, 324}, {50, 286}};
    return kSpots[seat];
}
constexpr Point PayoutAmountPosition(int seat)
{
    constexpr Point kLabels[4] = {{0, 0}, {454, 298}, {252, 338}, {54, 300}};
    return kLabels[seat];
}
constexpr Point BankrollLabelPosition(int seat, bool largeScreen)
{
    if (seat == 2) {
        return largeScreen ? Point{288, 436} : Point{348, 420};
    }
    return seat == 1 ? Point{490, 392} : Point{86, 392};
}
constexpr Point ChipSourcePosition(int kind)
{
    constexpr Point kChips[4] = {{0, 0}, {108, 406}, {62, 406}, {14, 406}};
    return kChips[kind];
}

// Where the hand pointer points at card `card` of hand `hand` of a seat; rows
// past the seventh point at the seventh.
constexpr Point PointerTarget(int seat, int hand, int card)
{
    constexpr int kX[4] = {0, 593, 393, 193};
    constexpr int kY[4] = {0, 102, 154, 102};
    const int row = card <= kCardSlots ? card : kCardSlots;
    return {kX[seat] - 43 * hand, kY[seat] - 18 * row};
}

// The result label of a hand being paid, above its top visible card.
constexpr Point ResultLabelPosition(int seat, int hand, int visibleCards)
{
    constexpr int kX[4] = {0, 560, 358, 156};
    constexpr int kY[4] = {0, 165, 215, 165};
    return {kX[seat] - 43 * hand, kY[seat] - 18 * visibleCards};
}

// The tutor balloon's left edge over a seat (over the middle when no seat is current).
constexpr int BalloonLeft(int seat)
{
    constexpr int kLeft[4] = {274, 474, 274, 74};
    return seat >= 1 && seat <= kSeats ? kLeft[seat] : kLeft[0];
}
constexpr int kBalloonSize = 150;
// The balloon's left edge when it speaks of hand `hand` of a seat, a hand of
// `cards` cards: beside the hand, right of it where the table has room, else
// left of it, so that it never hides the hand it judges.
constexpr int BalloonLeftBeside(int seat, int hand, int cards)
{
    const auto slot = [seat, hand](int card) {
        return CardSlotPosition({static_cast<int8_t>(seat), static_cast<int8_t>(hand), static_cast<int8_t>(card)});
    };
    const int right = slot(cards < 1 ? 1 : cards).x + kCardWidth + 2;
    if (right + kBalloonSize <= kTableWidth) {
        return right;
    }
    return slot(1).x - kBalloonSize - 2;
}

constexpr Point kDealerLabelHome{410, 38};
constexpr Point kPlayerLabelHome{112, 156};
constexpr Point kBannerPosition{256, 84};
constexpr int kActionBarLeft = 457;
constexpr int ActionBarTop(bool largeScreen) { return largeScreen ? 426 : 407; }
// On a large screen the action bar moves under the seat whose turn it is.
constexpr int ActionBarLeft(int seat, bool largeScreen)
{
    constexpr int kLeftBySeat[4] = {kActionBarLeft, 457, 350, 0};
    return largeScreen && seat >= 1 && seat <= kSeats ? kLeftBySeat[seat] : kActionBarLeft;
}

// Chip kind of an amount: 3 for multiples of 100, 2 for multiples of 25, else 1.
constexpr int ChipKind(int64_t amount)
{
    if (amount % 100 == 0) return 3;
    if (amount % 25 == 0) return 2;
    return 1;
}

} // namespace kelvane
