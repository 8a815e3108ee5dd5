// Bets are whole dollars held wide: a computer seat's unit times its ladder
// units never wraps or turns negative, and the chips that fly show the amount.
#include "TableFixture.h"

namespace kelvane::testing {
namespace {

struct LadderBetCase {
    int unit;
    int ladderUnits;
    int64_t bet;
};

TEST(WideBets, ComputerLadderBetsAreComputedWide)
{
    const LadderBetCase cases[] = {
        {5000, 10, 50000}, // 16 bits would make it -15536
        {32767, 10, 327670},
        {25, 4, 100},
        {5000, 0, 5000},  // a row of no units still bets one unit
        {5000, -3, 5000}, // and so does a negative row
    };
    for (const LadderBetCase& c : cases) {
        Table t({2, 0, 0});
        t.gs.settings.betStrategy[1] = 1;
        t.gs.settings.betUnit[1] = static_cast<int16_t>(c.unit);
        for (int row = 1; row <= 10; ++row) {
            t.gs.strategy.betUnits[row] = static_cast<int16_t>(c.ladderUnits);
        }
        // 20 against the dealer's 17: the seat wins its bet.
        t.Start({kTen, 9, kTen, 8});
        SCOPED_TRACE(::testing::Message() << c.unit << " x " << c.ladderUnits);
        EXPECT_EQ(t.seat(1).bet, c.bet);
        EXPECT_EQ(t.seat(1).bankroll, 1000.0 + static_cast<double>(c.bet));
        EXPECT_EQ(t.gs.handWager, c.bet);
        EXPECT_EQ(t.gs.handWon, c.bet);
        EXPECT_EQ(t.gs.statistics.countStats[1][2][CountBucket(0)], c.bet);
        const std::string amount = std::to_string(c.bet);
        EXPECT_TRUE(InOrder(t.script(), {SetChipSpot{1, ChipKind(c.bet), amount, true},
                                         ChipFlight{ChipKind(c.bet), 320, -90, 450, 236, 10, 50, amount},
                                         SetPayoutSpot{1, ChipKind(c.bet), amount, true}}));
    }
}

TEST(WideBets, FlyingChipsCarryTheAmountOfTheirSpot)
{
    // A $30 stake lost: the empty hand comes, the chip of 30 goes.
    Table lost({1, 0, 0});
    lost.Start({kTen, 9, 6, 8});
    ASSERT_TRUE(lost.engine.ConfirmBet(30));
    ASSERT_TRUE(lost.engine.Act(Action::Stand));
    const Point spot = BetSpotPosition(1);
    EXPECT_TRUE(InOrder(lost.script(), {ChipFlight{0, 320, -90, spot.x, spot.y - 48, 10, 50, ""},
                                        SetChipSpot{1, 1, "30", false},
                                        ChipFlight{1, spot.x, spot.y - 48, 320, -90, 10, 50, "30"}}));

    // A blackjack on 25 is paid with a chip of 37 that flies in; the hand goes back empty.
    Table blackjack({1, 0, 0});
    blackjack.Start({kAce, 9, kKing, 8});
    ASSERT_TRUE(blackjack.engine.ConfirmBet(25));
    const Point payout = PayoutSpotPosition(1);
    EXPECT_TRUE(InOrder(blackjack.script(), {ChipFlight{1, 320, -90, payout.x, payout.y - 48, 10, 50, "37"},
                                             SetPayoutSpot{1, 1, "37", true},
                                             ChipFlight{0, payout.x, payout.y - 48, 320, -90, 10, 50, ""}}));
}

} // namespace
} // namespace kelvane::testing
