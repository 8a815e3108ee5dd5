#include "table/TablePlaces.h"

#include <algorithm>
#include <cmath>

#include "rules/Card.h"
#include "rules/HandTotal.h"

namespace kelvane {

namespace {

Rect CardRect(Point at) { return {at.x, at.y, kCardWidth, kCardHeight}; }
Rect ChipRect(Point at) { return {at.x, at.y, kChipSize, kChipSize}; }
Rect Within(Point at, const Rect& part) { return {at.x + part.x, at.y + part.y, part.w, part.h}; }
Rect PointerRect(int x, int y) { return {x, y, kPointerWidth, kPointerHeight}; }
SlotRef Slot(int s, int h, int c)
{
    return {static_cast<int8_t>(s), static_cast<int8_t>(h), static_cast<int8_t>(c)};
}

// The pointer's places on a glide to a seat from (x, y), five even steps.
void AddGlide(std::vector<Rect>& places, int x, int y, Point end)
{
    const int dx = static_cast<int>(std::nearbyint((end.x - x) / 5.0));
    const int dy = static_cast<int>(std::nearbyint((end.y - y) / 5.0));
    for (int i = 1; i <= 5; ++i) {
        places.push_back(PointerRect(x + i * dx, y + i * dy));
    }
}

} // namespace

std::vector<FeltPrint> FeltPrints(const Settings& rules, BlackjackPayout payout)
{
    std::vector<FeltPrint> prints;
    if (rules.insuranceOffered != 0) {
        prints.push_back({Message::FeltInsurancePays, kFeltInsuranceBox, false});
    }
    prints.push_back({payout == BlackjackPayout::SixToFive ? Message::FeltBlackjackPaysSixToFive
                                                           : Message::FeltBlackjackPays,
                      kFeltPayoutBox, true});
    prints.push_back({rules.dealerHitsSoft17 != 0 ? Message::FeltDealerHitsSoft17 : Message::FeltDealerDrawsTo16,
                      kFeltDealerBox, false});
    return prints;
}

std::vector<Rect> TablePlaces()
{
    std::vector<Rect> places;
    std::vector<Point> pointerPlaces{kPointerHome, {300, 0}};
    for (int s = 1; s <= kSeats; ++s) {
        for (int h = 1; h <= kHandsPerSeat; ++h) {
            for (int c = 1; c <= kMaxHandCards; ++c) {
                const Point at = CardSlotPosition(Slot(s, h, c));
                places.push_back(CardRect(at));
                const Rect total = HandTotalRect(at);
                places.push_back(total);
                places.push_back({total.x + kCardWidth - total.w, total.y, total.w, total.h});
            }
            for (int c = 1; c <= kMaxHandCards; ++c) {
                places.push_back({BalloonLeftBeside(s, h, c), kBalloonY, kBalloonSize, kBalloonSize});
            }
            for (int c = 1; c <= kCardSlots; ++c) {
                const Point label = ResultLabelPosition(s, h, c);
                places.push_back({label.x, label.y, kPlayerLabelWidth, kLabelHeight});
                pointerPlaces.push_back(PointerTarget(s, h, c));
            }
        }
        for (const bool large : {false, true}) {
            const Point bankroll = BankrollLabelPosition(s, large);
            places.push_back({bankroll.x, bankroll.y, kBankrollWidth, kLabelHeight});
            places.push_back({ActionBarLeft(s, large), ActionBarTop(large), kActionBarWidth, kActionBarHeight});
        }
        places.push_back(ChipRect(PayoutSpotPosition(s)));
        const Point payout = PayoutAmountPosition(s);
        places.push_back({payout.x, payout.y, kAmountWidth, kLabelHeight});
        places.push_back({BalloonLeft(s), kBalloonY, 150, 150});
    }
    for (int spot = 1; spot <= 12; ++spot) {
        places.push_back(ChipRect(BetSpotPosition(spot)));
        const Point amount = BetAmountPosition(spot);
        places.push_back({amount.x, amount.y, kAmountWidth, kLabelHeight});
    }
    for (int i = 1; i <= kMaxDealerCards; ++i) {
        places.push_back(CardRect(DealerSlotPosition(i)));
        places.push_back({308 + 16 * i, kDealerLabelHome.y, kDealerLabelWidth, kLabelHeight});
    }
    for (const Point p : pointerPlaces) {
        places.push_back(PointerRect(p.x, p.y));
        // A glide to any seat may start wherever the pointer stands.
        for (int s = 1; s <= kSeats; ++s) {
            AddGlide(places, p.x, p.y, PointerTarget(s, 1, 2));
        }
    }
    places.push_back({kDealerLabelHome.x, kDealerLabelHome.y, kDealerLabelWidth, kLabelHeight});
    places.push_back({kPlayerLabelHome.x, kPlayerLabelHome.y, kPlayerLabelWidth, kLabelHeight});
    places.push_back({kBannerPosition.x, kBannerPosition.y, kBannerWidth, kBannerHeight});
    places.push_back({kTrayX, kTrayY, kTrayMaxWidth, kTrayHeight});
    places.push_back({kPeekX, 0, kPeekSize, kPeekSize});
    places.push_back({BalloonLeft(0), kBalloonY, 150, 150});
    places.push_back(kDealerTotalRect);
    return places;
}

namespace {

// The player cards on the table, each with its seat and hand.
struct PlacedCard {
    int seat;
    int hand;
    Rect rect;
};
std::vector<PlacedCard> VisiblePlayerCards(const TableScreen& screen)
{
    std::vector<PlacedCard> out;
    for (int s = 1; s <= kSeats; ++s) {
        for (int h = 1; h <= kHandsPerSeat; ++h) {
            for (int c = 1; c <= kMaxHandCards; ++c) {
                if (screen.cards[s][h][c].visible) {
                    out.push_back({s, h, CardRect(CardSlotPosition(Slot(s, h, c)))});
                }
            }
        }
    }
    return out;
}

bool ClearOfCards(const Rect& rect, const std::vector<PlacedCard>& cards)
{
    for (const PlacedCard& card : cards) {
        if (rect.Intersects(card.rect)) {
            return false;
        }
    }
    return true;
}

} // namespace

Point ShownPlayerLabelPlace(const TableScreen& screen)
{
    const Point placed{screen.playerHand.x, screen.playerHand.y};
    const std::vector<PlacedCard> cards = VisiblePlayerCards(screen);
    const auto rectAt = [](Point at) { return Rect{at.x, at.y, kPlayerLabelWidth, kLabelHeight}; };
    if (!screen.playerHand.visible || ClearOfCards(rectAt(placed), cards)) {
        return placed;
    }
    // Right past the cards it lies on (the hands paid before it are gone).
    int right = placed.x;
    for (const PlacedCard& card : cards) {
        if (rectAt(placed).Intersects(card.rect)) {
            right = std::max(right, card.rect.x + card.rect.w + 1);
        }
    }
    const Point moved{right, placed.y};
    if (moved.x + kPlayerLabelWidth <= kTableWidth && ClearOfCards(rectAt(moved), cards)) {
        return moved;
    }
    // Up above them.
    Point raised = placed;
    while (raised.y >= 0 && !ClearOfCards(rectAt(raised), cards)) {
        int top = raised.y;
        for (const PlacedCard& card : cards) {
            if (rectAt(raised).Intersects(card.rect)) {
                top = std::min(top, card.rect.y);
            }
        }
        raised.y = top - kLabelHeight - 1;
    }
    return raised.y >= 0 ? raised : placed;
}

namespace {

// What a total must not cover on this table.
std::vector<Rect> Obstacles(const TableScreen& screen)
{
    std::vector<Rect> out;
    if (screen.trayVisible) {
        out.push_back({kTrayX, kTrayY, kTrayMaxWidth, kTrayHeight});
    }
    // Within a hand each later card lies over the earlier one but for its
    // lowest 18 pixels: the top card shows both indices, the others the
    // part of the lower index in that strip.
    for (int s = 1; s <= kSeats; ++s) {
        for (int h = 1; h <= kHandsPerSeat; ++h) {
            int top = 0;
            for (int c = 1; c <= kMaxHandCards; ++c) {
                if (screen.cards[s][h][c].visible) {
                    top = c;
                }
            }
            for (int c = 1; c <= top; ++c) {
                if (!screen.cards[s][h][c].visible) {
                    continue;
                }
                const Point at = CardSlotPosition(Slot(s, h, c));
                out.push_back(Within(at, kCardBottomIndex));
                if (c == top) {
                    out.push_back(Within(at, kCardTopIndex));
                }
            }
        }
    }
    // Dealer cards overlap from left to right: each shows its top index, the
    // last one both.
    int last = 0;
    for (int i = 1; i <= kMaxDealerCards; ++i) {
        if (screen.dealerCards[i].visible) {
            last = i;
            out.push_back(Within(DealerSlotPosition(i), kCardTopIndex));
        }
    }
    if (last > 0) {
        out.push_back(Within(DealerSlotPosition(last), kCardBottomIndex));
    }
    for (int s = 1; s <= kSeats; ++s) {
        const LabelView& bankroll = screen.bankroll[s];
        if (bankroll.visible) {
            out.push_back({bankroll.x, bankroll.y, kBankrollWidth, kLabelHeight});
        }
        if (screen.payoutSpots[s].visible) {
            out.push_back(ChipRect(PayoutSpotPosition(s)));
        }
    }
    for (int spot = 1; spot <= 12; ++spot) {
        if (screen.betSpots[spot].visible) {
            out.push_back(ChipRect(BetSpotPosition(spot)));
        }
    }
    const auto label = [&out](const LabelView& view, int w, int h) {
        if (view.visible) {
            out.push_back({view.x, view.y, w, h});
        }
    };
    label(screen.dealerHand, kDealerLabelWidth, kLabelHeight);
    if (screen.playerHand.visible) {
        out.push_back(ShownPlayerLabelRect(screen));
    }
    label(screen.banner, kBannerWidth, kBannerHeight);
    return out;
}

bool Clear(const Rect& rect, const std::vector<Rect>& obstacles)
{
    for (const Rect& o : obstacles) {
        if (rect.Intersects(o)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<ShownTotal> ShownHandTotals(const TableScreen& screen)
{
    std::vector<ShownTotal> shown;
    const std::vector<Rect> obstacles = Obstacles(screen);
    const std::vector<PlacedCard> cards = VisiblePlayerCards(screen);
    // Clear of the obstacles, of the totals placed before and of every card
    // of the other hands.
    const auto clearFor = [&](const Rect& rect, int s, int h) {
        if (!Clear(rect, obstacles)) {
            return false;
        }
        for (const ShownTotal& other : shown) {
            if (rect.Intersects(other.rect)) {
                return false;
            }
        }
        for (const PlacedCard& card : cards) {
            if ((card.seat != s || card.hand != h) && rect.Intersects(card.rect)) {
                return false;
            }
        }
        return true;
    };
    std::vector<int> values;
    for (int s = 1; s <= kSeats; ++s) {
        for (int h = 1; h <= kHandsPerSeat; ++h) {
            values.clear();
            int top = 0;
            bool faceDown = false;
            for (int c = 1; c <= kMaxHandCards; ++c) {
                const CardView& card = screen.cards[s][h][c];
                if (!card.visible) {
                    continue;
                }
                top = c;
                faceDown = faceDown || card.picture <= kCardBack;
                values.push_back(CardValue(card.picture - kCardBack));
            }
            if (top == 0 || faceDown) {
                continue;
            }
            const Rect left = HandTotalRect(CardSlotPosition(Slot(s, h, top)));
            const Rect right{left.x + kCardWidth - left.w, left.y, left.w, left.h};
            for (const Rect& rect : {left, right}) {
                if (clearFor(rect, s, h)) {
                    shown.push_back({s, h, HandTotalText(TotalOfValues(values)), rect});
                    break;
                }
            }
        }
    }
    values.clear();
    bool faceDown = false;
    for (int i = 1; i <= kMaxDealerCards; ++i) {
        const CardView& card = screen.dealerCards[i];
        if (card.visible) {
            faceDown = faceDown || card.picture <= kCardBack;
            values.push_back(CardValue(card.picture - kCardBack));
        }
    }
    if (values.size() >= 2 && !faceDown && !screen.dealerHand.visible && Clear(kDealerTotalRect, obstacles)) {
        shown.push_back({0, 0, HandTotalText(TotalOfValues(values)), kDealerTotalRect});
    }
    return shown;
}

} // namespace kelvane
