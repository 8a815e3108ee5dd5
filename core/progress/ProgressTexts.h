#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progress/ProgressRecords.h"

namespace kelvane {

// The texts and chart figures of the Progress window.

// "hard 12 against 3: 7 of 11 wrong".
Text MistakeText(const MistakeSummary& mistake);

// A UTC day as the charts label it: "Dec 13".
Text DayLabel(int64_t msSinceEpoch);

// The line over the Progress window: hands, sessions and the accuracies over
// the whole history ("412 hands in 6 sessions: playing 93% right, betting
// 81% right, 5.1 errors per 100 hands"), or "No hands recorded yet".
Text ProgressHeadline(const std::vector<PeriodSummary>& sessions);

enum class ProgressPeriod : uint8_t { Session, Day };

// The most periods a chart shows: the latest ones.
inline constexpr int kPlotPeriods = 30;

// One line (or set of bars) of a chart: a value per label, none where the
// period had nothing to judge.
struct PlotLine {
    Text name;
    std::vector<std::optional<double>> values;
    bool operator==(const PlotLine&) const = default;
};

// A chart's figures: the labels along the bottom, oldest first, and its lines.
struct ProgressPlot {
    std::vector<Text> labels;
    std::vector<PlotLine> lines;
    bool operator==(const ProgressPlot&) const = default;
    // Whether any line has a value.
    bool empty() const;
};

// Playing and betting accuracy in percent. Sessions are labelled "#" and
// their number, days by DayLabel.
ProgressPlot AccuracyPlot(const std::vector<PeriodSummary>& periods, ProgressPeriod by);
// Playing and betting errors per 100 hands.
ProgressPlot ErrorRatePlot(const std::vector<PeriodSummary>& periods, ProgressPeriod by);
// The counting drill's seconds per deck by day, one line per deck count
// ("1 deck", "6 decks"), of the timed runs only (dealt by hand, answered
// right); a day without one has no point.
ProgressPlot CountingTimePlot(const std::vector<DrillSummary>& runs);
// The share of right answers by day in percent: the counting drill's asked
// counts (all deck counts together), the playing drill, deck estimation and
// the running-to-true-count drill and the deviations drill.
ProgressPlot DrillScorePlot(const std::vector<DrillSummary>& counting, const std::vector<AnswerSummary>& playing,
                            const std::vector<AnswerSummary>& estimation, const std::vector<AnswerSummary>& trueCount,
                            const std::vector<AnswerSummary>& deviations);

} // namespace kelvane
