#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileError.h"
#include "text/Messages.h"

namespace kelvane {

inline constexpr std::string_view kDrillDeckFileName = "borderline.dck";
inline constexpr int kDrillHands = 32;

// One prepared hand of the playing drill.
struct DrillHand {
    Text message;        // shown while the hand waits for an answer
    std::string answer;  // "H", "S", "D" or "P", compared exactly
    int16_t playerCard1 = 0; // card ids 1..52
    int16_t playerCard2 = 0;
    int16_t dealerCard = 0;

    bool operator==(const DrillHand&) const = default;
};

// "H", "S", "D" or "P".
bool IsDrillAnswer(std::string_view answer);

// Reads a drill deck: a title value, then exactly 32 records of message,
// answer ("H", "S", "D" or "P") and three card ids (each 1..52). An error
// inside a record names the hand ("hand 5: ..."). On success hands (and title, when
// given) are assigned; on failure both are left untouched.
std::optional<FileError> ParseDrillDeck(std::string_view text, std::string_view fileName,
                                        std::vector<DrillHand>& hands,
                                        std::string* title = nullptr);

// True when text is a deck ParseDrillDeck takes.
bool ReadsAsDrillDeck(std::string_view text);

// A title line and one line per hand, each ending in CR LF.
std::string FormatDrillDeck(std::string_view title, const std::vector<DrillHand>& hands);

// The deck built into the program (the shipped "borderline.dck").
std::vector<DrillHand> DefaultDrillDeck();

// folder/"borderline.dck".
std::optional<FileError> LoadDrillDeck(const std::filesystem::path& folder,
                                       std::vector<DrillHand>& hands);

} // namespace kelvane
