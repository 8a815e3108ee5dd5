#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "RoundFigures.h"
#include "rules/SeatAction.h"
#include "rules/TableRules.h"
#include "state/Deviations.h"
#include "state/Settings.h"
#include "state/Statistics.h"
#include "state/StrategyTables.h"

namespace kelvane {

struct SimulationConfig {
    int64_t rounds = 1'000'000;
    uint64_t seed = 1;
    int threads = 1;
    // Rules, decks, penetration, units and the ladder come from these; the
    // seats play as computer seats (a human seat of the settings bets Flat).
    Settings settings;
    StrategyTables strategy;
    // How the seats read the play table: within the house rules, or as the
    // table's computer seats do by default.
    SeatPlay seatPlay = SeatPlay::KeepHouseRules;
    // Surrender and the blackjack payout the rounds are played with.
    SurrenderRule surrender = SurrenderRule::None;
    BlackjackPayout blackjackPays = BlackjackPayout::ThreeToTwo;
    // The strategy's deviations: its surrender entries are the play table's
    // surrenders (every seat, when surrender is allowed); the index plays
    // and the insurance index are played by the seats marked here (1..3),
    // which bet by the count ("I").
    Deviations deviations;
    std::array<bool, 4> playsDeviations{};
    // Called now and then from the calling thread with the rounds done so far.
    std::function<void(int64_t)> progress;
    // When set and it turns true, every thread stops within a few thousand
    // rounds and the result covers the rounds played until then.
    const std::atomic<bool>* stop = nullptr;
    // A freshly shuffled shoe before every round, so that every round is dealt
    // off the top (as the exact figures of the analyzer are).
    bool freshShoe = false;
    // How the true count of each round's start is worked out (the trainer's options).
    TrueCountResolution trueCountResolution = TrueCountResolution::HalfDeck;
    TrueCountRounding trueCountRounding = TrueCountRounding::Floor;
    // Bankroll paths: trips of tripRounds rounds (none when 0), each starting
    // with tripBankroll dollars.
    double tripBankroll = 0;
    int64_t tripRounds = 0;
    // With trips: the bankroll at fanPoints moments of each trip, for up to
    // fanTrips trips in all (none when 0).
    int fanPoints = 0;
    int64_t fanTrips = 0;
};

// The same figures as the totals, for the rounds that started at one count.
struct BucketTotals {
    int64_t hands = 0;
    int64_t initialBets = 0;
    int64_t wagered = 0;
    double won = 0;
};

struct SimulationResult {
    int64_t rounds = 0;      // rounds played: fewer than asked when stopped
    bool interrupted = false;
    int64_t hands = 0;       // hands settled, split hands included
    int64_t initialBets = 0; // dollars bet before the cards came
    int64_t wagered = 0;     // dollars at risk: doubles and splits included, pushes too
    double won = 0;          // net dollars, exact to the cent
    int64_t surrendered = 0; // hands surrendered (each gave up half its bet)
    int64_t deviations = 0;  // decisions where an index changed the play (insurance at the index included)
    double evPercent = 0;    // result per initial bet, in percent
    double evStderrPercent = 0;
    double seconds = 0;
    // By the running count at the start of the round (the buckets of the
    // count statistics); each figure adds up to its total exactly.
    std::array<BucketTotals, kCountBuckets> buckets{};
    // The sums behind the money figures, in the first playing seat's units.
    RoundFigures figures;
    double unitDollars = 1;
};

// The seats as a simulation plays them, one letter a position: "F" bets flat,
// "C" by the count, "I" by the count and plays the deviations (marked in
// playsDeviations), "-" is empty. A human seat bets flat.
std::string SimulatedSeats(const Settings& settings, const std::array<bool, 4>& playsDeviations = {});

// Plays config.rounds rounds on config.threads independent shoes with the
// presentation script off. The same seed and thread count give the same result.
SimulationResult RunSimulation(const SimulationConfig& config);

} // namespace kelvane
