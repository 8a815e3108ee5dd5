// The Leitner schedule of situations played wrong: the box after an answer,
// the interval of each box and when a situation is due again.

#include <gtest/gtest.h>

#include "progress/Leitner.h"

namespace kelvane {
namespace {

TEST(Leitner, BoxAfterAnAnswer)
{
    struct Case {
        int box;
        bool right;
        int after;
    };
    const Case cases[] = {
        {1, false, 1}, {4, false, 1}, {kLeitnerTopBox, false, 1}, // wrong: back to the first box
        {1, true, 2},  {5, true, 6},                              // right: one up
        {kLeitnerTopBox, true, kLeitnerTopBox},                   // the top box holds
        {0, true, 2},  {-3, true, 2},                             // a box below the first counts as the first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeitnerBoxAfter(c.box, c.right), c.after) << "box " << c.box << (c.right ? " right" : " wrong");
    }
}

TEST(Leitner, IntervalDoublesWithEachBox)
{
    const int expected[] = {1, 2, 4, 8, 16, 32};
    for (int box = 1; box <= kLeitnerTopBox; ++box) {
        EXPECT_EQ(LeitnerIntervalSessions(box), expected[box - 1]) << "box " << box;
    }
    EXPECT_EQ(LeitnerIntervalSessions(kLeitnerTopBox + 3), 32);
}

TEST(Leitner, DueOnceTheBoxIntervalHasPassed)
{
    struct Case {
        int box;
        int64_t last;
        int64_t current;
        bool due;
    };
    const Case cases[] = {
        {1, 5, 5, false}, {1, 5, 6, true},  {1, 5, 9, true},  // box 1: the next session
        {2, 5, 6, false}, {2, 5, 7, true},                    // box 2: two sessions on
        {3, 5, 8, false}, {3, 5, 9, true},                    // box 3: four
        {6, 1, 32, false}, {6, 1, 33, true},                  // the top box: 32
        {1, 0, 1, true},                                      // wrong before any session, due in the first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeitnerDue(c.box, c.last, c.current), c.due)
            << "box " << c.box << " last " << c.last << " now " << c.current;
    }
}

} // namespace
} // namespace kelvane
