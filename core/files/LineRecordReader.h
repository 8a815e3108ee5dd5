#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "files/FileError.h"

namespace kelvane {

// text as an error message quotes it: in double quotes, at most 40
// characters (then "..."), control characters shown as '?'.
std::string ShownInMessage(std::string_view text);

// A number as an error message shows it: as it stands when short, else
// shortened as ShownInMessage does.
std::string Abbreviated(std::string_view text);

// text without a UTF-8 byte-order mark at its start (some editors add one).
std::string_view WithoutByteOrderMark(std::string_view text);

// Reads a line-record text file value by value. A value ends at a comma or
// at the end of its line; a value in double quotes runs to its closing quote
// (and may hold commas) and loses the quotes; blanks around a value are
// dropped. Lines may end in CR LF, LF or CR. A UTF-8 byte-order mark at the
// start of the text is skipped.
//
// The first problem met is kept as error(); after it every read fails, so a
// parser can read a whole record and check once. The reader never reads
// past its buffer, whatever the text holds.
class LineRecordReader {
public:
    // fileName is used only in error messages. The text must outlive the
    // reader.
    LineRecordReader(std::string_view text, std::string fileName);

    // Any value, quoted or not. `what` names the value in the error message
    // when it is missing.
    bool ReadString(std::string& value, Text what = Message::ValueAny);

    // An unquoted whole number within [min, max] (within the 16-bit range).
    bool ReadInt16(int16_t& value, int min = INT16_MIN, int max = INT16_MAX);

    // An unquoted finite decimal number within [min, max].
    bool ReadReal(double& value, double min = std::numeric_limits<double>::lowest(),
                  double max = std::numeric_limits<double>::max());

    // The rest of the current line, which must be a line of its own: the
    // value before it must have ended its line. The line end is consumed.
    bool ReadWholeLine(std::string& line);

    // Records a problem the caller found in a value it read (kept only when
    // it is the first); later reads fail.
    void Refuse(int line, Text message);

    // Succeeds when only blanks and line ends remain.
    bool ExpectEnd();

    // For files of one record a line. EndRecord succeeds when the value last
    // read ended its line (or the file), and refuses further values on it.
    // AtEnd skips blanks and empty lines and tells whether the text is done;
    // false after a failure.
    bool EndRecord();
    bool AtEnd();

    // 1-based line of the read position.
    [[nodiscard]] int Line() const { return line_; }
    [[nodiscard]] bool Failed() const { return error_.has_value(); }
    [[nodiscard]] const std::optional<FileError>& Error() const { return error_; }

private:
    struct RawValue {
        std::string text;
        bool quoted = false;
        int line = 0;
    };

    static Text Found(const RawValue& value);
    std::optional<RawValue> ReadRaw(Text what);
    void Fail(int line, Text message);
    [[nodiscard]] bool AtLineEnd() const;
    void SkipLineEnd();
    void SkipBlanks();

    std::string_view text_;
    std::string fileName_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool atLineStart_ = true;
    std::optional<FileError> error_;
};

} // namespace kelvane
