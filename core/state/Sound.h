#pragma once

#include <cstdint>

namespace kelvane {

// The table's sounds. The numbers are the sounds' ids in the presentation
// script; 200..204 are casino sounds and 205..214 action sounds, each group
// switched on or off by the settings.
enum class Sound : int16_t {
    Stop = 0, // stops the sound that is playing
    Fanfare = 200,
    Shuffle = 201,
    Chips = 202,
    PlayerCard = 203,
    DealerCard = 204,
    Bust = 205,
    Lose = 206,
    DoubleLoss = 207,
    Push = 208,
    Win = 209,
    DoubleWin = 210,
    Blackjack = 211,
    ExitQuestion = 212,
    TutorError = 213,
    TutorRecommendation = 214,
};

inline constexpr Sound kFirstSound = Sound::Fanfare;
inline constexpr Sound kLastSound = Sound::TutorRecommendation;

} // namespace kelvane
