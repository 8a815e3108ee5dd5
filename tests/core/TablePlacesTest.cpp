// The table's fixed places: the felt's printing stays clear of everything the
// layout puts on the table, and hand totals are shown from the cards on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "rules/Card.h"
#include "table/TablePlaces.h"

namespace kelvane {
namespace {

TEST(TablePlaces, FeltPrintingLiesWhereNothingIsEverPut)
{
    const std::vector<Rect> places = TablePlaces();
    ASSERT_GT(places.size(), 500u);
    // The places that once collided with the printing are among them.
    const Point seat2Label = ResultLabelPosition(2, 1, 3); // "20 DD Win" over a hand of three cards
    EXPECT_NE(std::find(places.begin(), places.end(),
                        Rect{seat2Label.x, seat2Label.y, kPlayerLabelWidth, kLabelHeight}),
              places.end());
    EXPECT_NE(std::find(places.begin(), places.end(),
                        Rect{kBannerPosition.x, kBannerPosition.y, kBannerWidth, kBannerHeight}),
              places.end());
    for (const Rect& box : {kFeltInsuranceBox, kFeltPayoutBox, kFeltDealerBox}) {
        SCOPED_TRACE(box.x);
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.x + box.w, kTableWidth);
        EXPECT_LE(box.y + box.h, kTableHeight);
        for (const Rect& place : places) {
            EXPECT_FALSE(box.Intersects(place)) << place.x << "," << place.y << " " << place.w << "x" << place.h;
        }
        for (const Rect& other : {kFeltInsuranceBox, kFeltPayoutBox, kFeltDealerBox}) {
            EXPECT_TRUE(other == box || !box.Intersects(other));
        }
    }
}

TEST(TablePlaces, FeltPrintsTheHouseRules)
{
    struct Case {
        int16_t hitsSoft17;
        int16_t insurance;
        BlackjackPayout pays;
        std::vector<FeltPrint> prints;
    };
    const FeltPrint insurance{Message::FeltInsurancePays, kFeltInsuranceBox, false};
    const FeltPrint payout{Message::FeltBlackjackPays, kFeltPayoutBox, true};
    const FeltPrint sixToFive{Message::FeltBlackjackPaysSixToFive, kFeltPayoutBox, true};
    const FeltPrint drawTo16{Message::FeltDealerDrawsTo16, kFeltDealerBox, false};
    const FeltPrint hitSoft17{Message::FeltDealerHitsSoft17, kFeltDealerBox, false};
    constexpr BlackjackPayout kThreeToTwo = BlackjackPayout::ThreeToTwo;
    const Case cases[] = {
        {0, 1, kThreeToTwo, {insurance, payout, drawTo16}},
        {1, 1, kThreeToTwo, {insurance, payout, hitSoft17}},
        {1, 0, kThreeToTwo, {payout, hitSoft17}},
        {0, 0, kThreeToTwo, {payout, drawTo16}},
        {0, 1, BlackjackPayout::SixToFive, {insurance, sixToFive, drawTo16}},
        {1, 0, BlackjackPayout::SixToFive, {sixToFive, hitSoft17}},
    };
    for (const Case& c : cases) {
        Settings rules;
        rules.dealerHitsSoft17 = c.hitsSoft17;
        rules.insuranceOffered = c.insurance;
        EXPECT_EQ(FeltPrints(rules, c.pays), c.prints) << c.hitsSoft17 << " " << c.insurance;
    }
    EXPECT_EQ(English(sixToFive.text), "BLACKJACK PAYS 6 TO 5");
}

int16_t Face(int cardId) { return static_cast<int16_t>(CardPicture(cardId)); }

// A table with these hands of card ids (0 for a face-down card) for seat `s`.
TableScreen WithHands(int s, std::initializer_list<std::initializer_list<int>> hands)
{
    TableScreen screen;
    int h = 1;
    for (const auto& hand : hands) {
        int c = 1;
        for (const int id : hand) {
            screen.cards[s][h][c++] = {id == 0 ? static_cast<int16_t>(kCardBack) : Face(id), true};
        }
        ++h;
    }
    return screen;
}

Rect TotalAt(int s, int h, int c)
{
    return HandTotalRect(CardSlotPosition({static_cast<int8_t>(s), static_cast<int8_t>(h), static_cast<int8_t>(c)}));
}

TEST(TablePlaces, HandTotalsComeFromTheCardsTheTableShows)
{
    // A soft hand, and a split's two hands side by side.
    EXPECT_EQ(ShownHandTotals(WithHands(1, {{1, 6}})), (std::vector<ShownTotal>{{1, 1, "7 / 17", TotalAt(1, 1, 2)}}));
    EXPECT_EQ(ShownHandTotals(WithHands(3, {{8, 13, 3}, {8, 2}})),
              (std::vector<ShownTotal>{{3, 1, "21", TotalAt(3, 1, 3)}, {3, 2, "10", TotalAt(3, 2, 2)}}));
    // A hand of more cards than slots: the total stands over the top card.
    EXPECT_EQ(ShownHandTotals(WithHands(1, {{1, 14, 27, 40, 2, 15, 28, 41}})),
              (std::vector<ShownTotal>{{1, 1, "12", TotalAt(1, 1, 8)}}));

    // Face-down cards of the hands-down game, or a doubled card still face
    // down: nothing to add up.
    EXPECT_TRUE(ShownHandTotals(WithHands(2, {{0, 0}})).empty());
    EXPECT_TRUE(ShownHandTotals(WithHands(2, {{5, 6, 0}})).empty());

    // The dealer's total once the hole card is turned, until the dealer's label says it.
    TableScreen dealer;
    dealer.dealerCards[1] = {Face(10), true};
    dealer.dealerCards[2] = {static_cast<int16_t>(kCardBack), true};
    EXPECT_TRUE(ShownHandTotals(dealer).empty());
    dealer.dealerCards[2] = {Face(1), true};
    EXPECT_EQ(ShownHandTotals(dealer), (std::vector<ShownTotal>{{0, 0, "21", kDealerTotalRect}}));
    dealer.dealerCards[3] = {Face(5), true};
    EXPECT_EQ(ShownHandTotals(dealer).at(0).text, "16");
    dealer.dealerHand = {"16 ", 356, 38, true};
    EXPECT_TRUE(ShownHandTotals(dealer).empty());
}

TEST(TablePlaces, HandTotalsNeverCoverAnIndexOrALabel)
{
    // The result label over a hand being paid hides that hand's total only.
    TableScreen paid = WithHands(1, {{8, 10}, {8, 9}});
    const Point label = ResultLabelPosition(1, 1, 2);
    paid.playerHand = {"18 Win", label.x, label.y, true};
    EXPECT_EQ(ShownHandTotals(paid), (std::vector<ShownTotal>{{1, 2, "17", TotalAt(1, 2, 2)}}));

    // Seven cards in the middle seat reach up to the dealer's second card,
    // whose lower index the total would cover at the left: it stands at the
    // right of the top card instead.
    TableScreen tall = WithHands(2, {{1, 14, 27, 40, 2, 15, 28}});
    tall.dealerCards[1] = {Face(10), true};
    tall.dealerCards[2] = {Face(9), true};
    const Rect left = TotalAt(2, 1, 7);
    EXPECT_EQ(ShownHandTotals(tall),
              (std::vector<ShownTotal>{{2, 1, "10 / 20", {left.x + kCardWidth - left.w, left.y, left.w, left.h}},
                                       {0, 0, "19", kDealerTotalRect}}));

    // Whatever the hands hold, the totals shown stay clear of every index
    // and of each other.
    for (int n1 = 1; n1 <= 7; ++n1) {
        for (int n2 = 1; n2 <= 7; ++n2) {
            for (int n3 = 1; n3 <= 7; n3 += 3) {
                TableScreen screen;
                for (int s = 1; s <= kSeats; ++s) {
                    const int counts[4] = {0, n1, n2, n3};
                    for (int h = 1; h <= kHandsPerSeat; ++h) {
                        for (int c = 1; c <= counts[h]; ++c) {
                            screen.cards[s][h][c] = {Face(2), true};
                        }
                    }
                }
                const std::vector<ShownTotal> totals = ShownHandTotals(screen);
                for (const ShownTotal& a : totals) {
                    for (int s = 1; s <= kSeats; ++s) {
                        for (int h = 1; h <= kHandsPerSeat; ++h) {
                            const int counts[4] = {0, n1, n2, n3};
                            const Point top = CardSlotPosition(
                                {static_cast<int8_t>(s), static_cast<int8_t>(h), static_cast<int8_t>(counts[h])});
                            const Rect index{top.x + kCardTopIndex.x, top.y + kCardTopIndex.y, kCardTopIndex.w,
                                             kCardTopIndex.h};
                            EXPECT_FALSE(a.rect.Intersects(index)) << n1 << n2 << n3;
                        }
                    }
                    for (const ShownTotal& b : totals) {
                        EXPECT_TRUE(&a == &b || !a.rect.Intersects(b.rect)) << n1 << n2 << n3;
                    }
                }
                // No hand taller than the one in front of it: every hand
                // keeps its total over its top card.
                if (n1 >= n2 && n2 >= n3) {
                    EXPECT_EQ(totals.size(), 9u) << n1 << n2 << n3;
                } else {
                    EXPECT_GE(totals.size(), 6u) << n1 << n2 << n3;
                }
            }
        }
    }
}

Rect CardAt(int s, int h, int c)
{
    const Point at = CardSlotPosition({static_cast<int8_t>(s), static_cast<int8_t>(h), static_cast<int8_t>(c)});
    return {at.x, at.y, kCardWidth, kCardHeight};
}

TEST(TablePlaces, SplitHandsLabelsAndTotalsStayOffTheOtherHands)
{
    // A split seat's hands of every height; the hands are paid from the
    // first, whose cards leave the table before the next is paid. The
    // result label of the hand being paid and every total stay off the
    // cards of the other hands.
    int moved = 0;
    for (int s = 1; s <= kSeats; ++s) {
        for (int n1 = 1; n1 <= kCardSlots; ++n1) {
            for (int n2 = 1; n2 <= kCardSlots; ++n2) {
                for (int n3 = 0; n3 <= kCardSlots; n3 += 2) {
                    const int counts[4] = {0, n1, n2, n3};
                    for (int paid = 1; paid <= (n3 > 0 ? 3 : 2); ++paid) {
                        TableScreen screen;
                        for (int h = paid; h <= kHandsPerSeat; ++h) {
                            for (int c = 1; c <= counts[h]; ++c) {
                                screen.cards[s][h][c] = {Face(2), true};
                            }
                        }
                        const Point label = ResultLabelPosition(s, paid, counts[paid]);
                        screen.playerHand = {"20 DD Win", label.x, label.y, true};
                        const Rect shown = ShownPlayerLabelRect(screen);
                        moved += shown.x != label.x || shown.y != label.y ? 1 : 0;
                        EXPECT_LE(shown.x + shown.w, kTableWidth);
                        EXPECT_GE(shown.y, 0);
                        const std::vector<ShownTotal> totals = ShownHandTotals(screen);
                        for (int h = paid; h <= kHandsPerSeat; ++h) {
                            for (int c = 1; c <= counts[h]; ++c) {
                                const Rect card = CardAt(s, h, c);
                                EXPECT_FALSE(shown.Intersects(card))
                                    << "seat " << s << " label of hand " << paid << " on hand " << h << " card " << c
                                    << " (" << n1 << n2 << n3 << ")";
                                for (const ShownTotal& total : totals) {
                                    EXPECT_TRUE(total.hand == h || !total.rect.Intersects(card))
                                        << "seat " << s << " total of hand " << total.hand << " on hand " << h
                                        << " (" << n1 << n2 << n3 << ")";
                                }
                            }
                        }
                        // The leftmost hand, with nothing to its left, keeps its total.
                        const int last = n3 > 0 ? 3 : 2;
                        if (last != paid) {
                            EXPECT_NE(std::find_if(totals.begin(), totals.end(),
                                                   [&](const ShownTotal& t) { return t.hand == last; }),
                                      totals.end())
                                << "seat " << s << " (" << n1 << n2 << n3 << ") paid " << paid;
                        }
                    }
                }
            }
        }
    }
    // The cases include labels that had to move.
    EXPECT_GT(moved, 50);

    // Hand 1 paid with two cards while hand 2 holds four: the label moves
    // off hand 2's cards, past them to the right.
    TableScreen split;
    for (int c = 1; c <= 4; ++c) {
        split.cards[1][2][c] = {Face(3), true};
    }
    split.cards[1][1][1] = {Face(9), true};
    split.cards[1][1][2] = {Face(10), true};
    const Point label = ResultLabelPosition(1, 1, 2);
    split.playerHand = {"19 Win", label.x, label.y, true};
    EXPECT_EQ(ShownPlayerLabelPlace(split), (Point{CardAt(1, 2, 4).x + kCardWidth + 1, label.y}));
}

TEST(TablePlaces, TotalsNeverCoverTheDiscardTray)
{
    const Rect tray{kTrayX, kTrayY, kTrayMaxWidth, kTrayHeight};
    for (int n1 = 1; n1 <= kMaxHandCards; ++n1) {
        for (int n3 = 0; n3 <= kMaxHandCards; ++n3) {
            TableScreen screen;
            for (int c = 1; c <= n1; ++c) {
                screen.cards[3][1][c] = {Face(2), true};
            }
            for (int c = 1; c <= n3; ++c) {
                screen.cards[3][3][c] = {Face(2), true};
            }
            screen.trayVisible = true;
            const std::vector<ShownTotal> totals = ShownHandTotals(screen);
            for (const ShownTotal& total : totals) {
                EXPECT_FALSE(total.rect.Intersects(tray)) << n1 << " " << n3 << " hand " << total.hand;
            }
            // The first hand's total moves to the right of its top card rather than going.
            EXPECT_EQ(std::count_if(totals.begin(), totals.end(), [](const ShownTotal& t) { return t.hand == 1; }), 1)
                << n1 << " " << n3;
        }
    }
}

TEST(TablePlaces, TheBalloonStandsBesideTheHandItJudges)
{
    for (int s = 1; s <= kSeats; ++s) {
        for (int h = 1; h <= kHandsPerSeat; ++h) {
            for (int n = 1; n <= kMaxHandCards; ++n) {
                const Rect balloon{BalloonLeftBeside(s, h, n), kBalloonY, kBalloonSize, kBalloonSize};
                EXPECT_GE(balloon.x, 0);
                EXPECT_LE(balloon.x + balloon.w, kTableWidth);
                for (int c = 1; c <= n; ++c) {
                    EXPECT_FALSE(balloon.Intersects(CardAt(s, h, c))) << s << h << n << " card " << c;
                }
            }
        }
    }
}

} // namespace
} // namespace kelvane
