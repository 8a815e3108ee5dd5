#include "TableFixture.h"

namespace kelvane::testing {
namespace {

// Puts a hand in front of the engine as the current hand of seat 1.
void SetHand(Table& t, std::vector<int16_t> values, int total, int softAces)
{
    t.gs.curSeat = 1;
    t.gs.curHand = 1;
    t.gs.curCardNo = static_cast<int16_t>(values.size());
    Hand& hand = t.gs.seats[1].hands[1];
    for (size_t i = 0; i < values.size(); ++i) {
        hand.handCards[i + 1] = values[i];
    }
    hand.handTotal = static_cast<int16_t>(total);
    t.gs.seats[1].softAces = static_cast<int16_t>(softAces);
}

TEST(PlayRow, FollowsThePairSoftHardRule)
{
    struct Case {
        const char* name;
        std::vector<int16_t> values;
        int total;
        int softAces;
        int row;
        const char* label;
    };
    const Case cases[] = {
        {"A-A", {11, 11}, 22, 2, 39, "A-A"}, {"A+3+7", {11, 3, 7}, 21, 1, 21, "21"},
        {"A+2+3", {11, 2, 3}, 16, 1, 25, "A5"}, {"K+Q", {10, 10}, 20, 0, 38, "10-10"},
        {"5-5", {5, 5}, 10, 0, 33, "5-5"},     {"split 3", {3}, 3, 0, 3, "3"},
        {"A+7", {11, 7}, 18, 1, 27, "A7"},     {"9+7", {9, 7}, 16, 0, 16, "16"},
    };
    for (const Case& c : cases) {
        Table t;
        SetHand(t, c.values, c.total, c.softAces);
        EXPECT_EQ(t.engine.PlayRow(), c.row) << c.name;
        EXPECT_EQ(PlayRowLabel(c.row), c.label) << c.name;
    }
}

TEST(PlayAdvice, ADoubleCountsAsAHitOnOtherThanTwoCards)
{
    Table t;
    t.gs.dealerUpCard = 6;
    t.gs.strategy.playStrategy[6][11] = "D";
    SetHand(t, {6, 5}, 11, 0);
    EXPECT_EQ(t.engine.PlayAdvice(), 'D');
    SetHand(t, {2, 4, 5}, 11, 0);
    EXPECT_EQ(t.engine.PlayAdvice(), 'H');
    t.gs.strategy.playStrategy[6][10] = "D";
    SetHand(t, {10}, 10, 0);
    EXPECT_EQ(t.engine.PlayAdvice(), 'H') << "a single card after a split";
    t.gs.strategy.playStrategy[6][3] = "H";
    SetHand(t, {3}, 3, 0);
    EXPECT_EQ(t.engine.PlayAdvice(), 'H');
    t.gs.strategy.playStrategy[6][16] = "stand";
    SetHand(t, {10, 6}, 16, 0);
    EXPECT_EQ(t.engine.PlayAdvice(), '?') << "a cell the table does not know";
}

TEST(BetLadder, ComputerAndTutorLookupsDifferOnlyAboveRowNine)
{
    StrategyTables t;
    const int thresholds[11] = {0, -1, 0, 1, 2, 3, 4, 5, 6, 7, 9};
    for (int r = 1; r <= 10; ++r) {
        t.betCountThreshold[r] = static_cast<int16_t>(thresholds[r]);
        t.betUnits[r] = static_cast<int16_t>(r);
    }
    struct Case {
        int count;
        int computer;
        std::optional<int> tutor;
    };
    const Case cases[] = {{-5, 1, 1}, {-1, 1, 1}, {0, 2, 2}, {3, 5, 5}, {7, 9, 9},
                          {8, 10, std::nullopt}, {9, 10, 10}, {20, 10, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(ComputerBetUnits(t, c.count), c.computer) << c.count;
        EXPECT_EQ(TutorBetUnits(t, c.count), c.tutor) << c.count;
    }
    t.betCountThreshold[10] = 8;
    EXPECT_EQ(TutorBetUnits(t, 8), 10);
}

} // namespace
} // namespace kelvane::testing
