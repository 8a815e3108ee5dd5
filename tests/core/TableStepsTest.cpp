#include "TableFixture.h"

namespace kelvane::testing {
namespace {

TEST(TableSteps, PointerGlidesToSeatOneInFiveRoundedSteps)
{
    Table t;
    t.Start({kTen, 9, 7, 8});
    t.engine.ConfirmBet(10);
    ASSERT_EQ(t.engine.phase(), Phase::AwaitAction);
    EXPECT_TRUE(InOrder(t.script(), {MovePointer{324, 0, false}, Pause{0.1}, MovePointer{369, 13, true}, Pause{0.1},
                                     MovePointer{414, 26, true}, Pause{0.1}, MovePointer{459, 39, true}, Pause{0.1},
                                     MovePointer{504, 52, true}, Pause{0.1}, MovePointer{549, 65, true},
                                     MovePointer{550, 66, true}, Pause{6}}));
    EXPECT_TRUE(t.screen().actionBar.visible);
    EXPECT_EQ(t.screen().actionBar.x, 457);
}

TEST(TableSteps, HandsDownCardsStayFaceDownAndUncountedUntilTheTurn)
{
    Table t({1, 2, 0});
    t.gs.settings.handsDown = 1;
    // seat 1: 5, 6; seat 2: 10, 9; dealer 7 up, 10 in the hole
    t.Start({5, kTen, 7, 6, 9, kJack});
    t.engine.ConfirmBet(10);
    ASSERT_EQ(t.engine.phase(), Phase::AwaitAction);
    // Only the dealer's up card was counted before the human turn, then the
    // human's own two cards were turned: 7 (0), 5 (+1), 6 (+1).
    EXPECT_EQ(t.gs.runningCount, 2);
    EXPECT_TRUE(InOrder(t.script(), {SetCard{{1, 1, 1}, 100, true}, SetCard{{1, 1, 2}, 100, true},
                                     SetCard{{1, 1, 1}, 105, true}, SetCard{{1, 1, 2}, 106, true},
                                     PlaySoundStep{Sound::DealerCard}}));
    EXPECT_EQ(t.screen().cards[2][1][1].picture, 100) << "the computer seat's cards are still down";
    ASSERT_TRUE(t.engine.Act(Action::Stand));
    EXPECT_EQ(t.engine.phase(), Phase::RoundOver);
    // The computer seat's 19 is turned when it is paid; the hole 10 when the dealer plays.
    EXPECT_EQ(t.gs.runningCount, 0);
    EXPECT_EQ(t.seat(2).bankroll, 1010);
}

TEST(TableSteps, ChipsOnASplitGoToTheNewHandsSpot)
{
    Table t;
    t.Start({8, 6, Diamonds(8), kTen});
    t.engine.ConfirmBet(25);
    ASSERT_TRUE(t.engine.Act(Action::Split));
    EXPECT_TRUE(t.screen().betSpots[1].visible);
    EXPECT_TRUE(t.screen().betSpots[2].visible);
    EXPECT_EQ(t.screen().betSpots[2].amount, "25");
    EXPECT_EQ(t.screen().betSpots[2].chipKind, 2);
    EXPECT_EQ(ChipKind(50), 2);
    EXPECT_EQ(ChipKind(300), 3);
    EXPECT_EQ(ChipKind(35), 1);
}

} // namespace
} // namespace kelvane::testing
