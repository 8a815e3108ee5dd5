#include "files/LineRecordWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kelvane {

void LineRecordWriter::Separate()
{
    if (lineStarted_) {
        text_ += ',';
    }
    lineStarted_ = true;
}

LineRecordWriter& LineRecordWriter::String(std::string_view value)
{
    Separate();
    text_ += '"';
    for (const char c : value) {
        if (c == '"') {
            text_ += '\'';
        } else if (c == '\r' || c == '\n') {
            text_ += ' ';
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

LineRecordWriter& LineRecordWriter::Integer(long value)
{
    Separate();
    text_ += std::to_string(value);
    return *this;
}

LineRecordWriter& LineRecordWriter::Decimal(long long scaled, int places)
{
    Separate();
    // The magnitude taken as unsigned so the smallest value has one.
    const unsigned long long magnitude = scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled)
                                                    : static_cast<unsigned long long>(scaled);
    unsigned long long unit = 1;
    for (int place = 0; place < places; ++place) {
        unit *= 10;
    }
    if (scaled < 0) {
        text_ += '-';
    }
    text_ += std::to_string(magnitude / unit);
    unsigned long long fraction = magnitude % unit;
    if (fraction != 0) {
        text_ += '.';
        for (unit /= 10; fraction != 0; unit /= 10) {
            text_ += static_cast<char>('0' + fraction / unit);
            fraction %= unit;
        }
    }
    return *this;
}

LineRecordWriter& LineRecordWriter::Real(double value)
{
    Separate();
    if (!std::isfinite(value) || value == 0) {
        // Infinite and undefined values have no decimal form; the reader
        // takes only finite numbers. Also folds -0 into 0.
        text_ += '0';
        return *this;
    }
    std::array<char, 400> buffer{};
    std::to_chars_result result{};
    const auto single = static_cast<float>(value);
    if (std::isfinite(single) && static_cast<double>(single) == value) {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), single,
                               std::chars_format::fixed);
    } else {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                               std::chars_format::fixed);
    }
    text_.append(buffer.data(), result.ptr);
    return *this;
}

LineRecordWriter& LineRecordWriter::EndLine()
{
    text_ += "\r\n";
    lineStarted_ = false;
    return *this;
}

} // namespace kelvane
