#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace kelvane::testing {

// Card ids by rank in clubs (Ace 1 ... King 13); other suits add 13 per block.
constexpr int16_t kAce = 1;
constexpr int16_t kTen = 10;
constexpr int16_t kJack = 11;
constexpr int16_t kQueen = 12;
constexpr int16_t kKing = 13;
constexpr int16_t Diamonds(int rank) { return static_cast<int16_t>(13 + rank); }
constexpr int16_t Hearts(int rank) { return static_cast<int16_t>(26 + rank); }

// A small play table: hit below 17, stand from 17, soft 18 and up stand,
// double 10 and 11, split Aces and 8s; tests change cells as they need.
inline StrategyTables SimpleStrategy()
{
    StrategyTables t;
    for (int up = 2; up <= 11; ++up) {
        for (int row = 2; row <= 39; ++row) {
            t.playStrategy[up][row] = "H";
        }
        for (int row = 17; row <= 21; ++row) {
            t.playStrategy[up][row] = "S";
        }
        for (int row = 27; row <= 29; ++row) {
            t.playStrategy[up][row] = "S";
        }
        t.playStrategy[up][10] = "D";
        t.playStrategy[up][11] = "D";
        t.playStrategy[up][36] = "P";
        t.playStrategy[up][39] = "P";
        t.playStrategy[up][38] = "S";
        t.playStrategy[up][37] = "S";
    }
    for (int v = 2; v <= 6; ++v) {
        t.countValues[v] = 1;
    }
    t.countValues[10] = -1;
    t.countValues[11] = -1;
    const int thresholds[11] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const int units[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int r = 1; r <= 10; ++r) {
        t.betCountThreshold[r] = static_cast<int16_t>(thresholds[r]);
        t.betUnits[r] = static_cast<int16_t>(units[r]);
    }
    return t;
}

inline Settings TestSettings()
{
    Settings s;
    s.decks = 6;
    s.penetration = "75%";
    s.doubleAny2 = 1;
    s.splitMultiple = 1;
    s.doubleAfterSplit = 1;
    s.insuranceOffered = 1;
    s.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    s.betStrategy = {0, 0, 0, 0};
    s.startBankroll = {0, 1000, 1000, 1000};
    s.betUnit = {0, 10, 10, 10};
    s.casinoSounds = 1;
    s.actionSounds = 1;
    s.peekDevice = 1;
    s.shuffleDelay = 3;
    s.dealDelay = 4;
    s.playDelay = 6;
    s.collectDelay = 5;
    s.strategyFileName = "basic.stg";
    return s;
}

struct Table {
    GameState gs;
    Engine engine{gs};

    explicit Table(std::initializer_list<int> seatTypes = {1, 0, 0})
    {
        gs.settings = TestSettings();
        int s = 1;
        for (int type : seatTypes) {
            gs.settings.seatType[s++] = static_cast<SeatKind>(type);
        }
        gs.strategy = SimpleStrategy();
        gs.fixedSeed = true;
        gs.random.Seed(7);
    }

    // Starts a game whose shoe begins with these cards.
    void Start(std::vector<int16_t> cards)
    {
        gs.preparedShoe = std::move(cards);
        engine.StartGame();
    }

    const std::vector<Step>& script() const { return engine.presenter().script(); }
    const TableScreen& screen() const { return engine.presenter().screen(); }
    const Seat& seat(int s) const { return gs.seats[s]; }
};

// True when `expected` appears in `script` as a subsequence (in order, not
// necessarily adjacent).
inline bool InOrder(const std::vector<Step>& script, std::initializer_list<Step> expected)
{
    auto want = expected.begin();
    for (const Step& step : script) {
        if (want != expected.end() && step == *want) {
            ++want;
        }
    }
    return want == expected.end();
}

template <class T> std::vector<T> StepsOf(const std::vector<Step>& script)
{
    std::vector<T> found;
    for (const Step& step : script) {
        if (const T* s = std::get_if<T>(&step)) {
            found.push_back(*s);
        }
    }
    return found;
}

inline int CountSteps(const std::vector<Step>& script, const Step& wanted)
{
    int n = 0;
    for (const Step& step : script) {
        n += step == wanted ? 1 : 0;
    }
    return n;
}

} // namespace kelvane::testing
