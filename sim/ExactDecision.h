#pragma once

// The simulator's house-rule flags and its decision calculator
// (`--exact --hand 9,9 --up A`).

#include <optional>
#include <string>

#include "state/Settings.h"

namespace CLI {
class App;
}

namespace kelvane {

// House rules given on the command line; each one left empty keeps the
// settings file's rule.
struct RuleFlags {
    std::string decks;    // 1..8
    std::string soft17;   // stand | hit
    std::string doubling; // any | 9-11 | 10-11 | none
    std::string das;      // yes | no
    std::string split;    // once | twice (up to three hands)
};

void AddRuleFlags(CLI::App& app, RuleFlags& flags);

// Puts the flags' rules into the settings; the message of the first bad flag.
std::optional<std::string> ApplyRuleFlags(const RuleFlags& flags, Settings& settings);

// A decision to value: the player's cards, the dealer's up card and, when
// given, the shoe's composition (Aces, 2s .. 9s, tens).
struct DecisionRequest {
    std::string hand;
    std::string up;
    std::string shoe;
    bool bestChart = false;
};

void AddDecisionFlags(CLI::App& app, DecisionRequest& request);

// Prints the value of every action the rules allow, in percent of a bet,
// and the best one; returns the exit code (2 with a message for bad input).
int PrintDecision(const DecisionRequest& request, const Settings& settings, bool json);

// Prints the basic strategy for the settings' rules, row by row; returns the
// exit code.
int PrintBestChart(const Settings& settings, bool json);

} // namespace kelvane
