// The split engine beside the engine as it stood before the split (frozen/):
// the same tables, seeds and answers must give the same script step for step
// and the same game (shoe, count, money, statistics, error log) after every
// call. KELVANE_SIDE_BY_SIDE_ROUNDS (rounds per table) and
// KELVANE_LONG_RUN_ROUNDS make longer runs; KELVANE_WRITE_ENGINE_DIGESTS names
// a file to write the frozen engine's digests to (the data of EngineDigestTest).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "EngineTrace.h"
#include "frozen/FrozenEngine.h"

namespace kelvane::testing {
namespace {

int64_t EnvNumber(const char* name, int64_t fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoll(text, nullptr, 10) : fallback;
}

// Every `stride`th table of the referee's mixes (KELVANE_SIDE_BY_SIDE_STRIDE
// overrides it; 1 is every table).
template <class New, class Old> void EveryMix(int64_t stride, bool judged)
{
    const int64_t rounds = EnvNumber("KELVANE_SIDE_BY_SIDE_ROUNDS", 8);
    stride = EnvNumber("KELVANE_SIDE_BY_SIDE_STRIDE", stride);
    TraceFigures total;
    int failures = 0;
    for (int64_t i = 0; i < kCombinations && failures < 3; i += stride) {
        const TableMix table = TableAt(i, 1);
        Lockstep<New, Old> run(table, 1000 + static_cast<uint64_t>(i), judged);
        const std::string difference = run.Play(rounds);
        if (!difference.empty()) {
            ADD_FAILURE() << table.name << ": " << difference;
            ++failures;
        }
        total.rounds += run.figures().rounds;
        total.calls += run.figures().calls;
        total.steps += run.figures().steps;
    }
    std::printf("side by side: %lld rounds, %lld calls, %lld script steps compared\n",
                static_cast<long long>(total.rounds), static_cast<long long>(total.calls),
                static_cast<long long>(total.steps));
}

TEST(EngineSideBySide, EveryRuleAndSeatMixScripted) { EveryMix<Engine, frozen::Engine>(13, true); }

TEST(EngineSideBySide, EveryRuleAndSeatMixSilent) { EveryMix<SilentEngine, frozen::SilentEngine>(13, false); }

// One long game at a table of two human seats and a computer seat betting by
// the count, the options, seats and tutors changing as it goes.
TEST(EngineSideBySide, LongRandomRun)
{
    const int64_t rounds = EnvNumber("KELVANE_LONG_RUN_ROUNDS", 3000);
    Lockstep<Engine, frozen::Engine> run(LongRunTable(), 20261214);
    const std::string difference = run.Play(rounds);
    EXPECT_EQ(difference, "");
    std::printf("long run: %lld rounds, %lld calls, %lld script steps compared\n",
                static_cast<long long>(run.figures().rounds), static_cast<long long>(run.figures().calls),
                static_cast<long long>(run.figures().steps));
}

// A wrong engine is noticed: a bankroll half a dollar off after the first call.
TEST(EngineSideBySide, NoticesADifference)
{
    struct Skewed : frozen::Engine {
        explicit Skewed(GameState& gs) : frozen::Engine(gs) {}
        void StartGame()
        {
            frozen::Engine::StartGame();
            state().seats[1].bankroll += 0.5;
        }
    };
    const TableMix table = TableAt(5, 1);
    Lockstep<Engine, Skewed> run(table, 3);
    EXPECT_NE(run.Play(1).find("the games differ"), std::string::npos);
}

template <class E> void WriteDigest(std::ostream& out, const char* kind, int64_t table, Lockstep<E>& run, int64_t rounds)
{
    ASSERT_EQ(run.Play(rounds), "");
    out << kind << ' ' << table << ' ' << rounds << ' ' << run.figures().calls << ' ' << run.figures().steps << ' '
        << std::hex << run.figures().digest << std::dec << '\n';
}

TEST(EngineSideBySide, WriteDigests)
{
    const char* path = std::getenv("KELVANE_WRITE_ENGINE_DIGESTS");
    if (path == nullptr || *path == '\0') {
        GTEST_SKIP() << "KELVANE_WRITE_ENGINE_DIGESTS names no file";
    }
    std::ofstream out(path);
    out << "# kind table rounds calls steps digest\n";
    for (int64_t i = 0; i < kCombinations; i += 16) {
        Lockstep<frozen::Engine> scripted(TableAt(i, 1), 1000 + static_cast<uint64_t>(i));
        WriteDigest(out, "scripted", i, scripted, 8);
        Lockstep<frozen::SilentEngine> silent(TableAt(i + 8, 1), 2000 + static_cast<uint64_t>(i), false);
        WriteDigest(out, "silent", i + 8, silent, 8);
    }
    Lockstep<frozen::Engine> long_run(LongRunTable(), 20261214);
    WriteDigest(out, "long", 0, long_run, 3000);
}

} // namespace
} // namespace kelvane::testing
