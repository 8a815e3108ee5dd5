// The tutor judges by the count: the right play is CountedPlayOf's, an index
// play's error is told (and counted) apart from a basic-strategy error, and
// the insurance answer follows the insurance index.

#include <string>
#include <vector>

#include "TableFixture.h"
#include "tutor/PlayJudgement.h"

namespace kelvane::testing {
namespace {

const Deviation kStand16v10{HandKind::Hard, 16, 10, CountDirection::AtOrAbove, 0, 'S'};

// A table whose only seat holds 16 against a 10 (6 decks: 308 cards left,
// six decks at either resolution), waiting for its action, at the running
// count given.
struct SixteenAgainstTen : Table {
    explicit SixteenAgainstTen(int runningCount, TrueCountRounding rounding = TrueCountRounding::Floor,
                               std::vector<Deviation> plays = {kStand16v10})
    {
        gs.settings.recordErrors = 1;
        gs.settings.playingTutor = 1;
        gs.trainerOptions.trueCountRounding = rounding;
        gs.deviations.plays = std::move(plays);
        Start({kTen, kTen, 6, 7, 5});
        engine.ConfirmBet(10);
        gs.runningCount = static_cast<int16_t>(runningCount);
    }

    std::string Balloon() const
    {
        const auto balloons = StepsOf<SetBalloon>(script());
        return balloons.empty() ? std::string() : English(balloons.back().text);
    }
};

TEST(TutorJudgement, IndexPlayAroundItsIndexForEachRounding)
{
    // 16 against 10 stands at a true count of 0 or more; the running count
    // over six decks left is rounded as the trainer's option says.
    struct Case {
        TrueCountRounding rounding;
        int runningCount;
        int compared; // the true count the table shows
        char right;
    };
    const Case cases[] = {
        {TrueCountRounding::Floor, -3, -1, 'H'},    // -0.5: index - 1
        {TrueCountRounding::Truncate, -3, 0, 'S'},  // -0.5: at the index
        {TrueCountRounding::Nearest, -3, -1, 'H'},  // -0.5: away from zero
        {TrueCountRounding::Truncate, -9, -1, 'H'}, // -1.5
        {TrueCountRounding::Floor, 3, 0, 'S'},      // 0.5
        {TrueCountRounding::Nearest, 3, 1, 'S'},    // 0.5: index + 1
        {TrueCountRounding::Floor, 6, 1, 'S'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rounding " << static_cast<int>(c.rounding) << " count " << c.runningCount);
        SixteenAgainstTen t(c.runningCount, c.rounding);
        ASSERT_EQ(PlayCountOf(t.gs), c.compared);
        const char wrong = c.right == 'H' ? 'S' : 'H';
        EXPECT_EQ(JudgePlayAt(t.gs, c.right).error, TutorError::None);
        ASSERT_TRUE(t.engine.Act(wrong == 'S' ? Action::Stand : Action::Hit));
        // Either way the index decided it: taking its play below the index
        // misapplies it, not taking it at the index misses it.
        EXPECT_EQ(t.gs.indexErrors, 1);
        EXPECT_EQ(t.gs.playingErrors, 0);
        const std::string said =
            c.right == 'S' ? "Should have STOOD: 16 against 10 stands at a true count of 0 or more"
                           : "Should have HIT: 16 against 10 stands at a true count of 0 or more, but the count is " +
                                 std::to_string(c.compared);
        EXPECT_EQ(t.Balloon(), said);
        ASSERT_EQ(t.gs.errorLog.size(), 1u);
        EXPECT_EQ(English(t.gs.errorLog[0]),
                  "Hand 1 (index play): " + said + ", not " + (wrong == 'S' ? "STAND" : "HIT"));
        EXPECT_EQ(ErrorKindOfLine(t.gs.errorLog[0]), TutorError::Index);
    }
}

TEST(TutorJudgement, UnbalancedCountComparesTheRunningCount)
{
    // A count whose deck sums to +4 (sevens count +1) is compared as it runs.
    const Deviation stand{HandKind::Hard, 16, 10, CountDirection::AtOrAbove, 4, 'S'};
    struct Case {
        int runningCount;
        char right;
    };
    for (const Case c : {Case{3, 'H'}, Case{4, 'S'}, Case{5, 'S'}}) {
        SCOPED_TRACE(c.runningCount);
        SixteenAgainstTen t(c.runningCount, TrueCountRounding::Floor, {stand});
        t.gs.strategy.countValues[7] = 1;
        ASSERT_EQ(PlayCountOf(t.gs), c.runningCount);
        t.engine.Act(c.right == 'S' ? Action::Hit : Action::Stand);
        EXPECT_EQ(t.gs.indexErrors, 1);
        EXPECT_EQ(t.Balloon(),
                  c.right == 'S' ? std::string("Should have STOOD: 16 against 10 stands at a running count of +4 or more")
                                 : "Should have HIT: 16 against 10 stands at a running count of +4 or more, but the "
                                   "count is 3");
    }
}

TEST(TutorJudgement, ErrorKindsAreCountedApart)
{
    // No deviation for the hand: standing on 16 breaks the play table.
    SixteenAgainstTen basic(12, TrueCountRounding::Floor, {});
    basic.engine.Act(Action::Stand);
    EXPECT_EQ(basic.gs.playingErrors, 1);
    EXPECT_EQ(basic.gs.indexErrors, 0);
    EXPECT_EQ(basic.Balloon(), "Should have HIT");
    EXPECT_EQ(EnglishLines(basic.gs.errorLog), "\r\nHand 1: Should have HIT on 16, with dealer showing 10 , not STAND");
    EXPECT_EQ(ErrorKindOfLine(basic.gs.errorLog[0]), TutorError::BasicStrategy);

    // Below the index a double is no index play's action: a basic error.
    SixteenAgainstTen doubled(-12);
    doubled.engine.Act(Action::Double);
    EXPECT_EQ(doubled.gs.playingErrors, 1);
    EXPECT_EQ(doubled.gs.indexErrors, 0);

    // Right plays are no errors of either kind; a new game clears both.
    SixteenAgainstTen right(12);
    right.engine.Act(Action::Stand);
    EXPECT_EQ(right.gs.playingErrors + right.gs.indexErrors, 0);
    EXPECT_TRUE(right.gs.errorLog.empty());
    SixteenAgainstTen both(-12);
    both.engine.Act(Action::Stand);
    ASSERT_EQ(both.gs.indexErrors, 1);
    both.engine.StartGame();
    EXPECT_EQ(both.gs.indexErrors, 0);
}

TEST(TutorJudgement, SurrenderIsJudgedLikeTheOtherActions)
{
    // 16 against 10 surrenders (a basic entry) when late surrender is
    // allowed; 16 against 10 surrendering by an index at 0 or more takes
    // the cell from the entry.
    const SurrenderEntry entry{HandKind::Hard, 16, 10};
    const Deviation indexed{HandKind::Hard, 16, 10, CountDirection::AtOrAbove, 0, 'R'};
    struct Case {
        const char* name;
        SurrenderRule rule;
        std::vector<Deviation> plays;
        int runningCount;
        char taken;
        TutorError error;
        char right;
    };
    const Case cases[] = {
        {"entry, surrendered", SurrenderRule::Late, {}, -12, 'R', TutorError::None, 'R'},
        {"entry, hit", SurrenderRule::Late, {}, -12, 'H', TutorError::BasicStrategy, 'R'},
        {"no surrender offered", SurrenderRule::None, {}, -12, 'H', TutorError::None, 'H'},
        {"index holds, hit", SurrenderRule::Late, {indexed}, 0, 'H', TutorError::Index, 'R'},
        {"index below, surrendered", SurrenderRule::Late, {indexed}, -12, 'R', TutorError::Index, 'H'},
        {"index below, stood", SurrenderRule::Late, {indexed}, -12, 'S', TutorError::BasicStrategy, 'H'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SixteenAgainstTen t(c.runningCount, TrueCountRounding::Floor, c.plays);
        t.gs.trainerOptions.surrender = c.rule;
        t.gs.deviations.surrenders = {entry};
        const PlayVerdict verdict = JudgePlayAt(t.gs, c.taken);
        EXPECT_EQ(verdict.error, c.error);
        EXPECT_EQ(verdict.right.action, c.right);
    }
    // The balloon of a surrender missed.
    SixteenAgainstTen t(0, TrueCountRounding::Floor, {indexed});
    t.gs.trainerOptions.surrender = SurrenderRule::Late;
    t.engine.Act(Action::Hit);
    EXPECT_EQ(t.Balloon(), "Should have SURRENDERED: 16 against 10 surrenders at a true count of 0 or more");
    EXPECT_EQ(English(t.gs.errorLog.back()),
              "Hand 1 (index play): Should have SURRENDERED: 16 against 10 surrenders at a true count of 0 or more, "
              "not HIT");
}

TEST(TutorJudgement, DeviationTheRulesForbidFallsBackToThePlayTable)
{
    // 9 against 7 doubles at +3, but only 10 and 11 may be doubled: the play
    // table's hit is right, and the Recommendation says so.
    const Deviation double9{HandKind::Hard, 9, 7, CountDirection::AtOrAbove, 3, 'D'};
    for (bool anyTwo : {true, false}) {
        SCOPED_TRACE(anyTwo);
        Table t;
        t.gs.settings.recordErrors = 1;
        t.gs.settings.doubleAny2 = anyTwo ? 1 : 0;
        t.gs.settings.double10to11 = anyTwo ? 0 : 1;
        t.gs.deviations.plays = {double9};
        t.Start({5, 7, 4, 8, 9});
        t.engine.ConfirmBet(10);
        t.gs.runningCount = 30; // +5
        const Tutor tutor(t.gs);
        EXPECT_EQ(English(tutor.Recommendation(false, Phase::AwaitAction)),
                  anyTwo ? "You should DOUBLE: 9 against 7 doubles at a true count of +3 or more" : "You should HIT");
        EXPECT_EQ(JudgePlayAt(t.gs, 'H').error, anyTwo ? TutorError::Index : TutorError::None);
    }
}

TEST(TutorJudgement, InsuranceFollowsTheIndexWithSoftHandsAndBlackjacks)
{
    // Insurance at a true count of +3 or more; six decks left, so a running
    // count of 6 per true count point.
    struct Case {
        const char* hand;
        std::vector<int16_t> shoe; // player, dealer's Ace, player, hole
        int runningCount;
        bool taken;
        const char* line; // nullptr: no error
    };
    const Case cases[] = {
        {"hard 17", {kTen, kAce, 7, 9}, 12, true,
         "Hand 1 (index play): Should not have taken INSURANCE: insurance is taken at a true count of +3 or more, but "
         "the count is 2, not INSURANCE"},
        {"hard 17", {kTen, kAce, 7, 9}, 18, false,
         "Hand 1 (index play): Should have taken INSURANCE: insurance is taken at a true count of +3 or more, not NO "
         "INSURANCE"},
        {"soft 18", {kAce, kAce, 7, 9}, 12, false, nullptr},
        {"soft 18", {kAce, kAce, 7, 9}, 18, true, nullptr},
        {"soft 18", {kAce, kAce, 7, 9}, 24, false,
         "Hand 1 (index play): Should have taken INSURANCE: insurance is taken at a true count of +3 or more, not NO "
         "INSURANCE"},
        {"blackjack", {kAce, kAce, kKing, 9}, 12, true,
         "Hand 1 (index play): Should not have taken INSURANCE: insurance is taken at a true count of +3 or more, but "
         "the count is 2, not INSURANCE"},
        {"blackjack", {kAce, kAce, kKing, 9}, 18, false,
         "Hand 1 (index play): Should have taken INSURANCE: insurance is taken at a true count of +3 or more, not NO "
         "INSURANCE"},
        {"blackjack", {kAce, kAce, kKing, 9}, 18, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hand << " at " << c.runningCount << (c.taken ? " taken" : " declined"));
        Table t;
        t.gs.settings.recordErrors = 1;
        t.gs.deviations.insuranceIndex = 3;
        t.Start(c.shoe);
        t.engine.ConfirmBet(10);
        ASSERT_EQ(t.engine.phase(), Phase::AwaitInsurance);
        t.gs.runningCount = static_cast<int16_t>(c.runningCount);
        t.engine.AnswerInsurance(c.taken);
        EXPECT_EQ(EnglishLines(t.gs.errorLog), c.line ? std::string("\r\n") + c.line : std::string());
        EXPECT_EQ(t.gs.indexErrors, c.line ? 1 : 0);
        EXPECT_EQ(t.gs.playingErrors, 0);
    }
}

TEST(TutorJudgement, WithoutAnInsuranceIndexInsuranceIsNeverRight)
{
    for (bool taken : {false, true}) {
        Table t;
        t.gs.settings.recordErrors = 1;
        t.Start({kAce, kAce, kKing, 9});
        t.engine.ConfirmBet(10);
        t.gs.runningCount = 60;
        const Tutor tutor(t.gs);
        EXPECT_EQ(English(tutor.Recommendation(false, Phase::AwaitInsurance)), "You should not take insurance");
        t.engine.AnswerInsurance(taken);
        EXPECT_EQ(t.gs.playingErrors, taken ? 1 : 0);
        EXPECT_EQ(t.gs.indexErrors, 0);
        EXPECT_EQ(EnglishLines(t.gs.errorLog), taken ? "\r\nHand 1: Should not have taken INSURANCE" : "");
    }
}

TEST(TutorJudgement, RecommendationNamesTheIndexThatDecides)
{
    struct Case {
        int runningCount;
        const char* said;
    };
    const Case cases[] = {
        {-6, "You should HIT"},
        {0, "You should STAND: 16 against 10 stands at a true count of 0 or more"},
    };
    for (const Case& c : cases) {
        SixteenAgainstTen t(c.runningCount);
        EXPECT_EQ(English(Tutor(t.gs).Recommendation(false, Phase::AwaitAction)), c.said);
    }
    SixteenAgainstTen insured(24);
    insured.gs.deviations.insuranceIndex = 3;
    EXPECT_EQ(English(Tutor(insured.gs).Recommendation(false, Phase::AwaitInsurance)),
              "You should take INSURANCE: insurance is taken at a true count of +3 or more");
}

} // namespace
} // namespace kelvane::testing
