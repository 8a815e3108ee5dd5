#include <numeric>

#include "TableFixture.h"
#include "table/TableLayout.h"

namespace kelvane::testing {
namespace {

TEST(Round, InsuranceStakeIsHalfTheBetAndSettlesBothWays)
{
    for (bool dealerBlackjack : {false, true}) {
        Table t;
        t.Start({kTen, kAce, 7, static_cast<int16_t>(dealerBlackjack ? kKing : 9)});
        ASSERT_EQ(t.engine.phase(), Phase::AwaitBet);
        ASSERT_TRUE(t.engine.ConfirmBet(25));
        ASSERT_EQ(t.engine.phase(), Phase::AwaitInsurance);
        EXPECT_FALSE(t.engine.Act(Action::Hit)) << "no action while insurance is asked";
        ASSERT_TRUE(t.engine.AnswerInsurance(true));
        EXPECT_EQ(t.seat(1).insuranceBet, 12.5);
        EXPECT_TRUE(InOrder(t.script(), {SetChipSpot{4, 1, "12", true}, PlaySoundStep{Sound::Chips}, Pause{2}}));
        if (dealerBlackjack) {
            EXPECT_EQ(t.engine.phase(), Phase::RoundOver);
            EXPECT_EQ(t.seat(1).bankroll, 1000) << "+25 insurance, -25 on the hand";
            EXPECT_TRUE(InOrder(t.script(), {SetPayoutSpot{1, 2, "25", true}, SetLabel{LabelId::PlayerHand,
                                                                                       "17 Lose", 560 - 43, 165 - 36,
                                                                                       true}}));
        } else {
            EXPECT_EQ(t.engine.phase(), Phase::AwaitAction);
            EXPECT_EQ(t.seat(1).bankroll, 987.5);
            EXPECT_EQ(t.screen().bankroll[1].text, "$987.5");
            EXPECT_FALSE(t.screen().betSpots[4].visible) << "the lost stake is collected";
            ASSERT_TRUE(t.engine.Act(Action::Stand));
            EXPECT_EQ(t.seat(1).bankroll, 962.5);
        }
    }
}

TEST(Round, InsuranceMoneyDoesNotCarryIntoTheNextRound)
{
    Table t;
    t.gs.settings.penetration = "80%";
    t.Start({kTen, kAce, 7, 9, kTen, kTen, 8, kAce});
    t.engine.ConfirmBet(10);
    t.engine.AnswerInsurance(true);
    t.engine.Act(Action::Stand); // 17 against 20: -5 insurance, -10 hand
    ASSERT_EQ(t.engine.phase(), Phase::RoundOver);
    EXPECT_EQ(t.seat(1).bankroll, 985);
    t.engine.Continue();
    t.engine.ConfirmBet(10);
    EXPECT_EQ(t.engine.phase(), Phase::RoundOver) << "ten-up blackjack settles at once";
    EXPECT_EQ(t.seat(1).bankroll, 975) << "no insurance is paid on a ten up";
}

TEST(Round, TenUpBlackjackFlashesRedAndPushesAPlayerBlackjack)
{
    Table t({2, 2, 0});
    t.Start({kAce, 9, kKing, kQueen, 7, Diamonds(1)});
    EXPECT_EQ(t.engine.phase(), Phase::RoundOver);
    EXPECT_EQ(t.seat(1).bankroll, 1000);
    EXPECT_EQ(t.seat(2).bankroll, 990);
    EXPECT_EQ(CountSteps(t.script(), Step{SetLamp{0xff0000}}), 3);
    EXPECT_TRUE(InOrder(t.script(), {SetPeek{-40, true}, SetPeek{0, true}, SetLamp{0xff0000},
                                     SetDealerCard{2, 101 + 13, true}, SetLabel{LabelId::DealerHand, "21 BlackJack",
                                                                                340, 38, true},
                                     SetLabel{LabelId::PlayerHand, "21 Push", 517, 129, true}, PlaySoundStep{Sound::Push},
                                     Pause{15}}));
    EXPECT_EQ(t.gs.statistics.outcomeCounts[1][kHandsPushed], 1);
}

TEST(Round, PlayerBlackjackIsPaidThreeToTwoBeforeAnySeatPlays)
{
    Table t;
    t.Start({kAce, 9, kKing, 7});
    t.engine.ConfirmBet(25);
    EXPECT_EQ(t.engine.phase(), Phase::RoundOver) << "the only seat was paid and skipped";
    EXPECT_EQ(t.seat(1).bankroll, 1037.5);
    EXPECT_TRUE(InOrder(t.script(), {SetLabel{LabelId::PlayerHand, "21 BlackJack", 517, 129, true},
                                     PlaySoundStep{Sound::Blackjack}, Pause{20}, SetPayoutSpot{1, 1, "37", true}}));
    EXPECT_EQ(t.screen().bankroll[1].text, "$1037.5");
    EXPECT_EQ(t.gs.statistics.countStats[1][3][CountBucket(0)], 38) << "recorded win rounds 37.5 to even";
}

TEST(Round, WhenEveryHandBustsTheHoleCardIsTurnedAndNothingIsDrawn)
{
    Table t({2, 0, 0});
    t.Start({kTen, 7, 6, 9, kKing, 5});
    EXPECT_EQ(t.engine.phase(), Phase::RoundOver);
    EXPECT_EQ(t.gs.dealerCardNo, 2);
    EXPECT_EQ(t.gs.nextCard, 6);
    EXPECT_EQ(t.gs.runningCount, -1) << "10, 7, 6, K and the hole 9 are all counted";
    EXPECT_FALSE(t.screen().dealerHand.visible);
    EXPECT_TRUE(InOrder(t.script(), {SetLabel{LabelId::PlayerHand, "26 ", 517, 111, true}, PlaySoundStep{Sound::Bust},
                                     Pause{10}, SetDealerCard{2, 109, true}}));
    EXPECT_EQ(t.seat(1).bankroll, 990);
}

TEST(Round, SplitAcesTakeOneCardEachAndEndTheTurn)
{
    Table t;
    t.Start({kAce, 6, Diamonds(1), kTen, 9, 5, Hearts(10)});
    t.engine.ConfirmBet(10);
    ASSERT_EQ(t.engine.phase(), Phase::AwaitAction);
    ASSERT_TRUE(t.engine.ActionAllowed(Action::Split));
    ASSERT_TRUE(t.engine.Act(Action::Split));
    EXPECT_EQ(t.engine.phase(), Phase::RoundOver);
    EXPECT_EQ(t.seat(1).handCount, 2);
    EXPECT_EQ(t.seat(1).handsPlayed, 1) << "the second Ace hand is not counted as played";
    EXPECT_EQ(t.gs.dealerTotal, 26);
    EXPECT_EQ(t.seat(1).bankroll, 1020);
    EXPECT_TRUE(InOrder(t.script(), {SetChipSpot{2, 1, "10", true}, SetCard{{1, 1, 2}, 114, false},
                                     SetCard{{1, 2, 1}, 114, true}, SetCard{{1, 1, 2}, 109, true},
                                     SetCard{{1, 2, 2}, 105, true}}));
}

TEST(Round, SplitEightsOfferDoubleOnlyUnderDoubleAfterSplit)
{
    for (int das : {1, 0}) {
        Table t;
        t.gs.settings.doubleAfterSplit = static_cast<int16_t>(das);
        t.Start({8, 6, Diamonds(8), kTen, 3, 9, 5});
        t.engine.ConfirmBet(10);
        ASSERT_TRUE(t.engine.Act(Action::Split));
        EXPECT_EQ(t.seat(1).hands[1].handTotal, 8);
        EXPECT_EQ(t.seat(1).hands[2].handTotal, 8);
        EXPECT_FALSE(t.engine.ActionAllowed(Action::Double)) << "one card: only Hit and Stand";
        EXPECT_FALSE(t.engine.Act(Action::Split));
        ASSERT_TRUE(t.engine.Act(Action::Hit));
        EXPECT_EQ(t.seat(1).hands[1].handTotal, 11);
        EXPECT_EQ(t.engine.ActionAllowed(Action::Double), das == 1);
        EXPECT_EQ(t.screen().actionBar.doubleDown, das == 1);
        ASSERT_TRUE(t.engine.Act(Action::Stand));
        EXPECT_EQ(t.gs.curHand, 2);
        EXPECT_EQ(t.seat(1).handsPlayed, 2);
        ASSERT_TRUE(t.engine.Act(Action::Hit));
        ASSERT_TRUE(t.engine.Act(Action::Stand)); // 8 + 9 = 17
        EXPECT_EQ(t.engine.phase(), Phase::RoundOver);
        EXPECT_EQ(t.gs.dealerTotal, 21) << "6, 10, then 5";
        EXPECT_EQ(t.seat(1).bankroll, 980);
    }
}

TEST(Round, CardsShownAfterStandingOnASingleSplitCardAreCounted)
{
    Table t;
    t.Start({8, 9, Diamonds(8), 7, kTen});
    t.engine.ConfirmBet(10);
    ASSERT_TRUE(t.engine.Act(Action::Split));
    ASSERT_TRUE(t.engine.Act(Action::Stand)); // hand 1 stands on its single 8
    ASSERT_TRUE(t.engine.Act(Action::Stand)); // so does hand 2
    ASSERT_EQ(t.engine.phase(), Phase::RoundOver);
    // 8, 9, 8 and the hole 7 count 0; the dealer's drawn ten -1. The moved 8
    // is not counted twice.
    EXPECT_EQ(t.gs.dealerTotal, 26);
    EXPECT_EQ(t.gs.runningCount, -1);
}

TEST(Round, DoubledLossCollectsTheSideSpotFirst)
{
    Table t({2, 0, 0});
    t.Start({6, kTen, 5, 9, 2});
    EXPECT_EQ(t.seat(1).bankroll, 980);
    const Point side = BetSpotPosition(4);
    const Point main = BetSpotPosition(1);
    EXPECT_TRUE(InOrder(t.script(),
                        {SetChipSpot{4, 1, "10", true}, SetCard{{1, 1, 3}, 100, true}, SetCard{{1, 1, 3}, 102, true},
                         SetLabel{LabelId::PlayerHand, "13 DD Loss", 517, 165 - 54, true}, PlaySoundStep{Sound::DoubleLoss},
                         Pause{15}, ChipFlight{0, 320, -90, side.x, side.y - 48}, SetChipSpot{4, 1, "10", false},
                         ChipFlight{1, side.x, side.y - 48, 320, -90, 10, 50, "10"}, ChipFlight{0, 320, -90, main.x, main.y - 48},
                         SetChipSpot{1, 1, "10", false}}));
    EXPECT_EQ(t.gs.statistics.outcomeCounts[1][kDoubleLost], 1);
    EXPECT_EQ(t.gs.statistics.countStats[1][2][CountBucket(0)], 20);
    EXPECT_EQ(t.gs.statistics.countStats[1][3][CountBucket(0)], -20);
}

TEST(Round, ThirdSplitOfAComputerSeatBecomesAHit)
{
    Table t({2, 0, 0});
    t.Start({8, 7, Diamonds(8), kTen, Hearts(8), 47, 2, kJack, kQueen});
    EXPECT_EQ(t.seat(1).handCount, 3);
    for (int h = 1; h <= 3; ++h) {
        EXPECT_EQ(t.gs.statistics.outcomeCounts[1][kSingleWon], 3);
    }
    EXPECT_EQ(t.seat(1).bankroll, 1030);
    EXPECT_EQ(t.seat(1).hands[1].cardCount, 3);
}

TEST(Round, DealerSoftAceIsReducedOnlyAsFarAsNeeded)
{
    // A, 2, then an Ace and a ten: a hard 14 that draws on, not a bust.
    Table t({2, 0, 0});
    t.Start({kTen, kAce, 8, 2, Diamonds(1), kKing, 5});
    EXPECT_EQ(t.gs.dealerCardNo, 5);
    EXPECT_EQ(t.gs.dealerTotal, 19);
    EXPECT_EQ(t.seat(1).bankroll, 990);
}

TEST(Round, DealerDrawsSoftSeventeenOnlyUnderTheRule)
{
    struct Case {
        std::vector<int16_t> dealer; // up, hole, then draws
        int hitsSoft17;
        int total;
        int cards;
    };
    const Case cases[] = {{{kAce, 6, 4}, 1, 21, 3}, {{kAce, 6, 4}, 0, 17, 2}, {{kTen, 7, 4}, 1, 17, 2},
                          {{kAce, Diamonds(1), 5, kTen}, 0, 17, 3}};
    for (const Case& c : cases) {
        Table t({2, 0, 0});
        t.gs.settings.dealerHitsSoft17 = static_cast<int16_t>(c.hitsSoft17);
        std::vector<int16_t> cards{kTen, c.dealer[0], 8, c.dealer[1]};
        cards.insert(cards.end(), c.dealer.begin() + 2, c.dealer.end());
        t.Start(cards);
        EXPECT_EQ(t.gs.dealerTotal, c.total) << c.hitsSoft17;
        EXPECT_EQ(t.gs.dealerCardNo, c.cards);
    }
}

TEST(Round, DealtAcesAgainstADealerBlackjackLoseAsTwelve)
{
    Table t;
    t.Start({kAce, kTen, Diamonds(1), Hearts(1)});
    t.engine.ConfirmBet(10);
    EXPECT_EQ(t.engine.phase(), Phase::RoundOver);
    EXPECT_TRUE(InOrder(t.script(), {SetLabel{LabelId::PlayerHand, "12 Lose", 517, 129, true}, PlaySoundStep{Sound::Lose},
                                     Pause{5}}));
    EXPECT_EQ(t.seat(1).bankroll, 990);
}

TEST(Round, AHandCanHoldMoreThanSevenCards)
{
    Table t;
    t.Start({2, kTen, Diamonds(2), 7, kAce, Diamonds(1), Hearts(1), 40, Hearts(2), 41, 2, 3});
    t.engine.ConfirmBet(10);
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(t.engine.Act(Action::Hit)) << i;
    }
    EXPECT_EQ(t.seat(1).hands[1].cardCount, 10);
    EXPECT_EQ(t.seat(1).hands[1].handTotal, 17);
    EXPECT_TRUE(t.screen().cards[1][1][10].visible);
    EXPECT_EQ(t.screen().cards[1][1][10].picture, 103);
    ASSERT_TRUE(t.engine.Act(Action::Stand));
    EXPECT_TRUE(InOrder(t.script(), {SetLabel{LabelId::PlayerHand, "17 Push", 517, 165 - 126, true}}));
    EXPECT_EQ(t.seat(1).bankroll, 1000);
}

TEST(Round, ComputerSeatNeverSplitsANonPairAndFinishesOnUnknownCells)
{
    struct Case {
        int row;
        const char* cell;
        std::vector<int16_t> cards; // seat card 1, seat card 2, next card
        int cardsHeld;
    };
    const Case cases[] = {{12, "P", {kTen, 2, 5}, 3}, {16, "X", {kTen, 6, 3}, 3}, {17, "?", {kTen, 7, 3}, 2}};
    for (const Case& c : cases) {
        Table t({2, 0, 0});
        for (int up = 2; up <= 11; ++up) {
            t.gs.strategy.playStrategy[up][c.row] = c.cell;
        }
        t.Start({c.cards[0], kTen, c.cards[1], 8, c.cards[2]});
        EXPECT_EQ(t.engine.phase(), Phase::RoundOver);
        EXPECT_EQ(t.seat(1).hasSplit, 0);
        EXPECT_EQ(t.seat(1).hands[1].cardCount, c.cardsHeld) << c.cell;
    }
}

TEST(Round, HumanActionsAreRefusedWhenTheirButtonIsDisabled)
{
    Table t;
    t.gs.settings.doubleAny2 = 0;
    t.gs.settings.double10to11 = 1;
    t.Start({9, 7, 6, kTen, 4});
    EXPECT_FALSE(t.engine.Act(Action::Hit)) << "nothing before the bet";
    t.engine.ConfirmBet(10);
    EXPECT_FALSE(t.engine.ActionAllowed(Action::Double)) << "15 under the 10-11 rule";
    EXPECT_FALSE(t.engine.Act(Action::Double));
    EXPECT_FALSE(t.engine.Act(Action::Split));
    EXPECT_FALSE(t.engine.Act(static_cast<Action>('X')));
    EXPECT_EQ(t.seat(1).hands[1].cardCount, 2);
    EXPECT_TRUE(t.engine.Act(Action::Hit));
    EXPECT_EQ(t.seat(1).hands[1].handTotal, 19);
}

TEST(Round, StartingAGameMidRoundAbandonsItCleanly)
{
    Table t({1, 2, 0});
    t.Start({kTen, 9, 7, 6, kTen, kAce});
    t.engine.ConfirmBet(50);
    ASSERT_EQ(t.engine.phase(), Phase::AwaitAction);
    t.gs.settings.startBankroll[1] = 500;
    t.engine.StartGame();
    EXPECT_EQ(t.engine.phase(), Phase::AwaitBet);
    EXPECT_EQ(t.gs.curSeat, 1);
    EXPECT_EQ(t.seat(1).bankroll, 500);
    EXPECT_EQ(t.seat(1).handsPlayed, 0);
    EXPECT_FALSE(t.engine.Act(Action::Stand));
    EXPECT_FALSE(t.screen().actionBar.visible);
    EXPECT_FALSE(t.screen().cards[1][1][1].visible);
    const auto& script = t.script();
    ASSERT_FALSE(script.empty());
    EXPECT_EQ(script.front(), Step{PlaySoundStep{Sound::Stop}}) << "the new script starts from the resync, not the old round";
}

TEST(Round, NewPlayersEndTheRoundAndTheGameGoesOnWithItsBankrolls)
{
    // Before any game there is nothing to go on with.
    Table idle({1, 0, 0});
    idle.engine.ChangePlayers();
    EXPECT_EQ(idle.engine.phase(), Phase::Idle);

    Table t({1, 0, 0});
    t.Start({kTen, 9, 7, 6, kTen, kAce});
    t.gs.settings.recordErrors = 1;
    t.engine.ConfirmBet(50); // five units on count 0: a betting error
    ASSERT_EQ(t.engine.phase(), Phase::AwaitAction);
    ASSERT_EQ(t.gs.bettingErrors, 1);
    t.gs.seats[1].bankroll = 960; // as if earlier rounds had been played
    t.gs.settings.seatType[2] = SeatKind::Computer;
    t.engine.ChangePlayers();
    // The hand on the table is not played or paid; the figures start afresh.
    EXPECT_EQ(t.engine.phase(), Phase::RoundOver);
    EXPECT_FALSE(t.engine.Act(Action::Stand));
    EXPECT_EQ(t.seat(1).bankroll, 960);
    EXPECT_EQ(t.seat(1).handsPlayed, 0);
    EXPECT_EQ(t.gs.bettingErrors, 0);
    EXPECT_TRUE(t.gs.errorLog.empty());
    // The next round: the new computer seat bets after the human seat.
    t.engine.Continue();
    EXPECT_EQ(t.engine.phase(), Phase::AwaitBet);
    EXPECT_EQ(t.gs.curSeat, 1);
    EXPECT_EQ(t.seat(1).bankroll, 960);
    EXPECT_EQ(t.seat(2).bankroll, 1000);
    EXPECT_TRUE(t.engine.ConfirmBet(10));
    EXPECT_EQ(t.seat(2).handsPlayed, 1);
}

TEST(Round, BetsAreCheckedAgainstTheLadder)
{
    Table t;
    t.gs.settings.recordErrors = 1;
    t.gs.settings.bettingTutor = 1;
    t.gs.strategy.initialRunningCount = 3;
    t.Start({kTen, 9, 7, 8});
    t.engine.ConfirmBet(10); // the ladder says 4 units at a count of 3
    EXPECT_EQ(t.gs.bettingErrors, 1);
    EXPECT_EQ(EnglishLines(t.gs.errorLog), "\r\nHand 1: Should have bet 4 units not 1, on count of 3");
    EXPECT_TRUE(InOrder(t.script(), {PlaySoundStep{Sound::TutorError}, Pause{3}, SetBalloon{474, "", true, 0.75},
                                     SetBalloon{474, "Should have bet 4 units", true, 0}, Pause{10},
                                     SetBalloon{474, "Should have bet 4 units", false, 0}}));
}

TEST(Round, PlaysAreCheckedAgainstThePlayTable)
{
    Table t;
    t.gs.settings.recordErrors = 1;
    t.gs.settings.playingTutor = 0;
    t.Start({kTen, kTen, 6, 7, 5});
    t.engine.ConfirmBet(10);
    t.engine.Act(Action::Stand); // the table says hit 16
    EXPECT_EQ(t.gs.playingErrors, 1);
    EXPECT_EQ(EnglishLines(t.gs.errorLog), "\r\nHand 1: Should have HIT on 16, with dealer showing 10 , not STAND");
    EXPECT_EQ(CountSteps(t.script(), Step{PlaySoundStep{Sound::TutorError}}), 0) << "the tutor is off: logged silently";

    // With the tutor on the balloon stands beside the hand it judges, not on it.
    Table shown;
    shown.gs.settings.recordErrors = 1;
    shown.gs.settings.playingTutor = 1;
    shown.Start({kTen, kTen, 6, 7, 5});
    shown.engine.ConfirmBet(10);
    shown.engine.Act(Action::Stand);
    const int x = BalloonLeftBeside(1, 1, 2);
    EXPECT_TRUE(InOrder(shown.script(), {SetBalloon{x, "", true, 0.75}, SetBalloon{x, "Should have HIT", true, 0}}));
    const Rect balloon{x, kBalloonY, kBalloonSize, kBalloonSize};
    for (int c = 1; c <= 2; ++c) {
        const Point card = CardSlotPosition({1, 1, static_cast<int8_t>(c)});
        EXPECT_FALSE(balloon.Intersects({card.x, card.y, kCardWidth, kCardHeight})) << c;
    }
}

// Long run over every rule combination: money, cards and count stay exact.
TEST(Round, InvariantsHoldOverManyRounds)
{
    int combination = 0;
    for (int decks : {1, 2, 6, 8}) {
        for (int variant = 0; variant < 8; ++variant, ++combination) {
            Table t({2, 2, 2});
            Settings& s = t.gs.settings;
            s.decks = static_cast<int16_t>(decks);
            s.penetration = variant % 2 == 0 ? "80%" : "50%";
            s.dealerHitsSoft17 = static_cast<int16_t>(variant & 1);
            s.handsDown = static_cast<int16_t>((variant >> 1) & 1);
            s.doubleAny2 = static_cast<int16_t>((variant >> 2) & 1);
            s.double9to11 = static_cast<int16_t>(1 - s.doubleAny2);
            s.betStrategy = {0, 0, 1, 1};
            s.betUnit = {0, 10, 20, 10};
            t.gs.random.Seed(static_cast<uint64_t>(combination) + 11);
            t.engine.presenter().SetOn(combination % 8 == 0);
            t.engine.StartGame();
            const auto& cv = t.gs.strategy.countValues;
            for (int round = 0; round < 6000; ++round) {
                const int64_t shuffles = t.gs.shuffles;
                const int next = t.gs.nextCard;
                const int count = t.gs.runningCount;
                const bool cutCard = next >= t.gs.cutCardIndex;
                t.engine.presenter().DropScript();
                t.engine.Continue();
                ASSERT_EQ(t.engine.phase(), Phase::RoundOver);
                ASSERT_GE(t.gs.nextCard, 1);
                ASSERT_LE(t.gs.nextCard, t.gs.shoeSize + 1);
                int expected = 0;
                int from = 0;
                if (t.gs.shuffles == shuffles) {
                    ASSERT_GT(t.gs.nextCard, next) << "cards only move forward";
                    expected = count;
                    from = next;
                } else if (t.gs.shuffles == shuffles + 1 && cutCard) {
                    expected = t.gs.strategy.initialRunningCount;
                    from = 1;
                } else {
                    continue; // reshuffled in mid-round: cards of two shoes were counted
                }
                for (int p = from; p < t.gs.nextCard; ++p) {
                    expected += cv[t.gs.shoe[p].value];
                }
                ASSERT_EQ(t.gs.runningCount, expected) << "round " << round;
            }
            for (int seat = 1; seat <= 3; ++seat) {
                const auto& stats = t.gs.statistics.countStats[seat];
                const int64_t won = std::accumulate(stats[3].begin(), stats[3].end(), int64_t{0});
                const int64_t wagered = std::accumulate(stats[2].begin(), stats[2].end(), int64_t{0});
                EXPECT_EQ(t.seat(seat).bankroll - 1000, static_cast<double>(won)) << "seat " << seat;
                EXPECT_EQ(t.seat(seat).totalWagered, wagered);
            }
        }
    }
}

} // namespace
} // namespace kelvane::testing

namespace kelvane::testing {
namespace {

// The simulator's engine has no script at all; it must play the very same game.
TEST(Round, SilentEnginePlaysTheSameGameAsTheScriptedOne)
{
    Table scripted({2, 2, 2});
    scripted.gs.settings.betStrategy = {0, 0, 1, 1};
    scripted.gs.settings.handsDown = 1;
    GameState silentState = scripted.gs;
    SilentEngine silent(silentState);
    scripted.engine.StartGame();
    silent.StartGame();
    for (int round = 0; round < 20000; ++round) {
        scripted.engine.presenter().DropScript();
        scripted.engine.Continue();
        silent.Continue();
    }
    EXPECT_TRUE(silent.presenter().script().empty());
    EXPECT_EQ(silentState.nextCard, scripted.gs.nextCard);
    EXPECT_EQ(silentState.runningCount, scripted.gs.runningCount);
    EXPECT_EQ(silentState.shuffles, scripted.gs.shuffles);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(silentState.seats[s].bankroll, scripted.gs.seats[s].bankroll);
        EXPECT_EQ(silentState.statistics.countStats[s], scripted.gs.statistics.countStats[s]);
    }
}

} // namespace
} // namespace kelvane::testing
