// The engine plays every recorded table exactly as the engine did before it
// was split into the round and its listeners: data/engine-digests.txt holds a
// digest of every script step, every bankroll and every statistic after each
// call into that engine, over every 16th table of the referee's rule and seat
// mixes, scripted and silent, and one long game with two human seats.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EngineTrace.h"

namespace kelvane::testing {
namespace {

struct Recorded {
    std::string kind;
    int64_t table = 0;
    int64_t rounds = 0;
    int64_t calls = 0;
    int64_t steps = 0;
    uint64_t digest = 0;
};

std::vector<Recorded> ReadDigests()
{
    std::ifstream in(std::string(KELVANE_TEST_DATA) + "/engine-digests.txt");
    std::vector<Recorded> all;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        Recorded r;
        fields >> r.kind >> r.table >> r.rounds >> r.calls >> r.steps >> std::hex >> r.digest;
        all.push_back(r);
    }
    return all;
}

template <class E> std::string Replay(const Recorded& r, const TableMix& table, uint64_t seed, bool judged)
{
    Lockstep<E> run(table, seed, judged);
    const std::string failure = run.Play(r.rounds);
    if (!failure.empty()) {
        return failure;
    }
    const TraceFigures& f = run.figures();
    if (f.calls != r.calls || f.steps != r.steps || f.digest != r.digest) {
        std::ostringstream out;
        out << r.kind << " table " << r.table << ": " << f.calls << " calls, " << f.steps << " steps, digest "
            << std::hex << f.digest << "; recorded " << std::dec << r.calls << ", " << r.steps << ", " << std::hex
            << r.digest;
        return out.str();
    }
    return {};
}

TEST(EngineDigests, EveryRecordedTablePlaysAsRecorded)
{
    const std::vector<Recorded> recorded = ReadDigests();
    ASSERT_EQ(recorded.size(), 2 * kCombinations / 16 + 1);
    int failures = 0;
    int64_t steps = 0;
    for (const Recorded& r : recorded) {
        std::string failure;
        if (r.kind == "scripted") {
            failure = Replay<Engine>(r, TableAt(r.table, 1), 1000 + static_cast<uint64_t>(r.table), true);
        } else if (r.kind == "silent") {
            failure = Replay<SilentEngine>(r, TableAt(r.table, 1), 2000 + static_cast<uint64_t>(r.table - 8), false);
        } else {
            ASSERT_EQ(r.kind, "long");
            failure = Replay<Engine>(r, LongRunTable(), 20261214, true);
        }
        steps += r.steps;
        if (!failure.empty() && ++failures <= 5) {
            ADD_FAILURE() << failure;
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(steps, 1000000) << "the recorded runs cover the script";
}

} // namespace
} // namespace kelvane::testing
