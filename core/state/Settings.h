#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/HandRules.h"

namespace kelvane {

// House rules, play options, seat setup, delays and the strategy file name:
// everything the settings file keeps. Seat arrays are indexed 1..3.
enum class SeatKind : int16_t { None = 0, Human = 1, Computer = 2 };

struct Settings {
    int16_t decks = 0;
    std::string penetration;
    int16_t doubleAny2 = 0;
    int16_t double9to11 = 0;
    int16_t double10to11 = 0;
    int16_t splitOnce = 0;
    int16_t splitMultiple = 0;
    int16_t doubleAfterSplit = 0;
    int16_t dealerHitsSoft17 = 0;
    int16_t insuranceOffered = 0;

    std::array<SeatKind, 4> seatType{};   // stored as 0 None, 1 Human, 2 Computer
    std::array<int16_t, 4> betStrategy{}; // 0 Flat, 1 Count
    std::array<double, 4> startBankroll{};
    std::array<int16_t, 4> betUnit{};

    int16_t casinoSounds = 0;
    int16_t actionSounds = 0;
    int16_t peekDevice = 0;
    int16_t recordErrors = 0;
    int16_t bettingTutor = 0;
    int16_t playingTutor = 0;
    int16_t handsDown = 0;
    // Pauses in tenths of a second.
    double shuffleDelay = 0;
    double dealDelay = 0;
    double playDelay = 0;
    double collectDelay = 0;

    std::string strategyFileName;

    bool operator==(const Settings&) const = default;
};

// The doubling and splitting rules the settings choose.
inline PlayRules PlayRulesOf(const Settings& settings)
{
    return PlayRules{DoubleRuleOf(settings.doubleAny2 != 0, settings.double9to11 != 0, settings.double10to11 != 0),
                     settings.doubleAfterSplit != 0, MaxHandsOf(settings.splitOnce != 0)};
}

} // namespace kelvane
