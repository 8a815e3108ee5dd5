// The list of the situations played wrong most often, read back from a
// progress history in a temporary folder.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "progress/ProgressStore.h"

namespace kelvane {
namespace {

using test_support::TempFolder;

DecisionRecord Decision(int row, int up, char advice, char taken)
{
    return DecisionRecord{{10, row - 10}, up, 0, 300, row, advice, taken, std::nullopt};
}

struct Case {
    const char* name;
    std::vector<std::vector<std::pair<char, char>>> rounds; // (advice, taken) of hard 12 against 3, by round
    int wrong;
    int total;
};

TEST(MistakeList, CountsEverySituationWithAWrongDecisionWhateverItsLastDecision)
{
    const Case cases[] = {
        {"right, then wrong twice", {{{'H', 'H'}}, {{'H', 'S'}}, {{'H', 'S'}}}, 2, 3},
        {"wrong twice, then right", {{{'H', 'S'}}, {{'H', 'S'}}, {{'H', 'H'}}}, 2, 3},
        {"wrong once, right in the same round", {{{'H', 'S'}, {'H', 'H'}}}, 1, 2},
        {"never wrong", {{{'H', 'H'}}, {{'H', 'H'}}}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ProgressStore store(folder.Path());
        ASSERT_TRUE(store.available());
        store.BeginSession({1000, "6 decks", "basic.stg"});
        for (const auto& decisions : c.rounds) {
            RoundRecord round;
            round.hands = 1;
            round.endedAt = 2000;
            for (const auto& [advice, taken] : decisions) {
                round.decisions.push_back(Decision(12, 3, advice, taken));
            }
            // A decision right elsewhere, recorded last.
            round.decisions.push_back(Decision(17, 3, 'S', 'S'));
            store.RecordRound(round);
        }
        const auto mistakes = store.TopMistakes();
        if (c.wrong == 0) {
            EXPECT_TRUE(mistakes.empty());
            continue;
        }
        ASSERT_EQ(mistakes.size(), 1U);
        EXPECT_EQ(mistakes[0].situation, (Situation{12, 3}));
        EXPECT_EQ(mistakes[0].wrong, c.wrong);
        EXPECT_EQ(mistakes[0].total, c.total);
    }
}

} // namespace
} // namespace kelvane
