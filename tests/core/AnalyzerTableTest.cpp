#include "TableFixture.h"

#include "analysis/TableDecision.h"

namespace kelvane::testing {
namespace {

constexpr int16_t Spades(int rank)
{
    return static_cast<int16_t>(39 + rank);
}

// Seat 1 a computer that doubles its 11, seat 2 a human holding 16 against a
// 9, one deck. At the human's turn the table shows both hands but the
// computer's double card and the dealer's hole card lie face down.
struct HumanAfterADouble : Table {
    HumanAfterADouble() : Table({2, 1, 0})
    {
        gs.settings.decks = 1;
        // 6, 10, 9 up; 5, 6, King in the hole; then the double card, a 3, and
        // the human's hit, a 2.
        Start({6, Diamonds(kTen), Hearts(9), 5, Diamonds(6), Hearts(kKing), Spades(3), 2});
        EXPECT_TRUE(engine.ConfirmBet(10));
        EXPECT_EQ(engine.phase(), Phase::AwaitAction);
    }
};

TEST(TableDecision, TheKnownShoeLeavesOutOnlyTheCardsShown)
{
    HumanAfterADouble t;
    ASSERT_EQ(t.gs.seats[1].hands[1].doubled, 1);
    const std::optional<TableDecision> d = CurrentTableDecision(t.gs);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->seat, 2);
    EXPECT_EQ(d->hand.cards, (std::vector<int>{10, 6}));
    EXPECT_EQ(d->hand.seatHands, 1);
    EXPECT_EQ(d->upCard, 9);
    // Shown: 6, 5 (seat 1), 10, 6 (seat 2), the 9 up. Face down: the 3 and the King.
    const ShoeComposition full = ShoeComposition::FullShoe(1);
    struct Case {
        int value;
        int known;
    };
    const Case cases[] = {{2, 4}, {3, 4}, {5, 3}, {6, 2}, {9, 3}, {10, 15}, {11, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(d->known.counts[c.value], c.known) << "value " << c.value;
    }
    EXPECT_EQ(d->known.Total(), full.Total() - 5);

    // The human hits a 2: it is shown, so it leaves the known shoe too.
    ASSERT_TRUE(t.engine.Act(Action::Hit));
    const std::optional<TableDecision> next = CurrentTableDecision(t.gs);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->hand.cards, (std::vector<int>{10, 6, 2}));
    EXPECT_EQ(next->known.counts[2], 3);
    EXPECT_EQ(next->known.Total(), full.Total() - 6);
}

TEST(ErrorCosts, OnlyActionsOtherThanTheBestArePricedAndSummed)
{
    HumanAfterADouble t;
    const std::optional<TableDecision> d = CurrentTableDecision(t.gs);
    ASSERT_TRUE(d);
    const ActionValues values = AnalyzeDecision(d->rules, d->hand, d->upCard, d->known);
    ASSERT_EQ(values.best, 'H') << "16 against a 9";
    ErrorCosts costs;
    EXPECT_EQ(costs.Record(values, 'H'), 0.0);
    EXPECT_EQ(costs.errors, 0);
    EXPECT_FALSE(costs.lastPrice);

    const double standPrice = values.hit - values.stand;
    const double doublePrice = values.hit - *values.doubleDown;
    EXPECT_NEAR(*costs.Record(values, 'S'), standPrice, 1e-12);
    EXPECT_NEAR(*costs.Record(values, 'D'), doublePrice, 1e-12);
    EXPECT_FALSE(costs.Record(values, 'P')) << "no split of 16";
    EXPECT_EQ(costs.errors, 2);
    EXPECT_NEAR(costs.totalBets, standPrice + doublePrice, 1e-12);
    EXPECT_NEAR(*costs.lastPrice, doublePrice, 1e-12);
    EXPECT_EQ(costs.lastBest, 'H');
    EXPECT_EQ(costs.lastTaken, 'D');
    EXPECT_GT(doublePrice, standPrice) << "doubling 16 against a 9 costs more than standing";
    costs.Clear();
    EXPECT_EQ(costs.errors, 0);
    EXPECT_EQ(costs.totalBets, 0.0);
}

TEST(TableDecision, HandsDownCardsStayUnknownUntilTurned)
{
    Table t({2, 1, 0});
    t.gs.settings.decks = 1;
    t.gs.settings.handsDown = 1;
    t.Start({6, Diamonds(kTen), Hearts(9), 5, Diamonds(6), Hearts(kKing), Spades(3), 2});
    ASSERT_TRUE(t.engine.ConfirmBet(10));
    ASSERT_EQ(t.engine.phase(), Phase::AwaitAction);
    const std::optional<TableDecision> d = CurrentTableDecision(t.gs);
    ASSERT_TRUE(d);
    // The computer's 6 and 5 lie face down until its hand is paid; the
    // human's own cards are turned at its turn.
    EXPECT_EQ(d->known.counts[5], 4);
    EXPECT_EQ(d->known.counts[6], 3);
    EXPECT_EQ(d->known.counts[10], 15);
}

} // namespace
} // namespace kelvane::testing
