// How a computer seat plays its table: as the table says, or within the house
// rules (rules/SeatAction.h), and the engine's seats playing so.

#include <map>

#include "TableFixture.h"
#include "rules/SeatAction.h"

namespace kelvane::testing {
namespace {

TurnHand Hand(int total, bool soft, int cards, int pairCard = 0, int seatHands = 1)
{
    return TurnHand{total, soft, cards, pairCard, seatHands};
}

TEST(SeatAction, PlayTableRowsAndWhatTheRulesAllow)
{
    // Rows: totals 2..21, soft 13..20 at 22..29, pairs at 30..39.
    EXPECT_EQ(PlayTableRow(Hand(16, false, 2)), 16);
    EXPECT_EQ(PlayTableRow(Hand(5, false, 1)), 5) << "a single card after a split";
    EXPECT_EQ(PlayTableRow(Hand(18, true, 3)), 27);
    EXPECT_EQ(PlayTableRow(Hand(21, true, 3)), 21) << "a soft 21 reads the row of 21";
    EXPECT_EQ(PlayTableRow(Hand(16, false, 2, 8)), 36);
    EXPECT_EQ(PlayTableRow(Hand(12, true, 2, 11)), 39);
    EXPECT_EQ(PlayTableRow(Hand(12, true, 2)), 0) << "a soft 12 has no row";

    struct Case {
        TurnHand hand;
        PlayRules rules;
        bool doubleAllowed;
        bool splitAllowed;
    };
    const PlayRules any{DoubleRule::AnyTwo, true, 3};
    const PlayRules tenEleven{DoubleRule::TenToEleven, false, 2};
    const PlayRules nineEleven{DoubleRule::NineToEleven, true, 3};
    const Case cases[] = {
        {Hand(9, false, 2), any, true, false},
        {Hand(9, false, 2), tenEleven, false, false},
        {Hand(9, false, 2), nineEleven, true, false},
        {Hand(11, false, 2, 0, 2), tenEleven, false, false}, // no double after a split
        {Hand(11, false, 2, 0, 2), any, true, false},
        {Hand(11, false, 3), any, false, false},
        {Hand(20, true, 2), nineEleven, false, false},       // A,9 counts the Ace as 11
        {Hand(12, true, 2, 11), nineEleven, false, true},    // A,A totals 22 for the doubling rule
        {Hand(16, false, 2, 8, 2), tenEleven, false, false}, // split once
        {Hand(16, false, 2, 8, 2), any, true, true},
        {Hand(16, false, 2, 8, 3), any, true, false}, // never a fourth hand
        {Hand(10, false, 2), PlayRules{DoubleRule::Never, true, 3}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("total " + std::to_string(c.hand.total) + (c.hand.soft ? " soft" : "") + ", cards " +
                     std::to_string(c.hand.cards) + ", pair " + std::to_string(c.hand.pairCard) + ", hands " +
                     std::to_string(c.hand.seatHands));
        EXPECT_EQ(DoubleAllowed(c.hand, c.rules), c.doubleAllowed);
        EXPECT_EQ(SplitAllowed(c.hand, c.rules), c.splitAllowed);
    }
    EXPECT_EQ(DoubleRuleOf(false, false, true), DoubleRule::TenToEleven);
    EXPECT_EQ(DoubleRuleOf(true, false, true), DoubleRule::AnyTwo);
    EXPECT_EQ(DoubleRuleOf(false, false, false), DoubleRule::Never);
}

TEST(SeatAction, TheTableAloneOrWithinTheHouseRules)
{
    // Rows not named here hold "H".
    const std::map<int, char> table{
        {9, 'D'},  {10, 'D'}, {11, 'D'}, {12, 'P'}, {15, 'X'}, {16, 'H'}, {17, 'S'},
        {18, 'S'}, {26, 'D'}, {27, 'D'}, {28, 'D'}, {33, 'P'}, {36, 'P'}, {39, 'P'},
    };
    const auto cellAt = [&table](int row) {
        if (row < kFirstPlayRow || row > kLastPlayRow) {
            return '?';
        }
        const auto found = table.find(row);
        return found == table.end() ? 'H' : found->second;
    };
    const PlayRules tenEleven{DoubleRule::TenToEleven, false, 2}; // no double after split, split once
    const PlayRules tenElevenDas{DoubleRule::TenToEleven, true, 3};
    const PlayRules any{DoubleRule::AnyTwo, true, 3};
    const PlayRules anyOnce{DoubleRule::AnyTwo, true, 2};
    struct Case {
        const char* what;
        TurnHand hand;
        PlayRules rules;
        char table;  // SeatPlay::FollowTable
        char within; // SeatPlay::KeepHouseRules
    };
    const Case cases[] = {
        {"9 under 10-11", Hand(9, false, 2), tenEleven, 'D', 'H'},
        {"9 under any two", Hand(9, false, 2), any, 'D', 'D'},
        {"11 after a split, no double after split", Hand(11, false, 2, 0, 2), tenEleven, 'D', 'H'},
        {"11 after a split, double after split", Hand(11, false, 2, 0, 2), tenElevenDas, 'D', 'D'},
        {"11 of three cards", Hand(11, false, 3), any, 'H', 'H'},
        {"soft 17 under 10-11", Hand(17, true, 2), tenEleven, 'D', 'H'},
        {"soft 18 under 10-11", Hand(18, true, 2), tenEleven, 'D', 'S'},
        {"soft 19 under 10-11", Hand(19, true, 2), tenEleven, 'D', 'S'},
        {"soft 18 of three cards", Hand(18, true, 3), any, 'H', 'S'},
        {"8,8 on the second hand, split once", Hand(16, false, 2, 8, 2), tenEleven, 'P', 'H'},
        {"8,8 on the second hand, split twice", Hand(16, false, 2, 8, 2), any, 'P', 'P'},
        {"8,8 on the third hand", Hand(16, false, 2, 8, 3), any, 'H', 'H'},
        {"5,5 played as 10, double after split", Hand(10, false, 2, 5, 2), anyOnce, 'P', 'D'},
        {"5,5 played as 10, no double after split", Hand(10, false, 2, 5, 2), tenEleven, 'P', 'H'},
        {"A,A that may not split: a soft 12", Hand(12, true, 2, 11, 2), anyOnce, 'P', 'H'},
        {"a P on a hand that is no pair", Hand(12, false, 2), any, 'H', 'H'},
        {"an unknown cell below 17", Hand(15, false, 2), any, 'H', 'H'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputerSeatAction(c.hand, c.rules, SeatPlay::FollowTable, cellAt), c.table) << c.what;
        EXPECT_EQ(ComputerSeatAction(c.hand, c.rules, SeatPlay::KeepHouseRules, cellAt), c.within) << c.what;
    }
    // An unknown cell on a dealt pair of Aces: the table's seats read the 22
    // of the deal and stand; within the rules the soft 12 hits.
    const auto unknown = [](int) { return 'X'; };
    EXPECT_EQ(ComputerSeatAction(Hand(12, true, 2, 11), any, SeatPlay::FollowTable, unknown), 'S');
    EXPECT_EQ(ComputerSeatAction(Hand(12, true, 2, 11), any, SeatPlay::KeepHouseRules, unknown), 'H');
    EXPECT_EQ(ComputerSeatAction(Hand(17, false, 3), any, SeatPlay::KeepHouseRules, unknown), 'S');
}

// A computer seat on the table under doubling on 10 and 11 only, no double
// after a split and one split: the table's seats double and split as their
// table says; seats that keep the house rules do not.
TEST(SeatPlay, ComputerSeatsKeepTheHouseRulesOnlyWhenAsked)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> cells;
        std::vector<int16_t> shoe; // seat card 1, up card, seat card 2, hole card, then the draws
        // As the table says, then within the rules.
        std::array<int, 2> cardsOfHand1;
        std::array<bool, 2> hand1Doubled;
        std::array<int, 2> hands;
        std::array<double, 2> bankroll;
    };
    const Case cases[] = {
        // 5,4 against a 6: a double, or a hit to 19; the dealer's 16 busts.
        {"9", {{9, "D"}}, {5, 6, 4, kTen, kJack, kQueen}, {3, 3}, {true, false}, {1, 1}, {1020, 1010}},
        // 8,8 split; hand 1 draws a 3: 11 doubled, or hit to 21; hand 2 draws 9.
        {"11 after a split",
         {},
         {8, 6, Diamonds(8), kTen, 3, kJack, 9, kQueen},
         {3, 3},
         {true, false},
         {2, 2},
         {1030, 1020}},
        // A,7 against a 6: a double to hard 18, or a stand on soft 18.
        {"soft 18", {{27, "D"}}, {kAce, 6, 7, kTen, kJack, kQueen}, {3, 2}, {true, false}, {1, 1}, {1020, 1010}},
        // 8,8 split; hand 1 draws another 8: a second split, or a hard 16 hit.
        {"a second split",
         {},
         {8, 6, Diamonds(8), kTen, Hearts(8), kJack, kQueen, kKing, Diamonds(10), Diamonds(11)},
         {2, 3},
         {false, false},
         {3, 2},
         {1030, 1000}},
    };
    for (const Case& c : cases) {
        for (int within = 0; within < 2; ++within) {
            SCOPED_TRACE(std::string(c.what) + (within != 0 ? ", within the rules" : ", as the table says"));
            Table t({2, 0, 0});
            t.gs.settings.doubleAny2 = 0;
            t.gs.settings.double10to11 = 1;
            t.gs.settings.doubleAfterSplit = 0;
            t.gs.settings.splitOnce = 1;
            t.gs.settings.splitMultiple = 0;
            t.gs.trainerOptions.computerSeatsKeepHouseRules = within != 0;
            for (const auto& [row, cell] : c.cells) {
                t.gs.strategy.playStrategy[6][row] = cell;
            }
            t.Start(c.shoe);
            ASSERT_EQ(t.engine.phase(), Phase::RoundOver);
            EXPECT_EQ(t.seat(1).handCount, c.hands[within]);
            EXPECT_EQ(t.seat(1).hands[1].cardCount, c.cardsOfHand1[within]);
            EXPECT_EQ(t.seat(1).hands[1].doubled != 0, c.hand1Doubled[within]);
            EXPECT_EQ(t.seat(1).bankroll, c.bankroll[within]);
        }
    }
}

} // namespace
} // namespace kelvane::testing
