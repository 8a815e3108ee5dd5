#pragma once

#include <string>
#include <string_view>

namespace kelvane {

// Builds a line-record text file: values on a line joined by single commas,
// strings in double quotes, numbers as plain decimals, CR LF after each line.
class LineRecordWriter {
public:
    // A string between double quotes. The format has no escape for a double
    // quote or a line break inside a string, so those are written as a single
    // quote and a blank; everything else is written as it is.
    LineRecordWriter& String(std::string_view value);
    LineRecordWriter& Integer(long value);
    // The shortest decimal that reads back as the same number, without a
    // point when whole (1000, 2.5, 0.5). A value that is exactly a
    // single-precision number is written as that number (0.1f as "0.1").
    LineRecordWriter& Real(double value);
    // scaled / 10^places written exactly, without trailing zeros or a point
    // when whole: Decimal(1919931250, 3) is "1919931.25". For counts kept in
    // smaller units (milliseconds as seconds) that Real would round through
    // single precision.
    LineRecordWriter& Decimal(long long scaled, int places);
    // Ends the current line with CR LF.
    LineRecordWriter& EndLine();

    [[nodiscard]] const std::string& Text() const { return text_; }

private:
    void Separate();

    std::string text_;
    bool lineStarted_ = false;
};

} // namespace kelvane
