#pragma once

#include <cstdint>
#include <string>

namespace kelvane {

// How finely the decks left in the shoe are judged: to the nearest whole deck
// (never below one) or to the nearest half deck (never below a half). A card
// count exactly between two steps goes to the larger number of decks.
enum class TrueCountResolution : uint8_t { FullDeck, HalfDeck };

// How the running count divided by the decks left becomes a whole number.
// Floor: down (-3.5 -> -4); Truncate: towards zero (-3.5 -> -3); Nearest:
// to the nearest whole number, halves away from zero (-3.5 -> -4, 2.5 -> 3).
enum class TrueCountRounding : uint8_t { Floor, Truncate, Nearest };

// The decks left, in steps of the resolution, as a number of half decks
// (so that 2.5 decks is 5 exactly).
int HalfDecksLeft(int cardsLeft, TrueCountResolution resolution);
inline double DecksLeft(int cardsLeft, TrueCountResolution resolution)
{
    return HalfDecksLeft(cardsLeft, resolution) / 2.0;
}

// numerator / denominator (denominator > 0) rounded as asked, exactly.
int RoundQuotient(int64_t numerator, int64_t denominator, TrueCountRounding rounding);

// The running count divided by the decks left (in half decks, at least one).
int TrueCountFor(int runningCount, int halfDecksLeft, TrueCountRounding rounding);
// The running count divided by the decks the cards left make at the resolution.
inline int TrueCount(int runningCount, int cardsLeft, TrueCountResolution resolution, TrueCountRounding rounding)
{
    return TrueCountFor(runningCount, HalfDecksLeft(cardsLeft, resolution), rounding);
}

// The cards of the shoe not dealt yet: from nextCard to the end. A shoe not
// yet built (size 0) is a full one of the set decks.
int CardsLeftInShoe(int shoeSize, int nextCard, int decks);

// A count with its sign: "+2", "0", "-3".
std::string SignedCountText(int count);
// The part of the caption after the count: "  True: +2".
std::string TrueCountCaptionText(int trueCount);

// "2", "2.5": a number of decks in half decks.
std::string HalfDecksText(int halfDecks);

// The names the options file and the dialogs use.
const char* ResolutionKey(TrueCountResolution resolution); // "full", "half"
const char* RoundingKey(TrueCountRounding rounding);       // "floor", "truncate", "nearest"

} // namespace kelvane
