#include "assets/WaveFormat.h"

#include <QtEndian>

namespace kelvane {
namespace {

quint32 ReadU32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 ReadU16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

void AppendU32(QByteArray& b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

void AppendU16(QByteArray& b, quint16 v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

}  // namespace

std::optional<WaveInfo> ParseWave(const QByteArray& image)
{
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    const qsizetype riffEnd = 8 + static_cast<qsizetype>(ReadU32(image, 4));
    if (riffEnd > image.size()) {
        return std::nullopt;
    }
    WaveInfo info;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= riffEnd) {
        const QByteArray id = image.mid(at, 4);
        const qsizetype size = static_cast<qsizetype>(ReadU32(image, at + 4));
        const qsizetype body = at + 8;
        if (size > riffEnd - body) {
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16 || ReadU16(image, body) != 1) {
                return std::nullopt;  // not plain PCM
            }
            info.channels = ReadU16(image, body + 2);
            info.sampleRate = static_cast<int>(ReadU32(image, body + 4));
            const quint32 byteRate = ReadU32(image, body + 8);
            const quint16 blockAlign = ReadU16(image, body + 12);
            info.bitsPerSample = ReadU16(image, body + 14);
            if (info.channels < 1 || info.sampleRate < 1
                || (info.bitsPerSample != 8 && info.bitsPerSample != 16)
                || blockAlign != info.channels * info.bitsPerSample / 8
                || byteRate != static_cast<quint32>(info.sampleRate) * blockAlign) {
                return std::nullopt;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                return std::nullopt;
            }
            info.dataOffset = body;
            info.dataSize = size;
            const int block = info.channels * info.bitsPerSample / 8;
            if (info.dataSize % block != 0) {
                return std::nullopt;
            }
            return info;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

QByteArray BuildWave(std::span<const qint16> samples, int sampleRate)
{
    const auto dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray image;
    image.reserve(44 + static_cast<qsizetype>(dataBytes));
    image.append("RIFF", 4);
    AppendU32(image, 36 + dataBytes);
    image.append("WAVE", 4);
    image.append("fmt ", 4);
    AppendU32(image, 16);
    AppendU16(image, 1);  // PCM
    AppendU16(image, 1);  // mono
    AppendU32(image, static_cast<quint32>(sampleRate));
    AppendU32(image, static_cast<quint32>(sampleRate) * 2);
    AppendU16(image, 2);
    AppendU16(image, 16);
    image.append("data", 4);
    AppendU32(image, dataBytes);
    for (const qint16 s : samples) {
        AppendU16(image, static_cast<quint16>(s));
    }
    return image;
}

}  // namespace kelvane
