#pragma once

// The simulator's house-rule flags and its decision calculator
// (`--exact --hand 9,9 --up A`).

#include <optional>
#include <string>

#include "analysis/ShoeComposition.h"
#include "rules/Deviation.h"
#include "rules/TableRules.h"
#include "state/Settings.h"

namespace CLI {
class App;
}

namespace kelvane {

// House rules given on the command line; each one left empty keeps the
// settings file's rule (or, for surrender and the payout, those of the
// trainer's options file beside it).
struct RuleFlags {
    std::string decks;         // 1..8
    std::string soft17;        // stand | hit
    std::string doubling;      // any | 9-11 | 10-11 | none
    std::string das;           // yes | no
    std::string split;         // once | multiple (or twice: up to three hands)
    std::string surrender;     // none | late | early
    std::string blackjackPays; // 3:2 | 6:5
    std::string penetration;   // 50..95, with or without "%"
};

// The two rules kept beside the settings file.
struct PayoutRules {
    SurrenderRule surrender = SurrenderRule::None;
    BlackjackPayout blackjackPays = BlackjackPayout::ThreeToTwo;

    [[nodiscard]] bool Plain() const
    {
        return surrender == SurrenderRule::None && blackjackPays == BlackjackPayout::ThreeToTwo;
    }
};

void AddRuleFlags(CLI::App& app, RuleFlags& flags);

// The doubling rule as --double names it: any, 9-11, 10-11 or none.
const char* DoublingKey(DoubleRule rule);

// The rules in a line, as the flags name them: "6 decks, dealer stands on
// soft 17, double any, double after split yes, split multiple, surrender
// none, blackjack pays 3:2".
std::string RulesText(const AnalysisRules& rules);

// Puts the flags' rules into the settings and the payout rules; the message
// of the first bad flag.
std::optional<std::string> ApplyRuleFlags(const RuleFlags& flags, Settings& settings, PayoutRules& payout);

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
int PrintDecision(const DecisionRequest& request, const Settings& settings, const PayoutRules& payout, bool json);

// Prints the basic strategy for the settings' rules and the payout rules, row
// by row, an 'R' where surrendering is best; returns the exit code.
int PrintBestChart(const Settings& settings, const PayoutRules& payout, bool json);

} // namespace kelvane
