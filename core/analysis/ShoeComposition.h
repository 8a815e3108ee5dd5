#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules/HandRules.h"
#include "rules/TableRules.h"
#include "state/Settings.h"
#include "text/Messages.h"

namespace kelvane {

// Why an analysis could not be made: an empty shoe, or one that runs out
// before a round can end. text() is meant for the user (what() is its English).
class AnalysisError : public std::runtime_error {
  public:
    explicit AnalysisError(Text text) : std::runtime_error(English(text)), text_(std::move(text)) {}
    const Text& text() const { return text_; }

  private:
    Text text_;
};

// How many cards of each value (2..11, the Ace 11, every ten-value card 10)
// are left in the shoe.
struct ShoeComposition {
    std::array<int, 12> counts{}; // indexed by card value 2..11

    static ShoeComposition FullShoe(int decks);

    int Total() const;
    int Count(int value) const { return counts[value]; }
    // Takes one card of the value out; false (and nothing changes) when
    // there is none left.
    bool Remove(int value);
    void Add(int value) { ++counts[value]; }

    bool operator==(const ShoeComposition&) const = default;
};

// The house rules that change the money of a round.
struct AnalysisRules {
    int decks = 6;
    bool dealerHitsSoft17 = false;
    DoubleRule doubleRule = DoubleRule::AnyTwo;
    bool doubleAfterSplit = true;
    int maxHands = 3; // 2: split once; 3: split up to three hands
    SurrenderRule surrender = SurrenderRule::None;
    BlackjackPayout blackjackPays = BlackjackPayout::ThreeToTwo;

    // The settings file's rules; surrender and the payout (kept beside it)
    // as given.
    static AnalysisRules FromSettings(const Settings& settings, SurrenderRule surrender = SurrenderRule::None,
                                      BlackjackPayout blackjackPays = BlackjackPayout::ThreeToTwo);
    PlayRules Play() const { return PlayRules{doubleRule, doubleAfterSplit, maxHands}; }
};

} // namespace kelvane
