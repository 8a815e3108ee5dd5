// What the table records for the progress history, read from a real round:
// the decisions of a split hand, the bets in units and the hands played.

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "progress/RoundRecording.h"

namespace kelvane {
namespace {

using namespace kelvane::testing;

TEST(ProgressRecording, DecisionsOfASplitRoundAsTheSeatSawThem)
{
    Table t;
    // Player 8, dealer 6, player 8, hole 10; then a 3 to the first split hand.
    t.Start({8, 6, Diamonds(8), kTen, 3, 9, 5});
    ASSERT_TRUE(t.engine.ConfirmBet(10));
    std::vector<DecisionRecord> decisions;
    auto act = [&](char letter) {
        if (auto decision = DecisionAt(t.gs, t.engine.PlayRow(), t.engine.PlayAdvice(), letter)) {
            decisions.push_back(std::move(*decision));
        }
        ASSERT_TRUE(t.engine.Act(static_cast<Action>(letter)));
    };
    act('P');
    act('H'); // 8 + 3: the split hand's second card, no decision
    act('S'); // 11, where the table says double: an error
    act('S'); // standing on the second 8 alone is a choice, and a wrong one
    ASSERT_EQ(t.engine.phase(), Phase::RoundOver);

    struct Expected {
        std::vector<int> cards;
        int row;
        char advice;
        char taken;
        int cardsLeft;
        int runningCount;
    };
    // Six decks; the hole card is not counted while it lies face down.
    const Expected expected[] = {
        {{8, 8}, 36, 'P', 'P', 308, 1},
        {{8, 3}, 11, 'D', 'S', 307, 2},
        {{8}, 8, 'H', 'S', 307, 2},
    };
    ASSERT_EQ(decisions.size(), std::size(expected));
    for (size_t i = 0; i < decisions.size(); ++i) {
        SCOPED_TRACE("decision " + std::to_string(i + 1));
        EXPECT_EQ(decisions[i].playerCards, expected[i].cards);
        EXPECT_EQ(decisions[i].dealerUp, 6);
        EXPECT_EQ(decisions[i].row, expected[i].row);
        EXPECT_EQ(decisions[i].advice, expected[i].advice);
        EXPECT_EQ(decisions[i].taken, expected[i].taken);
        EXPECT_EQ(decisions[i].cardsLeft, expected[i].cardsLeft);
        EXPECT_EQ(decisions[i].runningCount, expected[i].runningCount);
        EXPECT_FALSE(decisions[i].costInBets);
    }
    EXPECT_EQ(HumanHandsOfRound(t.gs), 2);
}

TEST(ProgressRecording, BetsInUnitsAgainstTheLadder)
{
    Table t;
    t.gs.runningCount = 3; // the ladder says 4 units
    struct Case {
        int unit;
        int64_t wager;
        double units;
    };
    const Case cases[] = {{10, 40, 4.0}, {10, 10, 1.0}, {10, 25, 2.5}, {5, 15, 3.0}, {0, 7, 7.0}};
    for (const Case& c : cases) {
        t.gs.settings.betUnit[2] = static_cast<int16_t>(c.unit);
        const BetRecord bet = BetAt(t.gs, 2, c.wager);
        EXPECT_EQ(bet.runningCount, 3);
        EXPECT_EQ(bet.advisedUnits, 4);
        EXPECT_DOUBLE_EQ(bet.unitsBet, c.units) << c.wager << " at a unit of " << c.unit;
    }
}

TEST(ProgressRecording, OnlyHumanSeatsHandsCount)
{
    Table t({1, 2, 1});
    for (int s = 1; s <= 3; ++s) {
        t.gs.seats[s].handCount = static_cast<int16_t>(s);
    }
    EXPECT_EQ(HumanHandsOfRound(t.gs), 1 + 3);
}

TEST(ProgressRecording, RulesSummary)
{
    Settings s = TestSettings();
    EXPECT_EQ(RulesSummary(s), "6 decks, S17, double any 2, DAS, resplit, 1 seat");
    s.decks = 1;
    s.dealerHitsSoft17 = 1;
    s.doubleAny2 = 0;
    s.double10to11 = 1;
    s.doubleAfterSplit = 0;
    s.splitMultiple = 0;
    s.splitOnce = 1;
    s.seatType = {SeatKind::None, SeatKind::Human, SeatKind::Computer, SeatKind::Human};
    EXPECT_EQ(RulesSummary(s), "1 deck, H17, double 10-11, 3 seats");
    s.double10to11 = 0;
    s.splitOnce = 0;
    EXPECT_EQ(RulesSummary(s), "1 deck, H17, no double, no split, 3 seats");
    EXPECT_EQ(RulesSummary(s, SurrenderRule::Late), "1 deck, H17, no double, no split, late surrender, 3 seats");
    EXPECT_EQ(RulesSummary(s, SurrenderRule::Early, BlackjackPayout::SixToFive),
              "1 deck, H17, no double, no split, early surrender, blackjack pays 6:5, 3 seats");
    EXPECT_EQ(RulesSummary(s, SurrenderRule::None, BlackjackPayout::SixToFive),
              "1 deck, H17, no double, no split, blackjack pays 6:5, 3 seats");
}

TEST(ProgressRecording, DecisionsAreJudgedByTheCount)
{
    // 16 against 10 stands at a true count of 0 or more; 308 cards left.
    struct Case {
        int runningCount;
        char taken;
        char advice;
        bool indexPlay;
    };
    const Case cases[] = {
        {-12, 'H', 'H', false}, // below the index, the play table's hit
        {-12, 'D', 'H', false}, // a basic error
        {-12, 'S', 'H', true},  // the index taken out of its count
        {0, 'S', 'S', true},    // the index
        {0, 'H', 'S', true},    // the index missed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.runningCount << " " << c.taken);
        Table t;
        t.gs.deviations.plays = {Deviation{HandKind::Hard, 16, 10, CountDirection::AtOrAbove, 0, 'S'}};
        t.Start({kTen, kTen, 6, 7, 5});
        ASSERT_TRUE(t.engine.ConfirmBet(10));
        t.gs.runningCount = static_cast<int16_t>(c.runningCount);
        auto decision = DecisionAt(t.gs, t.engine.PlayRow(), t.engine.PlayAdvice(), c.taken);
        ASSERT_TRUE(decision);
        JudgeDecision(t.gs, c.taken, *decision);
        EXPECT_EQ(decision->advice, c.advice);
        EXPECT_EQ(decision->indexPlay, c.indexPlay);
    }
}

TEST(ProgressRecording, PlayingDrillAnswers)
{
    struct Case {
        DrillHand hand;
        char given;
        DrillHandSource source;
        Situation situation;
        char answer;
        const char* sourceName;
    };
    const Case cases[] = {
        {{"", "S", 10, 6, 9}, 'H', DrillHandSource::Deck, {16, 9}, 'S', "deck"},
        {{"", "P", kAce, Diamonds(1), kKing}, 'P', DrillHandSource::Strategy, {39, 10}, 'P', "strategy"},
        {{"", "D", kAce, 7, Hearts(1)}, 'S', DrillHandSource::Mistakes, {27, 11}, 'D', "mistakes"},
    };
    for (const Case& c : cases) {
        const PlayingDrillAnswer record = DrillAnswerRecord(StrategyTables{}, c.hand, c.given, c.source);
        EXPECT_EQ((Situation{record.row, record.dealerUp}), c.situation) << c.sourceName;
        EXPECT_EQ(record.answer, c.answer);
        EXPECT_EQ(record.given, c.given);
        EXPECT_EQ(record.source, c.sourceName);
    }
}

} // namespace
} // namespace kelvane
