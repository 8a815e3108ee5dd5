#include "Simulation.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <vector>

#include "engine/Engine.h"

namespace kelvane {

namespace {

// The running count the round's bets were made at, which files the round.
// One thread's share: plain sums that merge by addition.
struct Tally {
    int64_t rounds = 0;
    int64_t hands = 0;
    int64_t initialBets = 0;
    int64_t wagered = 0;
    // Net won: in half dollars, exact as doubles; at 6:5 (fifths of a bet)
    // in cents instead, summed exactly.
    double won = 0;
    int64_t wonCents = 0;
    int64_t surrendered = 0;
    int64_t deviations = 0;
    std::array<int64_t, kCountBuckets> bucketWonCents{};
    // For the standard error of the ratio won / initial bets, per seat-round.
    double sumWonSquared = 0;
    double sumWonBet = 0;
    double sumBetSquared = 0;
    std::array<BucketTotals, kCountBuckets> buckets{};
    RoundFigures figures;

    void Add(const Tally& other)
    {
        figures.Merge(other.figures);
        rounds += other.rounds;
        hands += other.hands;
        initialBets += other.initialBets;
        wagered += other.wagered;
        won += other.won;
        wonCents += other.wonCents;
        surrendered += other.surrendered;
        deviations += other.deviations;
        sumWonSquared += other.sumWonSquared;
        sumWonBet += other.sumWonBet;
        sumBetSquared += other.sumBetSquared;
        for (int b = 0; b < kCountBuckets; ++b) {
            buckets[b].hands += other.buckets[b].hands;
            buckets[b].initialBets += other.buckets[b].initialBets;
            buckets[b].wagered += other.buckets[b].wagered;
            buckets[b].won += other.buckets[b].won;
            bucketWonCents[b] += other.bucketWonCents[b];
        }
    }
};

uint64_t ThreadSeed(uint64_t seed, int thread)
{
    // splitmix64 of the seed and the thread's number
    uint64_t z = seed + 0x9e3779b97f4a7c15ULL * static_cast<uint64_t>(thread + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// kInCents: the money is summed in cents (a 6:5 payout), decided once for
// the run so that the inner loop tests nothing.
template <bool kInCents>
Tally RunShare(const SimulationConfig& config, int thread, int64_t rounds, std::atomic<int64_t>& done)
{
    auto gs = std::make_unique<GameState>();
    gs->settings = config.settings;
    gs->strategy = config.strategy;
    for (int s = 1; s <= kSeats; ++s) {
        if (gs->settings.seatType[s] == SeatKind::Human) {
            gs->settings.seatType[s] = SeatKind::Computer;
            gs->settings.betStrategy[s] = 0;
        }
    }
    // Each round's result is what the round leaves in a bankroll that held
    // nothing before it: exact in half dollars, however large the starting
    // bankroll. The engine never looks at the bankroll to play.
    for (int s = 1; s <= kSeats; ++s) {
        gs->settings.startBankroll[s] = 0;
    }
    gs->settings.recordErrors = 0;
    gs->trainerOptions.computerSeatsKeepHouseRules = config.seatPlay == SeatPlay::KeepHouseRules;
    gs->trainerOptions.surrender = config.surrender;
    gs->trainerOptions.blackjackPays = config.blackjackPays;
    gs->deviations = config.deviations;
    for (int s = 1; s <= kSeats; ++s) {
        gs->seats[s].playsDeviations = config.playsDeviations[s] && gs->settings.seatType[s] != SeatKind::None;
    }
    if (config.freshShoe) {
        // The cut card lies before the first card: each round starts a new shoe.
        gs->settings.penetration = "0%";
    }
    gs->fixedSeed = true;
    gs->random.Seed(ThreadSeed(config.seed, thread));
    SilentEngine engine(*gs);

    Tally tally;
    std::array<int, kSeats> occupied{};
    int seats = 0;
    for (int s = 1; s <= kSeats; ++s) {
        if (gs->settings.seatType[s] != SeatKind::None) {
            occupied[seats++] = s;
        }
    }
    // The fan's trips are shared out among the threads.
    const int threads = std::max(1, config.threads);
    RoundFiguresRecorder recorder(*gs, config.trueCountResolution, config.trueCountRounding, occupied, seats,
                                  config.tripBankroll, config.tripRounds, config.fanPoints,
                                  (config.fanTrips + threads - 1) / threads);
    constexpr int64_t kReportEvery = 1 << 16;
    constexpr int64_t kStopCheckEvery = 1 << 12;
    int64_t round = 0;
    for (; round < rounds; ++round) {
        if (round % kStopCheckEvery == 0 && config.stop != nullptr && config.stop->load(std::memory_order_relaxed)) {
            break;
        }
        if (round == 0) {
            engine.StartGame();
        } else {
            for (int i = 0; i < seats; ++i) {
                gs->seats[occupied[i]].bankroll = 0;
            }
            engine.Continue();
        }
        const int bucketNo = CountBucket(gs->roundStartCount);
        BucketTotals& bucket = tally.buckets[bucketNo];
        TrueCountTally& trueCountRow = recorder.Row(*gs);
        double roundUnits = 0;
        for (int i = 0; i < seats; ++i) {
            const Seat& seat = gs->seats[occupied[i]];
            const double net = static_cast<double>(seat.bankroll);
            const double bet = seat.bet;
            int64_t wagered = 0;
            for (int h = 1; h <= seat.handCount; ++h) {
                wagered += static_cast<int64_t>(seat.bet) * (seat.hands[h].doubled != 0 ? 2 : 1);
            }
            tally.initialBets += seat.bet;
            if constexpr (kInCents) {
                const int64_t cents = std::llround(net * 100);
                tally.wonCents += cents;
                tally.bucketWonCents[bucketNo] += cents;
            } else {
                tally.won += net;
                bucket.won += net;
            }
            tally.sumWonSquared += net * net;
            tally.sumWonBet += net * bet;
            tally.sumBetSquared += bet * bet;
            tally.hands += seat.handCount;
            tally.wagered += wagered;
            bucket.initialBets += seat.bet;
            bucket.hands += seat.handCount;
            bucket.wagered += wagered;
            roundUnits += recorder.Seat(trueCountRow, i, net, bet);
        }
        recorder.EndRound(roundUnits);
        if ((round + 1) % kReportEvery == 0) {
            done.fetch_add(kReportEvery, std::memory_order_relaxed);
        }
    }
    tally.rounds = round;
    tally.figures = recorder.figures;
    for (int s = 1; s <= kSeats; ++s) {
        tally.surrendered += gs->statistics.surrendered[s];
        tally.deviations += gs->statistics.indexPlays[s];
    }
    return tally;
}

} // namespace

std::string SimulatedSeats(const Settings& settings, const std::array<bool, 4>& playsDeviations)
{
    std::string seats;
    for (int s = 1; s <= kSeats; ++s) {
        const SeatKind kind = settings.seatType[s];
        const bool byCount = kind == SeatKind::Computer && settings.betStrategy[s] == 1;
        seats += kind == SeatKind::None ? '-' : byCount && playsDeviations[s] ? 'I' : byCount ? 'C' : 'F';
    }
    return seats;
}

SimulationResult RunSimulation(const SimulationConfig& config)
{
    const auto start = std::chrono::steady_clock::now();
    const int threads = config.threads < 1 ? 1 : config.threads;
    std::atomic<int64_t> done{0};
    std::vector<std::future<Tally>> shares;
    for (int t = 0; t < threads; ++t) {
        const int64_t share = config.rounds / threads + (t < config.rounds % threads ? 1 : 0);
        shares.push_back(std::async(std::launch::async, [&config, t, share, &done] {
            return config.blackjackPays == BlackjackPayout::SixToFive ? RunShare<true>(config, t, share, done)
                                                                      : RunShare<false>(config, t, share, done);
        }));
    }
    Tally total;
    for (auto& share : shares) {
        while (share.wait_for(std::chrono::milliseconds(250)) != std::future_status::ready) {
            if (config.progress) {
                config.progress(done.load(std::memory_order_relaxed));
            }
        }
        total.Add(share.get());
    }

    SimulationResult result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.rounds = total.rounds;
    result.interrupted = total.rounds < config.rounds;
    result.hands = total.hands;
    result.initialBets = total.initialBets;
    result.wagered = total.wagered;
    result.won = total.won + static_cast<double>(total.wonCents) / 100;
    result.surrendered = total.surrendered;
    result.deviations = total.deviations;
    result.buckets = total.buckets;
    for (int b = 0; b < kCountBuckets; ++b) {
        result.buckets[b].won += static_cast<double>(total.bucketWonCents[b]) / 100;
    }
    result.figures = total.figures;
    for (int s = 1; s <= kSeats; ++s) {
        if (config.settings.seatType[s] != SeatKind::None) {
            result.unitDollars = std::max<int>(1, config.settings.betUnit[s]);
            break;
        }
    }
    if (total.initialBets > 0) {
        const double bets = static_cast<double>(total.initialBets);
        const double ratio = result.won / bets;
        result.evPercent = 100 * ratio;
        // Variance of a ratio estimator over independent seat-rounds.
        const double residual =
            total.sumWonSquared - 2 * ratio * total.sumWonBet + ratio * ratio * total.sumBetSquared;
        result.evStderrPercent = 100 * std::sqrt(std::max(residual, 0.0)) / bets;
    }
    return result;
}

} // namespace kelvane
