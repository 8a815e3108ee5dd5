// Dealing a situation as a two-card hand, and the playing drill's hands from
// the situations due again.
#include <gtest/gtest.h>

#include <set>

#include "TableFixture.h"
#include "drills/DrillTable.h"
#include "drills/PlayingDrill.h"
#include "progress/SituationHand.h"

namespace kelvane {
namespace {

using testing::SimpleStrategy;
using testing::Table;

// Walks every play row against every up card 2..11 on one seeded generator. A row that
// SituationDealable rejects must give no hand. A dealt hand must rebuild the same row from its two
// cards, show the asked up card, take the table's cell as its answer and use card numbers 1..52.
TEST(SituationHand, EveryDealableRowIsDealtAsItsRowAndJudgedByTheTable)
{
    StrategyTables tables = SimpleStrategy();
    // A lone cell changed inside hard 12 shows that the answer is read as playStrategy[up][row],
    // up card first. The closing assertion deals hard 12 against a 3 and expects this S.
    tables.playStrategy[3][12] = "S"; // one cell away from the rest of its row
    Random random(5);
    for (int row = kFirstPlayRow; row <= kLastPlayRow; ++row) {
        for (int up = 2; up <= 11; ++up) {
            SCOPED_TRACE("row " + std::to_string(row) + " up " + std::to_string(up));
            const auto hand = SituationHand(tables, {row, up}, random);
            ASSERT_EQ(hand.has_value(), SituationDealable(row));
            if (!hand) {
                continue;
            }
            // Rebuilding the row from the dealt cards catches a pair dealt for a hard row, or a
            // soft hand for a hard one, that happens to have the right total.
            EXPECT_EQ(TwoCardPlayRow(hand->playerCard1, hand->playerCard2), row);
            EXPECT_EQ(CardValue(hand->dealerCard), up);
            EXPECT_EQ(hand->answer, tables.playStrategy[up][row]);
            for (int card : {hand->playerCard1, hand->playerCard2, hand->dealerCard}) {
                EXPECT_TRUE(card >= 1 && card <= 52);
            }
        }
    }
    EXPECT_EQ(SituationHand(tables, {12, 3}, random)->answer, "S");
}

// Besides rows two cards cannot make, an up card outside 2..11 gives no hand, and so does a cell
// whose letter is not an action.
TEST(SituationHand, RowsThatTwoCardsCannotMakeAndBadCells)
{
    const StrategyTables tables = SimpleStrategy();
    Random random(1);
    // Hard 2..4 (a lone card after a split), hard 20 (a pair of tens is its
    // own row), hard 21 (two cards make a blackjack), out of the table.
    for (int row : {0, 2, 3, 4, 20, 21, 40}) {
        EXPECT_FALSE(SituationDealable(row)) << row;
        EXPECT_FALSE(SituationHand(tables, {row, 10}, random)) << row;
    }
    // Hard 5 (2+3) and hard 19 (10+9) are the hard ends that two non-pair cards can make.
    for (int row : {5, 19, 22, 29, 30, 38, 39}) {
        EXPECT_TRUE(SituationDealable(row)) << row;
    }
    for (int up : {0, 1, 12}) {
        EXPECT_FALSE(SituationHand(tables, {16, up}, random)) << up;
    }
    StrategyTables odd = tables;
    odd.playStrategy[10][16] = "X";
    EXPECT_FALSE(SituationHand(odd, {16, 10}, random));
}

// Over 400 deals of hard 12 against a ten, the unordered values must be exactly the four non-pair
// ways. The dealer's ten must come as every rank CardRank gives a ten-valued card, and the first
// player card must come in all four suits.
TEST(SituationHand, AHard12ComesInEveryWayAndTensInEveryRank)
{
    const StrategyTables tables = SimpleStrategy();
    Random random(9);
    std::set<std::pair<int, int>> ways;
    std::set<int> tenRanks;
    std::set<int> suits;
    for (int i = 0; i < 400; ++i) {
        const auto hand = SituationHand(tables, {12, 10}, random);
        ASSERT_TRUE(hand);
        const int a = CardValue(hand->playerCard1);
        const int b = CardValue(hand->playerCard2);
        // Ordering each pair high-first counts 2+10 and 10+2 as the same way.
        ways.insert({std::max(a, b), std::min(a, b)});
        tenRanks.insert(CardRank(hand->dealerCard));
        suits.insert(CardSuitBlock(hand->playerCard1));
    }
    EXPECT_EQ(ways, (std::set<std::pair<int, int>>{{10, 2}, {9, 3}, {8, 4}, {7, 5}}));
    EXPECT_EQ(tenRanks, (std::set<int>{10, 11, 12, 13}));
    EXPECT_EQ(suits.size(), 4U);
}

// A playing drill on the fixture's engine with the simple strategy. Shown clears the presenter's
// script and then calls DealShown, which every test here does before it calls Answer.
struct MistakesTable : Table {
    PlayingDrill drill{engine};
    MistakesTable()
    {
        gs.strategy = SimpleStrategy();
        drill.Open();
        engine.presenter().DropScript();
    }
    void Shown()
    {
        engine.presenter().DropScript();
        drill.DealShown();
    }
};

// With no due hands the drill can neither deal nor leave Idle. Due hands are dealt in list order
// and stay listed until answered. An answer removes a hand whether right or wrong, but a hand
// dealt by Deal leaves the list alone.
TEST(PlayingDrillMistakes, DealsTheDueHandsInTurnAndEachLeavesWhenAnswered)
{
    MistakesTable t;
    t.drill.SetSource(DrillHandSource::Mistakes);
    EXPECT_FALSE(t.drill.CanDeal());
    EXPECT_FALSE(t.drill.DealNext());
    EXPECT_EQ(t.drill.phase(), PlayingDrillPhase::Idle);

    Random random(3);
    const DrillHand twelve = *SituationHand(t.gs.strategy, {12, 3}, random);
    const DrillHand eights = *SituationHand(t.gs.strategy, {36, 10}, random);
    t.drill.SetDueHands({twelve, eights});
    ASSERT_TRUE(t.drill.CanDeal());
    ASSERT_TRUE(t.drill.DealNext());
    EXPECT_EQ(t.drill.hand(), twelve);
    EXPECT_EQ(t.drill.record(), 0);
    EXPECT_EQ(t.drill.dueHands().size(), 2U); // still due until answered
    t.Shown();
    // Standing on hard 12 against a 3 is wrong by the simple strategy, yet the hand still leaves
    // the list.
    ASSERT_TRUE(t.drill.Answer('S'));
    EXPECT_FALSE(t.drill.lastRight());
    EXPECT_EQ(t.drill.dueHands(), std::vector<DrillHand>{eights});
    t.drill.VerdictShown();

    // A hand dealt on purpose leaves the list as it is.
    t.drill.Deal(twelve, 0);
    t.Shown();
    t.drill.Answer('H');
    EXPECT_EQ(t.drill.dueHands(), std::vector<DrillHand>{eights});
    t.drill.VerdictShown();

    // After the Deal detour, DealNext resumes with the one hand still due.
    ASSERT_TRUE(t.drill.DealNext());
    EXPECT_EQ(t.drill.hand(), eights);
    t.Shown();
    ASSERT_TRUE(t.drill.Answer('P'));
    EXPECT_TRUE(t.drill.lastRight());
    // Answering the last due hand empties the list, so CanDeal turns false.
    EXPECT_TRUE(t.drill.dueHands().empty());
    EXPECT_FALSE(t.drill.CanDeal());
    // Judged by the table, the hands count in the score by kind.
    EXPECT_EQ(t.drill.kindScores()[static_cast<std::size_t>(HandKind::Pair)], (KindScore{1, 1}));
}

} // namespace
} // namespace kelvane
