#include "files/LineRecordReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace kelvane {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string ShortestText(double value)
{
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::string ShownInMessage(std::string_view text)
{
    constexpr std::size_t kMaxShown = 40;
    std::string shown = "\"";
    for (std::size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        shown += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    if (text.size() > kMaxShown) {
        shown += "...";
    }
    shown += '"';
    return shown;
}

std::string Abbreviated(std::string_view text)
{
    return text.size() <= 40 ? std::string(text) : ShownInMessage(text);
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        text.remove_prefix(kUtf8Mark.size());
    }
    return text;
}

Text LineRecordReader::Found(const RawValue& value)
{
    if (value.quoted) {
        return {Message::FoundQuoted, {ShownInMessage(value.text)}};
    }
    if (value.text.empty()) {
        return Message::FoundEmpty;
    }
    return ShownInMessage(value.text);
}

LineRecordReader::LineRecordReader(std::string_view text, std::string fileName)
    : text_(WithoutByteOrderMark(text)), fileName_(std::move(fileName))
{
}

bool LineRecordReader::AtLineEnd() const
{
    return pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n');
}

void LineRecordReader::SkipLineEnd()
{
    if (pos_ < text_.size() && text_[pos_] == '\r') {
        ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] == '\n') {
        ++pos_;
    }
    ++line_;
    atLineStart_ = true;
}

void LineRecordReader::SkipBlanks()
{
    while (pos_ < text_.size() && IsBlank(text_[pos_])) {
        ++pos_;
    }
}

bool LineRecordReader::EndRecord()
{
    if (error_) {
        return false;
    }
    if (!atLineStart_ && pos_ < text_.size()) {
        Fail(line_, Message::ReaderLineNotEndedMoreValues);
        return false;
    }
    return true;
}

bool LineRecordReader::AtEnd()
{
    if (error_) {
        return false;
    }
    while (pos_ < text_.size()) {
        if (IsBlank(text_[pos_])) {
            ++pos_;
        } else if (AtLineEnd()) {
            SkipLineEnd();
        } else {
            return false;
        }
    }
    return true;
}

void LineRecordReader::Refuse(int line, Text message)
{
    Fail(line, std::move(message));
}

void LineRecordReader::Fail(int line, Text message)
{
    if (!error_) {
        error_ = FileError{fileName_, line, std::move(message)};
    }
}

std::optional<LineRecordReader::RawValue> LineRecordReader::ReadRaw(Text what)
{
    if (error_) {
        return std::nullopt;
    }
    if (pos_ >= text_.size()) {
        Fail(line_, {Message::ReaderExpectedFoundEnd, {std::move(what)}});
        return std::nullopt;
    }
    RawValue value;
    value.line = line_;
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '"') {
        value.quoted = true;
        const std::size_t start = pos_ + 1;
        std::size_t end = start;
        while (end < text_.size() && text_[end] != '"' && text_[end] != '\r' && text_[end] != '\n') {
            ++end;
        }
        if (end >= text_.size() || text_[end] != '"') {
            Fail(value.line, {Message::ReaderNoClosingQuote, {ShownInMessage(text_.substr(pos_, end - pos_))}});
            return std::nullopt;
        }
        value.text = std::string(text_.substr(start, end - start));
        pos_ = end + 1;
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) {
            std::size_t stop = pos_;
            while (stop < text_.size() && text_[stop] != ',' && text_[stop] != '\r' &&
                   text_[stop] != '\n') {
                ++stop;
            }
            Fail(value.line, {Message::ReaderTextAfterQuoted,
                              {ShownInMessage(text_.substr(pos_, stop - pos_)), ShownInMessage(value.text)}});
            return std::nullopt;
        }
    } else {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) {
            ++pos_;
        }
        std::size_t end = pos_;
        while (end > start && IsBlank(text_[end - 1])) {
            --end;
        }
        value.text = std::string(text_.substr(start, end - start));
        // A quote inside a value that does not start with one is a record
        // that lost a quote; no writer could give the value back.
        if (value.text.find('"') != std::string::npos) {
            Fail(value.line, {Message::ReaderStrayQuote, {ShownInMessage(value.text)}});
            return std::nullopt;
        }
    }
    // The delimiter belongs to the value that it ends.
    atLineStart_ = false;
    if (pos_ < text_.size()) {
        if (text_[pos_] == ',') {
            ++pos_;
        } else {
            SkipLineEnd();
        }
    }
    return value;
}

bool LineRecordReader::ReadString(std::string& value, Text what)
{
    auto raw = ReadRaw(std::move(what));
    if (!raw) {
        return false;
    }
    value = std::move(raw->text);
    return true;
}

bool LineRecordReader::ReadInt16(int16_t& value, int min, int max)
{
    auto raw = ReadRaw(Message::ValueWholeNumber);
    if (!raw) {
        return false;
    }
    const std::string& text = raw->text;
    long parsed = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, parsed);
    const bool whole = !raw->quoted && first != last && ptr == last &&
                       (ec == std::errc() || ec == std::errc::result_out_of_range);
    if (!whole) {
        Fail(raw->line, {Message::ReaderExpectedWhole, {Found(*raw)}});
        return false;
    }
    // A number too large for any field is out of this field's range too: the
    // message gives the range the field takes.
    if (ec == std::errc::result_out_of_range || parsed < min || parsed > max) {
        Fail(raw->line,
             {Message::ReaderExpectedWholeFromTo, {std::to_string(min), std::to_string(max), Abbreviated(text)}});
        return false;
    }
    value = static_cast<int16_t>(parsed);
    return true;
}

bool LineRecordReader::ReadReal(double& value, double min, double max)
{
    auto raw = ReadRaw(Message::ValueNumber);
    if (!raw) {
        return false;
    }
    const std::string& text = raw->text;
    double parsed = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, parsed, std::chars_format::general);
    if (raw->quoted || first == last || ptr != last || ec != std::errc() || !std::isfinite(parsed)) {
        Fail(raw->line, {Message::ReaderExpectedNumber, {Found(*raw)}});
        return false;
    }
    if (parsed < min || parsed > max) {
        if (max == std::numeric_limits<double>::max()) {
            Fail(raw->line, {Message::ReaderExpectedNumberNotBelow, {ShortestText(min), Abbreviated(text)}});
        } else if (min == std::numeric_limits<double>::lowest()) {
            Fail(raw->line, {Message::ReaderExpectedNumberNotAbove, {ShortestText(max), Abbreviated(text)}});
        } else {
            Fail(raw->line,
                 {Message::ReaderExpectedNumberFromTo, {ShortestText(min), ShortestText(max), Abbreviated(text)}});
        }
        return false;
    }
    value = parsed;
    return true;
}

bool LineRecordReader::ReadWholeLine(std::string& line)
{
    if (error_) {
        return false;
    }
    if (!atLineStart_) {
        // The previous value ended at a comma: the rest of its line is not a
        // line of its own.
        Fail(line_, Message::ReaderLineNotEnded);
        return false;
    }
    if (pos_ >= text_.size()) {
        Fail(line_, Message::ReaderExpectedHeader);
        return false;
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !AtLineEnd()) {
        ++pos_;
    }
    line = std::string(text_.substr(start, pos_ - start));
    if (pos_ < text_.size()) {
        SkipLineEnd();
    } else {
        atLineStart_ = false;
    }
    return true;
}

bool LineRecordReader::ExpectEnd()
{
    if (error_) {
        return false;
    }
    while (pos_ < text_.size()) {
        if (AtLineEnd()) {
            SkipLineEnd();
        } else if (IsBlank(text_[pos_])) {
            ++pos_;
        } else {
            std::size_t stop = pos_;
            while (stop < text_.size() && text_[stop] != '\r' && text_[stop] != '\n') {
                ++stop;
            }
            Fail(line_, {Message::ReaderTextAfterLast, {ShownInMessage(text_.substr(pos_, stop - pos_))}});
            return false;
        }
    }
    return true;
}

} // namespace kelvane
