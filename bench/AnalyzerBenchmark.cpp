#include <benchmark/benchmark.h>

#include "analysis/Analyzer.h"
#include "settings/SettingsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

// The three speeds the table and the simulator rely on: the dealer's odds for
// a composition, the values of one decision, and a chart's full-shoe result.
AnalysisRules ShippedRules(int decks)
{
    AnalysisRules rules = AnalysisRules::FromSettings(DefaultSettings());
    rules.decks = decks;
    return rules;
}

// Every up card's odds after the peek (ten dealer hands) for a full shoe.
void DealerOddsEveryUpCard(benchmark::State& state)
{
    const ShoeComposition shoe = ShoeComposition::FullShoe(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DealerOddsByUpCard(shoe, false));
    }
}

// The slowest single up card: a 2 draws the most cards.
void DealerOddsUpTwo(benchmark::State& state)
{
    ShoeComposition shoe = ShoeComposition::FullShoe(static_cast<int>(state.range(0)));
    shoe.Remove(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeDealerOdds(shoe, 2, false, true));
    }
}

void Decision(benchmark::State& state, std::vector<int> cards, int up, int decks = 6, bool hitsSoft17 = false)
{
    ShoeComposition known = ShoeComposition::FullShoe(decks);
    for (int v : cards) {
        known.Remove(v);
    }
    known.Remove(up);
    AnalysisRules rules = ShippedRules(decks);
    rules.dealerHitsSoft17 = hitsSoft17;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyzeDecision(rules, {cards, 1}, up, known));
    }
}

// Typical decisions, then the slow kind: a pair of 2s against a small card
// or an Ace (every hit and split hand played out against the dealer's
// longest hands).
void DecisionSixteenAgainstTen(benchmark::State& state)
{
    Decision(state, {10, 6}, 10);
}
void DecisionElevenAgainstSix(benchmark::State& state)
{
    Decision(state, {6, 5}, 6);
}
void DecisionTwosAgainstTwo(benchmark::State& state)
{
    Decision(state, {2, 2}, 2);
}
// The slowest of every two-card hand against every up card, for 1, 2, 6 and
// 8 decks with the dealer standing on or hitting soft 17.
void DecisionTwosAgainstAceEightDecksH17(benchmark::State& state)
{
    Decision(state, {2, 2}, 11, 8, true);
}

// Every decision of a six-deck shoe's first hands, on average: each two-card
// hand against each up card.
void DecisionEveryFirstHand(benchmark::State& state)
{
    const AnalysisRules rules = ShippedRules(6);
    int64_t decisions = 0;
    for (auto _ : state) {
        for (int up = 2; up <= 11; ++up) {
            for (int a = 2; a <= 11; ++a) {
                for (int b = a; b <= 11; ++b) {
                    if (a + b == 21) {
                        continue;
                    }
                    ShoeComposition known = ShoeComposition::FullShoe(6);
                    known.Remove(up);
                    known.Remove(a);
                    known.Remove(b);
                    benchmark::DoNotOptimize(AnalyzeDecision(rules, {{a, b}, 1}, up, known));
                    ++decisions;
                }
            }
        }
    }
    state.SetItemsProcessed(decisions);
}

void ChartFullShoe(benchmark::State& state)
{
    const int decks = static_cast<int>(state.range(0));
    const AnalysisRules rules = ShippedRules(decks);
    const StrategyTables chart = DefaultStrategy();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ChartRoundValue(rules, chart, SeatPlay::FollowTable, ShoeComposition::FullShoe(decks)));
    }
}

void BestPlayFullShoe(benchmark::State& state)
{
    const int decks = static_cast<int>(state.range(0));
    const AnalysisRules rules = ShippedRules(decks);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BestRoundValue(rules, ShoeComposition::FullShoe(decks)));
    }
}

BENCHMARK(DealerOddsEveryUpCard)->Arg(1)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(DealerOddsUpTwo)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecisionSixteenAgainstTen)->Unit(benchmark::kMillisecond);
BENCHMARK(DecisionElevenAgainstSix)->Unit(benchmark::kMillisecond);
BENCHMARK(DecisionTwosAgainstTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(DecisionTwosAgainstAceEightDecksH17)->Unit(benchmark::kMillisecond);
BENCHMARK(DecisionEveryFirstHand)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ChartFullShoe)->Arg(1)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BestPlayFullShoe)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace kelvane
