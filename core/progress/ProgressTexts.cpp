/*
 * Turns the progress store's summaries into the progress view's texts and plots: a headline over
 * all sessions, mistake lines, day labels, and plots whose labels and lines share one index per
 * period or day. The period plots take the latest kPlotPeriods summaries in the order given, one
 * label and one value per line for each. The drill plots first gather the days that any list has
 * and keep the latest kPlotPeriods of them. They then put each summary at its day's index, so days
 * without one stay empty (nullopt). ProgressPlot::empty tells whether a plot has no value at all.
 */
#include "progress/ProgressTexts.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>

#include "stats/StatsText.h"

namespace kelvane {

namespace {

// The latest kPlotPeriods of a sorted list.
template <class T> std::vector<T> Latest(std::vector<T> items)
{
    // Keeps the end of the list, so the caller must pass it oldest first; with a limit of 30 and
    // 45 items, the first 15 are erased.
    if (items.size() > static_cast<std::size_t>(kPlotPeriods)) {
        items.erase(items.begin(), items.end() - kPlotPeriods);
    }
    return items;
}

Text PeriodLabel(const PeriodSummary& period, ProgressPeriod by)
{
    return by == ProgressPeriod::Session ? Text(Message::SessionLabel, {std::to_string(period.sessionId)})
                                         : DayLabel(period.start);
}

// No hands gives nullopt, a gap in the line, instead of a division by zero; 3 errors in 150 hands
// gives 2.0.
std::optional<double> PerHundredHands(int count, int hands)
{
    if (hands <= 0) {
        return std::nullopt;
    }
    return count * 100.0 / hands;
}

// The days that any of the lists has, oldest first, the latest kPlotPeriods.
template <class... Lists> std::vector<int64_t> DaysOf(const Lists&... lists)
{
    // The set removes duplicate days and sorts them ascending, so the result is oldest first
    // whatever order the lists are in; the fold runs the lambda once for each list.
    std::set<int64_t> days;
    (
        [&] {
            for (const auto& item : lists) {
                days.insert(item.day);
            }
        }(),
        ...);
    return Latest(std::vector<int64_t>(days.begin(), days.end()));
}

std::vector<Text> DayLabels(const std::vector<int64_t>& days)
{
    std::vector<Text> labels;
    labels.reserve(days.size());
    for (const int64_t day : days) {
        labels.push_back(DayLabel(day));
    }
    return labels;
}

PlotLine AnswerLine(Text name, const std::vector<int64_t>& days, const std::vector<AnswerSummary>& answers)
{
    // Each slot starts empty, and summaries of days that Latest cut off are skipped.
    PlotLine line{std::move(name), std::vector<std::optional<double>>(days.size())};
    for (const AnswerSummary& summary : answers) {
        const auto at = std::find(days.begin(), days.end(), summary.day);
        if (at != days.end()) {
            line.values[static_cast<std::size_t>(at - days.begin())] = summary.shareRight();
        }
    }
    return line;
}

} // namespace

Text MistakeText(const MistakeSummary& mistake)
{
    return Text(Message::MistakeLine,
                {SituationText(mistake.situation), std::to_string(mistake.wrong), std::to_string(mistake.total)});
}

Text DayLabel(int64_t msSinceEpoch)
{
    using namespace std::chrono;
    // The millisecond time is cut to its day in UTC, so the label shows the UTC date.
    const auto day = floor<days>(sys_time<milliseconds>(milliseconds(msSinceEpoch)));
    const year_month_day date(day);
    // Relies on the month messages following MonthJan in calendar order; March (3) gives MonthJan
    // + 2.
    const auto month = static_cast<Message>(static_cast<unsigned>(Message::MonthJan) +
                                            static_cast<unsigned>(date.month()) - 1);
    return Text(month, {std::to_string(static_cast<unsigned>(date.day()))});
}

Text ProgressHeadline(const std::vector<PeriodSummary>& sessions)
{
    PeriodSummary all;
    int played = 0;
    for (const PeriodSummary& session : sessions) {
        all.hands += session.hands;
        all.decisions += session.decisions;
        all.playingErrors += session.playingErrors;
        all.indexErrors += session.indexErrors;
        all.bets += session.bets;
        all.bettingErrors += session.bettingErrors;
        // Only sessions with at least one hand count as played.
        played += session.hands > 0 ? 1 : 0;
    }
    // This also keeps the rate below from dividing by zero hands.
    if (all.hands == 0) {
        return Message::NoHandsRecorded;
    }
    char rate[32];
    // Index errors count as play errors too; 4 playing and 2 index errors in 300 hands give "2.0".
    const int playErrors = all.playingErrors + all.indexErrors;
    std::snprintf(rate, sizeof rate, "%.1f", playErrors * 100.0 / all.hands);
    return Text(Message::Headline,
                {Text(Message::HeadlineHands, {}, static_cast<int>(all.hands)),
                 Text(Message::HeadlineSessions, {}, played),
                 PercentText(int64_t{all.decisions - playErrors}, int64_t{all.decisions}),
                 PercentText(int64_t{all.bets - all.bettingErrors}, int64_t{all.bets}), std::string(rate)});
}

bool ProgressPlot::empty() const
{
    // A plot with labels but no value in any line is still empty.
    return std::none_of(lines.begin(), lines.end(), [](const PlotLine& line) {
        return std::any_of(line.values.begin(), line.values.end(), [](const auto& v) { return v.has_value(); });
    });
}

ProgressPlot AccuracyPlot(const std::vector<PeriodSummary>& periods, ProgressPeriod by)
{
    // Each line gets one value for each label, in step, so index i of every line belongs to label
    // i.
    ProgressPlot plot{{}, {{Message::LinePlaying, {}}, {Message::LineBetting, {}}}};
    for (const PeriodSummary& period : Latest(periods)) {
        plot.labels.push_back(PeriodLabel(period, by));
        plot.lines[0].values.push_back(period.playingAccuracy());
        plot.lines[1].values.push_back(period.bettingAccuracy());
    }
    return plot;
}

ProgressPlot ErrorRatePlot(const std::vector<PeriodSummary>& periods, ProgressPeriod by)
{
    ProgressPlot plot{{}, {{Message::LinePlaying, {}}, {Message::LineBetting, {}}, {Message::LineIndexPlays, {}}}};
    for (const PeriodSummary& period : Latest(periods)) {
        plot.labels.push_back(PeriodLabel(period, by));
        plot.lines[0].values.push_back(period.errorsPer100Hands());
        plot.lines[1].values.push_back(PerHundredHands(period.bettingErrors, period.hands));
        plot.lines[2].values.push_back(period.indexErrorsPer100Hands());
    }
    return plot;
}

ProgressPlot CountingTimePlot(const std::vector<DrillSummary>& runs)
{
    std::vector<DrillSummary> timed;
    std::copy_if(runs.begin(), runs.end(), std::back_inserter(timed),
                 [](const DrillSummary& summary) { return summary.timedRuns > 0 && summary.decks > 0; });
    const std::vector<int64_t> days = DaysOf(timed);
    std::map<int, PlotLine> byDecks;
    for (const DrillSummary& summary : timed) {
        const auto at = std::find(days.begin(), days.end(), summary.day);
        if (at == days.end()) {
            continue;
        }
        // The map orders the lines by deck count; a line is named and sized to the days on its
        // first summary.
        PlotLine& line = byDecks[summary.decks];
        if (line.values.empty()) {
            line.name = Text(Message::LineDecks, {}, summary.decks);
            line.values.resize(days.size());
        }
        // Seconds per deck: an average of 30000 ms with 2 decks gives 15.0.
        line.values[static_cast<std::size_t>(at - days.begin())] = summary.averageMs / 1000.0 / summary.decks;
    }
    ProgressPlot plot{DayLabels(days), {}};
    for (auto& [decks, line] : byDecks) {
        plot.lines.push_back(std::move(line));
    }
    return plot;
}

ProgressPlot DrillScorePlot(const std::vector<DrillSummary>& counting, const std::vector<AnswerSummary>& playing,
                            const std::vector<AnswerSummary>& estimation, const std::vector<AnswerSummary>& trueCount,
                            const std::vector<AnswerSummary>& deviations)
{
    // Days come from all five lists so that every line shares the same labels.
    const std::vector<int64_t> days = DaysOf(counting, playing, estimation, trueCount, deviations);
    // The counting drill's asked counts of every deck count on a day together.
    std::vector<AnswerSummary> counts;
    for (const DrillSummary& summary : counting) {
        if (summary.asked == 0) {
            continue;
        }
        // Merging relies on the counting list being grouped by day; 1 deck with 10 asked and 8
        // right plus 2 decks with 5 asked and 4 right on one day give 15 answers and 12 right.
        if (counts.empty() || counts.back().day != summary.day) {
            counts.push_back({summary.day, 0, 0, 0});
        }
        counts.back().answers += summary.asked;
        counts.back().right += summary.right;
    }
    return {DayLabels(days),
            {AnswerLine(Message::LineCounts, days, counts), AnswerLine(Message::LinePlayingDrill, days, playing),
             AnswerLine(Message::LineDeckEstimation, days, estimation),
             AnswerLine(Message::LineTrueCount, days, trueCount),
             AnswerLine(Message::LineDeviationsDrill, days, deviations)}};
}

} // namespace kelvane
