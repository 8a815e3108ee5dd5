/*
 * Backs the simulator's command-line rule flags, the --best-chart printout and the --hand exact
 * decision. AddRuleFlags and AddDecisionFlags bind CLI11 options to strings, where an empty string
 * means the flag was not given. ApplyRuleFlags then checks each given string and writes it into
 * the Settings or the PayoutRules. PrintBestChart and PrintDecision build AnalysisRules from
 * those, run the analysis, and print either one JSON line to stdout or a text table. Bad input and
 * analysis failures go to stderr through Refuse, and each printer returns an exit code: 0 on
 * success, 2 on refusal.
 */
#include "ExactDecision.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <vector>

#include "analysis/Analyzer.h"
#include "analysis/BestChart.h"
#include "settings/SettingsValidation.h"

namespace kelvane {

namespace {

// Prefixes the message with the program name on stderr and returns 2, the exit code every refusal
// here uses.
int Refuse(const std::string& message)
{
    std::cerr << "kelvane-sim: " << message << '\n';
    return 2;
}

std::optional<int> ParseWhole(const std::string& text)
{
    int value = 0;
    const char* last = text.data() + text.size();
    // from_chars takes no leading spaces or '+', allows a leading '-', and reports overflow as an
    // error, so only a whole string of digits that fits an int passes; e.g. "75" gives 75, while
    // "75%" and "" give nothing.
    const auto [ptr, ec] = std::from_chars(text.data(), last, value);
    if (text.empty() || ec != std::errc() || ptr != last) {
        return std::nullopt;
    }
    return value;
}

// A card as written: A (or 11), 2..10, or T, J, Q, K for a ten; its value
// 2..11.
std::optional<int> ParseCard(std::string text)
{
    // Letters are uppercased first, so a, t, j, q and k are accepted too.
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (text == "A") {
        return 11;
    }
    if (text == "T" || text == "J" || text == "Q" || text == "K") {
        return 10;
    }
    const std::optional<int> value = ParseWhole(text);
    // Numbers run 2..11, so "11" is a second spelling of the Ace and "1" is refused.
    if (value && *value >= 2 && *value <= 11) {
        return value;
    }
    return std::nullopt;
}

// Always returns at least one part and keeps empty ones: "9,9" gives two parts, "" one empty part
// and "9,,9" an empty middle part, which the callers then reject as cards or numbers.
std::vector<std::string> SplitCommas(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

std::string CardName(int value)
{
    return value == 11 ? "Ace" : std::to_string(value);
}

} // namespace

const char* DoublingKey(DoubleRule rule)
{
    switch (rule) {
    case DoubleRule::AnyTwo:
        return "any";
    case DoubleRule::NineToEleven:
        return "9-11";
    case DoubleRule::TenToEleven:
        return "10-11";
    // Never falls out of the switch to the same "none" that any value outside the enum would get.
    case DoubleRule::Never:
        break;
    }
    return "none";
}

std::string RulesText(const AnalysisRules& rules)
{
    // E.g. one deck, hitting soft 17, doubling any two cards reads "1 deck, dealer hits soft 17,
    // double any, ..."; more than two hands is called multiple, else once.
    return std::to_string(rules.decks) + (rules.decks == 1 ? " deck" : " decks") + ", dealer " +
           (rules.dealerHitsSoft17 ? "hits" : "stands on") + " soft 17, double " + DoublingKey(rules.doubleRule) +
           ", double after split " + (rules.doubleAfterSplit ? "yes" : "no") + ", split " +
           (rules.maxHands > 2 ? "multiple" : "once") + ", surrender " + SurrenderKey(rules.surrender) +
           ", blackjack pays " + PayoutKey(rules.blackjackPays);
}

void AddRuleFlags(CLI::App& app, RuleFlags& flags)
{
    // Each option is bound to a string left empty unless given, so ApplyRuleFlags can tell an
    // unset flag from one that was set.
    app.add_option("--decks", flags.decks, "decks in the shoe, 1 to 8 (default: the settings')");
    app.add_option("--soft17", flags.soft17, "the dealer on soft 17: stand or hit (default: the settings')");
    app.add_option("--double", flags.doubling,
                   "doubling: any (two cards), 9-11, 10-11 or none (default: the settings')");
    app.add_option("--das", flags.das, "double after a split: yes or no (default: the settings')");
    app.add_option("--split", flags.split,
                   "splitting: once (two hands) or multiple (up to three hands; twice is the same) (default: the "
                   "settings')");
    app.add_option("--penetration", flags.penetration,
                   "how deep the shoe is dealt before the shuffle, 50 to 95 percent, e.g. 75 or 75% (default: the "
                   "settings')");
    app.add_option("--surrender", flags.surrender,
                   "surrender: none, late (after the dealer's look for blackjack) or early (before it, against a ten "
                   "or an Ace) (default: trainer.ini beside the settings, else none); for the rounds, --exact, "
                   "--hand and --best-chart");
    app.add_option("--blackjack-pays", flags.blackjackPays,
                   "what a blackjack pays: 3:2 or 6:5 (default: trainer.ini beside the settings, else 3:2); for the "
                   "rounds, --exact, --hand and --best-chart");
}

std::optional<std::string> ApplyRuleFlags(const RuleFlags& flags, Settings& settings, PayoutRules& payout)
{
    // Flags are checked and applied in order, and the first bad one returns its message; the flags
    // before it have already been written into settings or payout.
    if (!flags.decks.empty()) {
        const std::optional<int> decks = ParseWhole(flags.decks);
        if (!decks || *decks < 1 || *decks > 8) {
            return "--decks takes a number of decks from 1 to 8, not \"" + flags.decks + "\"";
        }
        settings.decks = static_cast<int16_t>(*decks);
    }
    if (!flags.soft17.empty()) {
        if (flags.soft17 != "stand" && flags.soft17 != "hit") {
            return "--soft17 takes stand or hit, not \"" + flags.soft17 + "\"";
        }
        settings.dealerHitsSoft17 = flags.soft17 == "hit" ? 1 : 0;
    }
    if (!flags.doubling.empty()) {
        const std::string& d = flags.doubling;
        if (d != "any" && d != "9-11" && d != "10-11" && d != "none") {
            return "--double takes any, 9-11, 10-11 or none, not \"" + d + "\"";
        }
        // The three doubling switches are set together, so at most one is on, and none for "none".
        settings.doubleAny2 = d == "any" ? 1 : 0;
        settings.double9to11 = d == "9-11" ? 1 : 0;
        settings.double10to11 = d == "10-11" ? 1 : 0;
    }
    if (!flags.das.empty()) {
        if (flags.das != "yes" && flags.das != "no") {
            return "--das takes yes or no, not \"" + flags.das + "\"";
        }
        settings.doubleAfterSplit = flags.das == "yes" ? 1 : 0;
    }
    if (!flags.split.empty()) {
        // "twice" is accepted as multiple, though the message offers only once or multiple.
        if (flags.split != "once" && flags.split != "multiple" && flags.split != "twice") {
            return "--split takes once or multiple, not \"" + flags.split + "\"";
        }
        settings.splitOnce = flags.split == "once" ? 1 : 0;
        // Once the flag is given, splitOnce and splitMultiple are always opposite.
        settings.splitMultiple = flags.split == "once" ? 0 : 1;
    }
    if (!flags.penetration.empty()) {
        std::string text = flags.penetration;
        // The percent sign is optional on the command line, but ParsePenetration is always given
        // one; e.g. "75" becomes "75%". back() is reached only for a non-empty string.
        if (text.back() != '%') {
            text += '%';
        }
        const std::optional<std::string> penetration = ParsePenetration(text);
        if (!penetration) {
            return "--penetration takes a whole percent from " + std::to_string(kMinPenetration) + " to " +
                   std::to_string(kMaxPenetration) + ", e.g. 75, not \"" + flags.penetration + "\"";
        }
        settings.penetration = *penetration;
    }
    // Surrender and the blackjack payout are not Settings fields; they go to PayoutRules, which
    // the printers pass to AnalysisRules::FromSettings.
    if (!flags.surrender.empty()) {
        const std::string& r = flags.surrender;
        if (r != "none" && r != "late" && r != "early") {
            return "--surrender takes none, late or early, not \"" + r + "\"";
        }
        payout.surrender = r == "late"    ? SurrenderRule::Late
                           : r == "early" ? SurrenderRule::Early
                                          : SurrenderRule::None;
    }
    if (!flags.blackjackPays.empty()) {
        if (flags.blackjackPays != "3:2" && flags.blackjackPays != "6:5") {
            return "--blackjack-pays takes 3:2 or 6:5, not \"" + flags.blackjackPays + "\"";
        }
        payout.blackjackPays = flags.blackjackPays == "6:5" ? BlackjackPayout::SixToFive : BlackjackPayout::ThreeToTwo;
    }
    return std::nullopt;
}

void AddDecisionFlags(CLI::App& app, DecisionRequest& request)
{
    app.add_option("--hand", request.hand,
                   "with --exact: value each action for these cards, e.g. 9,9 or A,7 or 10,4,2 (default: none)");
    app.add_option("--up", request.up, "with --hand: the dealer's up card, 2..10 or A (default: none)");
    app.add_option("--shoe", request.shoe,
                   "with --hand: the cards left, ten numbers for Aces, 2s .. 9s and tens "
                   "(default: the full shoe less the hand and the up card)");
    app.add_flag("--best-chart", request.bestChart,
                 "print the basic strategy for the rules: one letter per up card 2..10, A for each row (H hit, S "
                 "stand, D double, P split; R surrender where the rules allow it and it is best)");
}

int PrintBestChart(const Settings& settings, const PayoutRules& payout, bool json)
{
    const AnalysisRules rules = AnalysisRules::FromSettings(settings, payout.surrender, payout.blackjackPays);
    BestChart chart;
    try {
        chart = ComputeBestChart(rules);
    } catch (const AnalysisError& e) {
        return Refuse(e.what());
    }
    // Rows by name: hard totals, soft totals (A2..A9) and pairs.
    std::vector<std::pair<std::string, int>> hard;
    std::vector<std::pair<std::string, int>> soft;
    std::vector<std::pair<std::string, int>> pairs;
    // Hard rows are numbered by their total, 5 to 21.
    for (int total = 5; total <= 21; ++total) {
        hard.emplace_back(std::to_string(total), total);
    }
    for (int other = 2; other <= 9; ++other) {
        // Soft rows are numbered other + 20, so A2 is row 22 and A9 is row 29, after the hard
        // rows.
        soft.emplace_back("A" + std::to_string(other), other + 11 + 9);
    }
    for (int card = 2; card <= 11; ++card) {
        const std::string name = card == 11 ? "A" : std::to_string(card);
        // Pair rows are numbered card + 28: 2,2 is row 30 and A,A (card 11) is row 39.
        pairs.emplace_back(name + "," + name, card + 28);
    }
    if (json) {
        // The JSON form is one line, {"chart":{"hard":{...},"soft":{...},"pair":{...}}}, with each
        // row name mapped to its string of letters.
        nlohmann::json out = nlohmann::json::object();
        const auto group = [&](const char* key, const std::vector<std::pair<std::string, int>>& rows) {
            nlohmann::json rowsJson = nlohmann::json::object();
            for (const auto& [name, row] : rows) {
                rowsJson[name] = BestChartLetters(chart, row);
            }
            out[key] = rowsJson;
        };
        group("hard", hard);
        group("soft", soft);
        group("pair", pairs);
        std::cout << nlohmann::json{{"chart", out}}.dump() << '\n';
        return 0;
    }
    std::printf("Basic strategy, %s\n(H hit, S stand, D double, P split%s):\n", RulesText(rules).c_str(),
                rules.surrender == SurrenderRule::None ? "" : ", R surrender");
    std::printf("%-6s 2 3 4 5 6 7 8 9 10 A\n", "");
    const auto print = [&](const std::vector<std::pair<std::string, int>>& rows) {
        for (const auto& [name, row] : rows) {
            const std::string letters = BestChartLetters(chart, row);
            std::printf("%-6s", name.c_str());
            for (size_t i = 0; i < letters.size(); ++i) {
                // The ninth letter, for up card 10, gets an extra space so that it sits under the
                // 0 of the two-digit header column.
                std::printf(i == 8 ? "  %c" : " %c", letters[i]);
            }
            std::printf("\n");
        }
    };
    print(hard);
    print(soft);
    print(pairs);
    return 0;
}

int PrintDecision(const DecisionRequest& request, const Settings& settings, const PayoutRules& payout, bool json)
{
    // The checks come in order: up card given, each card readable, at least two cards, not bust,
    // not a blackjack, then the up card readable.
    if (request.up.empty()) {
        return Refuse("--hand needs the dealer's up card: --up 2..10 or A");
    }
    DecisionHand hand;
    for (const std::string& text : SplitCommas(request.hand)) {
        const std::optional<int> card = ParseCard(text);
        if (!card) {
            return Refuse("--hand takes cards 2..10 or A separated by commas, e.g. 9,9, not \"" + request.hand + "\"");
        }
        hand.cards.push_back(*card);
    }
    if (hand.cards.size() < 2) {
        return Refuse("--hand takes two cards or more");
    }
    int hard = 0;
    bool ace = false;
    for (int card : hand.cards) {
        // Aces count 1 in this hard total, so a hand is refused only if it busts with every Ace
        // low; e.g. A,A,10 is 12 and allowed.
        hard += card == 11 ? 1 : card;
        ace = ace || card == 11;
    }
    if (hard > 21) {
        return Refuse("the hand " + request.hand + " is over 21");
    }
    // A blackjack is two cards holding an Ace with a hard total of 11, that is, an Ace and a ten.
    if (hand.cards.size() == 2 && ace && hard == 11) {
        return Refuse("the hand " + request.hand + " is a blackjack: there is nothing to decide");
    }
    const std::optional<int> up = ParseCard(request.up);
    if (!up) {
        return Refuse("--up takes one card, 2..10 or A, not \"" + request.up + "\"");
    }
    const AnalysisRules rules = AnalysisRules::FromSettings(settings, payout.surrender, payout.blackjackPays);
    ShoeComposition known;
    // A given --shoe is taken as it is; the hand and the up card are removed only from the full
    // shoe in the else branch.
    if (!request.shoe.empty()) {
        const std::vector<std::string> parts = SplitCommas(request.shoe);
        if (parts.size() != 10) {
            return Refuse("--shoe takes ten numbers, of Aces, 2s .. 9s and tens, not \"" + request.shoe + "\"");
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            const std::optional<int> n = ParseWhole(parts[i]);
            // ParseWhole lets negatives through, so each count is held here to between 0 and 128
            // (8 * 16).
            if (!n || *n < 0 || *n > 8 * 16) {
                return Refuse("--shoe takes ten whole numbers from 0 up, not \"" + request.shoe + "\"");
            }
            // The first number is Aces, stored under value 11; the rest fill values 2..10 in
            // order, so the tenth number is the tens.
            known.counts[i == 0 ? 11 : static_cast<int>(i) + 1] = *n;
        }
    } else {
        // The full shoe less the cards shown.
        known = ShoeComposition::FullShoe(rules.decks);
        std::vector<int> shown = hand.cards;
        shown.push_back(*up);
        for (int card : shown) {
            // Remove fails once a value runs out; e.g. with one deck, the hand A,A,A,A,A finds no
            // Ace left to remove at the fifth.
            if (!known.Remove(card)) {
                return Refuse("a shoe of " + std::to_string(rules.decks) + " deck" + (rules.decks == 1 ? "" : "s") +
                              " holds no more cards of value " + CardName(card) + " for " + request.hand + " against " +
                              request.up);
            }
        }
    }
    ActionValues values;
    try {
        // Analysis errors are reported like bad input, with exit code 2.
        values = AnalyzeDecision(rules, hand, *up, known);
    } catch (const AnalysisError& e) {
        return Refuse(e.what());
    }
    if (json) {
        // Values are printed as percents (times 100); the double, split and surrender keys appear
        // only when the analysis gave that action a value, and before_peek appears only with
        // surrender.
        nlohmann::json out = {{"stand_pct", 100 * values.stand}, {"hit_pct", 100 * values.hit}};
        if (values.doubleDown) {
            out["double_pct"] = 100 * *values.doubleDown;
        }
        if (values.split) {
            out["split_pct"] = 100 * *values.split;
        }
        if (values.surrender) {
            out["surrender_pct"] = 100 * *values.surrender;
            out["before_peek"] = values.beforePeek;
        }
        // best is the letter of the best action, as a one-character string.
        out["best"] = std::string(1, values.best);
        std::cout << out.dump() << '\n';
        return 0;
    }
    std::printf("%s against %s, %s, %s the peek:\n", request.hand.c_str(), request.up.c_str(),
                RulesText(rules).c_str(), values.beforePeek ? "before" : "after");
    // Actions with no value are skipped, the line whose letter matches values.best is marked, and
    // %+ gives a sign even to positive values.
    const auto line = [&](const char* name, char letter, std::optional<double> value) {
        if (value) {
            std::printf("  %-9s %+9.4f%%%s\n", name, 100 * *value, values.best == letter ? "  best" : "");
        }
    };
    line("stand", 'S', values.stand);
    line("hit", 'H', values.hit);
    line("double", 'D', values.doubleDown);
    line("split", 'P', values.split);
    line("surrender", 'R', values.surrender);
    return 0;
}

} // namespace kelvane
