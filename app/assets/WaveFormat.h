#pragma once

#include <QByteArray>

#include <optional>
#include <span>

namespace kelvane {

// Layout of a PCM RIFF WAVE image: its format and where the samples lie.
struct WaveInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    qsizetype dataOffset = 0;  // byte offset of the first sample in the image
    qsizetype dataSize = 0;    // bytes of sample data
};

// Reads the header of a RIFF WAVE image. Only uncompressed PCM is accepted; a
// truncated, inconsistent or non-PCM image gives no value.
std::optional<WaveInfo> ParseWave(const QByteArray& image);

// A complete RIFF WAVE image of 16-bit mono PCM samples.
QByteArray BuildWave(std::span<const qint16> samples, int sampleRate);

}  // namespace kelvane
