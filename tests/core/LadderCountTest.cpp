// The count a bet ladder is read at: its rows are running counts, or true
// counts over the cards left. The seats betting by the count, the betting
// tutor, the Recommendation and the round recording all read the same one.
#include "TableFixture.h"

#include "progress/RoundRecording.h"
#include "round/LadderCount.h"

namespace kelvane::testing {
namespace {

struct LadderCase {
    int runningCount;
    int decksLeft; // a fresh shoe of these decks
    bool balanced;
    int runningUnits; // the ladder read at the running count
    int trueUnits;    // read at the true count (half-deck resolution, floor)
};

// The fixture's ladder: rows up to 0, 1, ..., 8 bet 1 ... 9 units, from 9 on 10.
const LadderCase kCases[] = {
    {6, 6, true, 7, 2},    // true count +1
    {6, 2, true, 7, 4},    // +3
    {12, 6, true, 10, 3},  // +2
    {9, 8, true, 10, 2},   // 9 / 8 decks: +1
    {5, 6, true, 6, 1},    // 5 / 6 decks: 0 (floor)
    {-4, 2, true, 1, 1},   // -2: the first row either way
    {3, 1, true, 4, 4},    // one deck: the same count
    {6, 6, false, 7, 7},   // an unbalanced count compares its running count
};

TEST(LadderCount, SeatsTutorAndRecordingReadTheLadderAtItsCount)
{
    for (const LadderCase& c : kCases) {
        for (const LadderCount ladder : {LadderCount::Running, LadderCount::True}) {
            const int want = ladder == LadderCount::True ? c.trueUnits : c.runningUnits;
            SCOPED_TRACE(::testing::Message() << "running count " << c.runningCount << ", " << c.decksLeft
                                              << " decks, balanced " << c.balanced << ", "
                                              << (ladder == LadderCount::True ? "true" : "running")
                                              << " count ladder");
            // A human seat and a seat betting by the count.
            Table t({1, 2, 0});
            t.gs.settings.decks = static_cast<int16_t>(c.decksLeft);
            t.gs.settings.betStrategy[2] = 1;
            t.gs.settings.recordErrors = 1;
            t.gs.settings.bettingTutor = 1;
            t.gs.strategy.initialRunningCount = static_cast<int16_t>(c.runningCount);
            if (!c.balanced) {
                t.gs.strategy.countValues[7] = 1; // KO's seven
            }
            t.gs.deviations.ladder = ladder;
            t.Start({kTen, 9, kTen, kTen, 8, 7});
            ASSERT_EQ(t.engine.phase(), Phase::AwaitBet);
            ASSERT_EQ(t.gs.runningCount, c.runningCount);
            EXPECT_EQ(LadderCountOf(t.gs), ladder == LadderCount::True ? PlayCountOf(t.gs) : c.runningCount);

            // The Recommendation while the bet dialog is up.
            t.engine.ShowRecommendation(true);
            const Text advice(Message::YouShouldBetUnits, {}, want);
            bool advised = false;
            for (const SetBalloon& balloon : StepsOf<SetBalloon>(t.script())) {
                advised = advised || (balloon.visible && balloon.text == advice);
            }
            EXPECT_TRUE(advised) << advice;
            // The round recording's advised bet.
            EXPECT_EQ(BetAt(t.gs, 1, 10).advisedUnits, want);

            // The human bets one unit: wrong unless the ladder says one; the
            // log line gives the count the ladder was read at.
            const int ladderCount = LadderCountOf(t.gs);
            ASSERT_TRUE(t.engine.ConfirmBet(10));
            EXPECT_EQ(t.gs.bettingErrors, want == 1 ? 0 : 1);
            if (want != 1) {
                ASSERT_EQ(t.gs.errorLog.size(), 1U);
                EXPECT_NE(English(t.gs.errorLog[0]).find("Should have bet " + std::to_string(want) + " units"),
                          std::string::npos)
                    << t.gs.errorLog[0];
                EXPECT_TRUE(English(t.gs.errorLog[0]).ends_with(", on count of " + std::to_string(ladderCount)))
                    << t.gs.errorLog[0];
            }
            // The counting seat bets the ladder's units.
            EXPECT_EQ(t.seat(2).bet, 10 * want);
        }
    }
}

} // namespace
} // namespace kelvane::testing
