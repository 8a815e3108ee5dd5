#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "strategy/StrategyFile.h"
#include "settings/SettingsFile.h"

namespace kelvane {
namespace {

// Rounds per second of the engine with the presentation script off, as the
// simulator runs it: one flat seat, then a full table of three seats.
void RunRounds(benchmark::State& state, std::array<int16_t, 4> seats)
{
    GameState gs;
    gs.settings = DefaultSettings();
    gs.strategy = DefaultStrategy();
    gs.settings.seatType = seats;
    gs.settings.betStrategy = {0, 0, 0, 1};
    gs.fixedSeed = true;
    gs.random.Seed(42);
    Engine engine(gs);
    engine.presenter().SetOn(false);
    engine.StartGame();
    for (auto _ : state) {
        engine.Continue();
    }
    state.SetItemsProcessed(state.iterations());
    benchmark::DoNotOptimize(gs.seats[1].bankroll);
}

void OneFlatSeat(benchmark::State& state) { RunRounds(state, {0, 2, 0, 0}); }
void ThreeSeats(benchmark::State& state) { RunRounds(state, {0, 2, 2, 2}); }

void Shuffle(benchmark::State& state)
{
    GameState gs;
    gs.settings = DefaultSettings();
    gs.fixedSeed = true;
    Engine engine(gs);
    engine.presenter().SetOn(false);
    for (auto _ : state) {
        engine.ShuffleShoe();
        benchmark::DoNotOptimize(gs.shoe[1]);
    }
}

BENCHMARK(OneFlatSeat);
BENCHMARK(ThreeSeats);
BENCHMARK(Shuffle);

} // namespace
} // namespace kelvane

BENCHMARK_MAIN();
