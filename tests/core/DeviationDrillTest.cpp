// The deviations drill: the questions it asks, the verdicts it gives by the
// table's own judge, and its answers in the progress history and the
// mistakes' boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "drills/DeviationDrill.h"
#include "progress/ProgressStore.h"
#include "progress/SituationHand.h"
#include "rules/CountSystem.h"
#include "strategy/DeviationsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

using test_support::TempFolder;

// The shipped basic strategy and its Hi-Lo deviations (dealer stands on
// soft 17), late surrender, doubling on any two cards.
DeviationDrillRules HiLo(SurrenderRule surrender = SurrenderRule::Late)
{
    DeviationDrillRules rules;
    rules.tables = DefaultStrategy();
    rules.deviations = DefaultDeviations(false);
    rules.surrender = surrender;
    rules.balanced = IsBalanced(rules.tables.countValues);
    rules.decks = 6;
    return rules;
}

DeviationTarget TargetOf(const DeviationDrillRules& rules, int row, int up)
{
    const auto targets = DeviationTargets(rules);
    const auto it = std::find_if(targets.begin(), targets.end(), [&](const DeviationTarget& t) {
        return !t.insurance && t.row == row && t.upCard == up && t.deviation >= 0;
    });
    EXPECT_NE(it, targets.end()) << row << " against " << up;
    return it == targets.end() ? DeviationTarget{} : *it;
}

DeviationQuestion AtCount(const DeviationTarget& target, int card1, int card2, int count)
{
    DeviationQuestion question;
    question.target = target;
    question.card1 = card1;
    question.card2 = card2;
    question.count = count;
    return question;
}

DeviationQuestion Running(const DeviationTarget& target, int card1, int card2, int runningCount, int halfDecksLeft)
{
    DeviationQuestion question = AtCount(target, card1, card2, 0);
    question.shownRunning = true;
    question.runningCount = runningCount;
    question.halfDecksLeft = halfDecksLeft;
    return question;
}

TEST(DeviationDrill, AsksEveryIndexOnBothSidesWithHandsAndCountsThatMakeIt)
{
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "running count shown" : "true count shown");
        DeviationDrillRules rules = HiLo();
        rules.rounding = TrueCountRounding::Nearest;
        DeviationDrill drill(rules, 11);
        drill.ShowRunningCount(running);

        // Every deviation of the preset (all dealt as two cards), the
        // insurance index and the four surrender entries.
        const auto targets = DeviationTargets(rules);
        EXPECT_EQ(targets.size(), rules.deviations.plays.size() + 1 + rules.deviations.surrenders.size());
        for (const DeviationTarget& target : targets) {
            // Each side of the index (a surrender entry has none).
            std::set<bool> sides;
            const bool indexed = target.insurance || target.deviation >= 0;
            for (const auto& [asked, count] : drill.pool()) {
                if (asked != target) {
                    continue;
                }
                if (target.insurance) {
                    sides.insert(TakeInsurance(rules.deviations.insuranceIndex, count));
                } else if (target.deviation >= 0) {
                    const Deviation& d = rules.deviations.plays[static_cast<std::size_t>(target.deviation)];
                    sides.insert(DeviationHolds(d.direction, d.index, count));
                }
                // The question made of it deals the cell and shows a count
                // that turns into the one asked.
                const DeviationQuestion q = drill.MakeQuestion(target, count);
                if (target.insurance) {
                    EXPECT_EQ(q.target.upCard, 11);
                } else {
                    const int v1 = q.card1;
                    const int v2 = q.card2;
                    int row = v1 + v2;
                    if (v1 == v2) {
                        row = v1 + 28;
                    } else if (v1 == 11 || v2 == 11) {
                        row = v1 + v2 + 9;
                    }
                    EXPECT_EQ(row, target.row) << v1 << "," << v2;
                }
                EXPECT_EQ(q.shownRunning, running);
                if (q.shownRunning) {
                    EXPECT_EQ(ComparedCount(q.runningCount, q.halfDecksLeft * 26, true, 1, rules.resolution,
                                            rules.rounding),
                              count);
                    EXPECT_GE(q.halfDecksLeft, 1);
                    EXPECT_LT(q.halfDecksLeft, 2 * rules.decks);
                }
            }
            EXPECT_EQ(sides, (indexed ? std::set<bool>{false, true} : std::set<bool>{}))
                << "row " << target.row << " up " << target.upCard;
        }
    }

    // Without surrender no surrender index nor entry is asked.
    for (const DeviationTarget& target : DeviationTargets(HiLo(SurrenderRule::None))) {
        EXPECT_EQ(target.surrender, -1);
        if (target.deviation >= 0) {
            EXPECT_NE(HiLo().deviations.plays[static_cast<std::size_t>(target.deviation)].action, 'R');
        }
    }
}

TEST(DeviationDrill, VerdictsNameTheIndexForEachCountAndRounding)
{
    // Without surrender, which would give up 16 against 10 at any count.
    const DeviationDrillRules hiLo = HiLo(SurrenderRule::None);
    DeviationDrillRules ko = hiLo;
    ko.tables.countValues = CountSystemPresets()[1].values; // KO: unbalanced
    ko.balanced = IsBalanced(ko.tables.countValues);
    ASSERT_FALSE(ko.balanced);

    const char* const kSixteenStands = "16 against 10 stands at a true count of 0 or more";
    const char* const kSixteenHits = "16 against 10 hits below a true count of 0";
    const char* const kTwelveStands = "12 against 2 stands at a true count of +3 or more";
    const char* const kTwelveHits = "12 against 2 hits below a true count of +3";
    struct Case {
        const char* name;
        DeviationDrillRules rules;
        TrueCountRounding rounding;
        DeviationQuestion question;
        char answer;
        const char* rule;
    };
    const DeviationTarget sixteen = TargetOf(hiLo, 16, 10);
    const DeviationTarget twelve = TargetOf(hiLo, 12, 2);
    const DeviationTarget thirteen = TargetOf(hiLo, 13, 2);
    const auto floor = TrueCountRounding::Floor;
    const auto truncate = TrueCountRounding::Truncate;
    const auto nearest = TrueCountRounding::Nearest;
    const Case cases[] = {
        // A true count shown: the index minus one, at it and plus one.
        {"16v10 at -1", hiLo, floor, AtCount(sixteen, 10, 6, -1), 'H', kSixteenHits},
        {"16v10 at 0", hiLo, floor, AtCount(sixteen, 10, 6, 0), 'S', kSixteenStands},
        {"16v10 at +1", hiLo, floor, AtCount(sixteen, 9, 7, 1), 'S', kSixteenStands},
        // An index below which the hand hits.
        {"13v2 at -2", hiLo, floor, AtCount(thirteen, 10, 3, -2), 'H', "13 against 2 hits below a true count of -1"},
        {"13v2 at -1", hiLo, floor, AtCount(thirteen, 10, 3, -1), 'S',
         "13 against 2 stands at a true count of -1 or more"},
        // A running count of -1 with 2 decks left is -0.5.
        {"-1/2 floor", hiLo, floor, Running(sixteen, 10, 6, -1, 4), 'H', kSixteenHits},
        {"-1/2 truncate", hiLo, truncate, Running(sixteen, 10, 6, -1, 4), 'S', kSixteenStands},
        {"-1/2 nearest", hiLo, nearest, Running(sixteen, 10, 6, -1, 4), 'H', kSixteenHits},
        // +5 with 2 decks left is +2.5.
        {"5/2 floor", hiLo, floor, Running(twelve, 10, 2, 5, 4), 'H', kTwelveHits},
        {"5/2 truncate", hiLo, truncate, Running(twelve, 10, 2, 5, 4), 'H', kTwelveHits},
        {"5/2 nearest", hiLo, nearest, Running(twelve, 10, 2, 5, 4), 'S', kTwelveStands},
        // An unbalanced count is compared as it runs, whatever the decks left.
        {"KO -1", ko, floor, Running(sixteen, 10, 6, -1, 4), 'H', "16 against 10 hits below a running count of 0"},
        {"KO 0", ko, floor, Running(sixteen, 10, 6, 0, 1), 'S',
         "16 against 10 stands at a running count of 0 or more"},
        {"KO +1", ko, nearest, Running(sixteen, 10, 6, 1, 11), 'S',
         "16 against 10 stands at a running count of 0 or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviationDrillRules rules = c.rules;
        rules.rounding = c.rounding;
        const DeviationJudgement judgement = JudgeDeviationQuestion(rules, c.question);
        EXPECT_EQ(judgement.answer, c.answer);
        EXPECT_EQ(English(judgement.rule), c.rule);
    }
}

TEST(DeviationDrill, AnIndexPlayTheRulesForbidIsJudgedByThePlayTable)
{
    DeviationDrillRules rules = HiLo();
    const DeviationTarget nine = TargetOf(rules, 9, 2);
    rules.play.doubling = DoubleRule::TenToEleven;
    const DeviationJudgement forbidden = JudgeDeviationQuestion(rules, AtCount(nine, 5, 4, 1));
    EXPECT_EQ(forbidden.answer, 'H');
    EXPECT_EQ(forbidden.play.source, PlaySource::PlayTable);
    EXPECT_EQ(English(forbidden.rule),
              "9 against 2 doubles at a true count of +1 or more, but the rules do not allow it here: Hit");

    rules.play.doubling = DoubleRule::NineToEleven;
    EXPECT_EQ(JudgeDeviationQuestion(rules, AtCount(nine, 5, 4, 1)).answer, 'D');

    // A surrender index: surrender at it, the play table below it (the
    // basic entry for the hand yields to the index); without surrender the
    // drill does not take R at all.
    rules = HiLo();
    const DeviationTarget fifteen = [&] {
        for (const DeviationTarget& t : DeviationTargets(rules)) {
            if (t.deviation >= 0 && t.row == 15 && t.upCard == 10 &&
                rules.deviations.plays[static_cast<std::size_t>(t.deviation)].action == 'R') {
                return t;
            }
        }
        return DeviationTarget{};
    }();
    ASSERT_GE(fifteen.deviation, 0);
    EXPECT_EQ(English(JudgeDeviationQuestion(rules, AtCount(fifteen, 10, 5, 0)).rule),
              "15 against 10 surrenders at a true count of 0 or more");
    EXPECT_EQ(English(JudgeDeviationQuestion(rules, AtCount(fifteen, 10, 5, -1)).rule),
              "15 against 10 hits below a true count of 0");
    DeviationDrill none(HiLo(SurrenderRule::None), 3);
    DeviationQuestion playQuestion = AtCount(TargetOf(HiLo(), 16, 10), 10, 6, 0);
    ASSERT_TRUE(none.SetQuestion(playQuestion));
    EXPECT_FALSE(none.Answer('R', 100));
    EXPECT_FALSE(none.Answer('I', 100));
    EXPECT_TRUE(none.Answer('S', 100));
}

TEST(DeviationDrill, InsuranceWithASoftHandAndWithABlackjackFollowsTheIndex)
{
    const DeviationDrillRules rules = HiLo();
    ASSERT_EQ(rules.deviations.insuranceIndex, 3);
    DeviationTarget insurance;
    for (const DeviationTarget& t : DeviationTargets(rules)) {
        if (t.insurance) {
            insurance = t;
        }
    }
    ASSERT_TRUE(insurance.insurance);
    struct Case {
        int card1;
        int card2;
        int count;
        char answer;
        const char* rule;
    };
    const Case cases[] = {
        {11, 6, 2, 'N', "Decline insurance below a true count of +3"},
        {11, 6, 3, 'I', "Take insurance at a true count of +3 or more"},
        {11, 10, 2, 'N', "Decline insurance below a true count of +3"}, // even money declined
        {10, 11, 3, 'I', "Take insurance at a true count of +3 or more"},
        {10, 6, 4, 'I', "Take insurance at a true count of +3 or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.card1) + "," + std::to_string(c.card2) + " at " + std::to_string(c.count));
        const DeviationJudgement judgement = JudgeDeviationQuestion(rules, AtCount(insurance, c.card1, c.card2, c.count));
        EXPECT_EQ(judgement.answer, c.answer);
        EXPECT_EQ(English(judgement.rule), c.rule);
    }
    // The insurance question takes I and N only.
    DeviationDrill drill(rules, 5);
    ASSERT_TRUE(drill.SetQuestion(AtCount(insurance, 11, 10, 3)));
    EXPECT_FALSE(drill.Answer('S', 10));
    const auto verdict = drill.Answer('N', 10);
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(verdict->right);
    EXPECT_EQ(drill.score().answered, 1);
}

TEST(DeviationDrill, AnswersGoToTheHistoryAndAMissedOneComesBackThroughItsBox)
{
    TempFolder folder;
    ProgressStore store(folder.Path());
    ASSERT_TRUE(store.available());
    store.BeginSession(SessionRecord{1000, "6 decks", "basic.stg"}); // session 1

    const DeviationDrillAnswer missed{16, 10, 0, -1, 2.0, 'S', 'H', 2300, 1100};
    const DeviationDrillAnswer missedInsurance{kInsuranceSituationRow, 11, 4, std::nullopt, 3.5, 'I', 'N', 900, 1200};
    const DeviationDrillAnswer right{12, 2, 3, std::nullopt, 4.0, 'S', 'S', 1500, 1300};
    for (const auto& answer : {missed, missedInsurance, right}) {
        store.RecordDeviationDrill(answer);
    }
    EXPECT_EQ(store.DeviationDrillAnswers(), (std::vector<DeviationDrillAnswer>{missed, missedInsurance, right}));
    const auto days = store.DeviationDrillByDay();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].answers, 3);
    EXPECT_EQ(days[0].right, 1);
    EXPECT_DOUBLE_EQ(days[0].averageMs, (2300 + 900 + 1500) / 3.0);

    // Due in the next session: the missed hand and the insurance question,
    // not the one answered right. The playing drill leaves the insurance
    // question alone.
    EXPECT_EQ(store.DueCount(), 0);
    store.BeginSession(SessionRecord{2000, "6 decks", "basic.stg"}); // session 2
    const std::vector<Situation> due = store.DueSituations();
    ASSERT_EQ(due, (std::vector<Situation>{{16, 10}, {kInsuranceSituationRow, 11}}));
    Random random(1);
    EXPECT_FALSE(SituationHand(DefaultStrategy(), due[1], random));
    EXPECT_EQ(English(SituationText(due[1])), "insurance against Ace");

    // The drill of the ones missed asks those two only, on both sides.
    std::vector<MissedCell> cells;
    for (const Situation& s : due) {
        cells.push_back(MissedCell{s.row, s.dealerUp});
    }
    DeviationDrill drill(HiLo(), 9);
    drill.Choose(DeviationChoice::Missed, cells);
    ASSERT_TRUE(drill.HasQuestions());
    std::set<std::pair<int, int>> asked;
    for (const auto& [target, count] : drill.pool()) {
        asked.insert({CellOf(target).row, CellOf(target).upCard});
    }
    EXPECT_EQ(asked, (std::set<std::pair<int, int>>{{16, 10}, {kInsuranceSituationRow, 11}}));
    drill.Choose(DeviationChoice::Missed, {});
    EXPECT_FALSE(drill.HasQuestions());
    EXPECT_FALSE(drill.Answer('H', 10));

    // Right in session 2: up a box, not due in session 3.
    store.RecordDeviationDrill(DeviationDrillAnswer{16, 10, 1, std::nullopt, 2.0, 'S', 'S', 800, 2100});
    store.BeginSession(SessionRecord{3000, "6 decks", "basic.stg"}); // session 3
    EXPECT_EQ(store.DueSituations(), (std::vector<Situation>{{kInsuranceSituationRow, 11}}));
}

} // namespace
} // namespace kelvane
