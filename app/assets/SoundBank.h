#pragma once

#include <QByteArray>

#include <map>

#include "state/Sound.h"

namespace kelvane {

// The fifteen built-in sounds (ids 200..214) as complete RIFF WAVE images of
// 16-bit mono PCM. Each sound is synthesised on first use and kept.
//
//  200 splash fanfare          205 bust         210 double win
//  201 riffle shuffle          206 lose         211 blackjack
//  202 chip click              207 double loss  212 exit question
//  203 player card             208 push         213 tutor error
//  204 dealer card             209 win          214 tutor recommendation
class SoundBank {
public:
    static constexpr int kSampleRate = 22050;

    // The WAVE image of a sound, or an empty array for an unknown id.
    QByteArray WaveImage(Sound id);

private:
    std::map<Sound, QByteArray> m_cache;
};

}  // namespace kelvane
