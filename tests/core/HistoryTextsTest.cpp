// The Progress window's texts and the figures of its charts.
#include <gtest/gtest.h>

#include "progress/ProgressTexts.h"

namespace kelvane {
namespace {

constexpr int64_t kDay = 86'400'000;
// 2026-12-13 00:00 UTC.
constexpr int64_t kDec13 = 20'800 * kDay;

PeriodSummary Period(int64_t id, int64_t start, int hands, int decisions, int playingErrors, int bets,
                     int bettingErrors)
{
    PeriodSummary p;
    p.sessionId = id;
    p.start = start;
    p.hands = hands;
    p.decisions = decisions;
    p.playingErrors = playingErrors;
    p.bets = bets;
    p.bettingErrors = bettingErrors;
    return p;
}

TEST(HistoryTexts, MistakesAndDays)
{
    const struct {
        MistakeSummary mistake;
        const char* text;
    } mistakes[] = {
        {{{12, 3}, 7, 11}, "hard 12 against 3: 7 of 11 wrong"},
        {{{27, 10}, 1, 1}, "soft 18 (A7) against 10: 1 of 1 wrong"},
        {{{36, 11}, 2, 40}, "pair 8-8 against Ace: 2 of 40 wrong"},
    };
    for (const auto& c : mistakes) {
        EXPECT_EQ(MistakeText(c.mistake), c.text);
    }
    const struct {
        int64_t ms;
        const char* label;
    } days[] = {
        {0, "Jan 1"},
        {kDec13, "Dec 13"},
        {kDec13 + kDay - 1, "Dec 13"}, // the last millisecond of the UTC day
        {kDec13 + kDay, "Dec 14"},
        {11'016 * kDay, "Feb 29"}, // 2000 was a leap year
        {-1, "Dec 31"},
    };
    for (const auto& c : days) {
        EXPECT_EQ(DayLabel(c.ms), c.label) << c.ms;
    }
}

TEST(HistoryTexts, Headline)
{
    EXPECT_EQ(ProgressHeadline({}), "No hands recorded yet");
    // Sessions without hands (drills only) neither count nor divide.
    EXPECT_EQ(ProgressHeadline({Period(1, 0, 0, 0, 0, 0, 0)}), "No hands recorded yet");
    EXPECT_EQ(ProgressHeadline({Period(1, 0, 1, 1, 1, 1, 0), Period(2, 0, 0, 0, 0, 0, 0)}),
              "1 hand in 1 session: playing 0% right, betting 100% right, 100.0 playing errors per 100 hands");
    EXPECT_EQ(ProgressHeadline({Period(1, 0, 30, 40, 3, 30, 6), Period(2, 0, 10, 12, 1, 10, 4)}),
              "40 hands in 2 sessions: playing 92% right, betting 75% right, 10.0 playing errors per 100 hands");
    // Index errors are playing errors too.
    PeriodSummary indexed = Period(1, 0, 30, 40, 3, 30, 6);
    indexed.indexErrors = 2;
    EXPECT_EQ(ProgressHeadline({indexed, Period(2, 0, 10, 12, 1, 10, 4)}),
              "40 hands in 2 sessions: playing 88% right, betting 75% right, 15.0 playing errors per 100 hands");
}

TEST(HistoryTexts, TablePlotsBySessionAndByDay)
{
    const std::vector<PeriodSummary> periods{Period(4, kDec13, 20, 25, 5, 20, 2),
                                             Period(5, kDec13 + kDay, 0, 0, 0, 0, 0),
                                             Period(7, kDec13 + 2 * kDay, 8, 10, 0, 8, 8)};
    const ProgressPlot bySession = AccuracyPlot(periods, ProgressPeriod::Session);
    EXPECT_EQ(bySession,
              (ProgressPlot{{"#4", "#5", "#7"},
                            {{"Playing", {80.0, std::nullopt, 100.0}}, {"Betting", {90.0, std::nullopt, 0.0}}}}));
    EXPECT_EQ(AccuracyPlot(periods, ProgressPeriod::Day).labels,
              (std::vector<Text>{"Dec 13", "Dec 14", "Dec 15"}));
    EXPECT_EQ(
        ErrorRatePlot(periods, ProgressPeriod::Session).lines,
        (std::vector<PlotLine>{{"Playing", {25.0, std::nullopt, 0.0}},
                               {"Betting", {10.0, std::nullopt, 100.0}},
                               {"Index plays", {0.0, std::nullopt, 0.0}}}));
    // Index errors: a line of their own, and wrong plays in the accuracy.
    std::vector<PeriodSummary> indexed = periods;
    indexed[0].indexErrors = 3;
    indexed[2].indexErrors = 2;
    EXPECT_EQ(ErrorRatePlot(indexed, ProgressPeriod::Session).lines[2],
              (PlotLine{"Index plays", {15.0, std::nullopt, 25.0}}));
    EXPECT_EQ(ErrorRatePlot(indexed, ProgressPeriod::Session).lines[0].values,
              (std::vector<std::optional<double>>{25.0, std::nullopt, 0.0}));
    EXPECT_EQ(AccuracyPlot(indexed, ProgressPeriod::Session).lines[0].values,
              (std::vector<std::optional<double>>{68.0, std::nullopt, 80.0}));
    EXPECT_FALSE(bySession.empty());
    EXPECT_TRUE(AccuracyPlot({periods[1]}, ProgressPeriod::Day).empty());
    EXPECT_TRUE(AccuracyPlot({}, ProgressPeriod::Day).empty());

    // Only the latest periods are drawn.
    std::vector<PeriodSummary> many;
    for (int i = 1; i <= kPlotPeriods + 5; ++i) {
        many.push_back(Period(i, kDec13, 1, 1, 0, 1, 0));
    }
    const ProgressPlot latest = AccuracyPlot(many, ProgressPeriod::Session);
    ASSERT_EQ(latest.labels.size(), static_cast<std::size_t>(kPlotPeriods));
    EXPECT_EQ(latest.labels.front(), "#6");
    EXPECT_EQ(latest.labels.back(), "#35");
    EXPECT_EQ(latest.lines[0].values.size(), static_cast<std::size_t>(kPlotPeriods));
}

TEST(HistoryTexts, DrillPlotsByDay)
{
    // Day, decks, runs, timed runs (dealt by hand, answered right), their
    // average ms, asked, right.
    const std::vector<DrillSummary> counting{
        {kDec13, 1, 2, 2, 30'000, 2, 1},
        {kDec13, 6, 1, 1, 240'000, 1, 1},
        {kDec13 + kDay, 2, 3, 0, 0, 3, 1}, // runs, but none timed: no point
        {kDec13 + 2 * kDay, 1, 3, 1, 24'000, 1, 1},
    };
    const ProgressPlot time = CountingTimePlot(counting);
    EXPECT_EQ(time,
              (ProgressPlot{{"Dec 13", "Dec 15"}, {{"1 deck", {30.0, 24.0}}, {"6 decks", {40.0, std::nullopt}}}}));

    const std::vector<AnswerSummary> playing{{kDec13 + kDay, 4, 3, 0}};
    const std::vector<AnswerSummary> estimation{{kDec13 + 2 * kDay, 5, 1, 2000}};
    const std::vector<AnswerSummary> deviations{{kDec13 + 3 * kDay, 8, 6, 1500}};
    const ProgressPlot scores = DrillScorePlot(counting, playing, estimation, {}, deviations);
    EXPECT_EQ(scores, (ProgressPlot{{"Dec 13", "Dec 14", "Dec 15", "Dec 16"},
                                    {{"Counts", {200.0 / 3, 100.0 / 3, 100.0, std::nullopt}},
                                     {"Playing drill", {std::nullopt, 75.0, std::nullopt, std::nullopt}},
                                     {"Deck estimation", {std::nullopt, std::nullopt, 20.0, std::nullopt}},
                                     {"True count", {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
                                     {"Deviations drill", {std::nullopt, std::nullopt, std::nullopt, 75.0}}}}));
    EXPECT_TRUE(DrillScorePlot({}, {}, {}, {}, {}).labels.empty());
    EXPECT_TRUE(CountingTimePlot({}).lines.empty());
}

} // namespace
} // namespace kelvane
