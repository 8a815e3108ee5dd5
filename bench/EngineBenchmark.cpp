#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "strategy/StrategyFile.h"
#include "settings/SettingsFile.h"

namespace kelvane {
namespace {

// Rounds per second of the engine without the presentation script, as the
// simulator runs it: one flat seat, then a full table of three seats. The
// scripted engine with its script switched off is measured too.
template <class EngineType> void RunRounds(benchmark::State& state, std::array<SeatKind, 4> seats)
{
    GameState gs;
    gs.settings = DefaultSettings();
    gs.strategy = DefaultStrategy();
    gs.settings.seatType = seats;
    gs.settings.betStrategy = {0, 0, 0, 1};
    gs.fixedSeed = true;
    gs.random.Seed(42);
    EngineType engine(gs);
    engine.presenter().SetOn(false);
    engine.StartGame();
    for (auto _ : state) {
        engine.Continue();
    }
    state.SetItemsProcessed(state.iterations());
    benchmark::DoNotOptimize(gs.seats[1].bankroll);
}

constexpr std::array<SeatKind, 4> kOneSeat{SeatKind::None, SeatKind::Computer, SeatKind::None, SeatKind::None};
constexpr std::array<SeatKind, 4> kThreeSeats{SeatKind::None, SeatKind::Computer, SeatKind::Computer,
                                              SeatKind::Computer};

void OneFlatSeat(benchmark::State& state) { RunRounds<SilentEngine>(state, kOneSeat); }
void ThreeSeats(benchmark::State& state) { RunRounds<SilentEngine>(state, kThreeSeats); }
void OneFlatSeatScriptSwitchedOff(benchmark::State& state) { RunRounds<Engine>(state, kOneSeat); }

void Shuffle(benchmark::State& state)
{
    GameState gs;
    gs.settings = DefaultSettings();
    gs.fixedSeed = true;
    SilentEngine engine(gs);
    for (auto _ : state) {
        engine.ShuffleShoe();
        benchmark::DoNotOptimize(gs.shoe[1]);
    }
}

BENCHMARK(OneFlatSeat);
BENCHMARK(ThreeSeats);
BENCHMARK(OneFlatSeatScriptSwitchedOff);
BENCHMARK(Shuffle);

} // namespace
} // namespace kelvane

BENCHMARK_MAIN();
