#include "drills/DrillRecords.h"

#include <cmath>
#include <system_error>

#include "drills/DrillTable.h"
#include "files/AtomicFile.h"
#include "files/LineRecordReader.h"
#include "files/LineRecordWriter.h"

namespace kelvane {

namespace {

constexpr std::string_view kTitle = "Kelvane counting drill records";
// Far beyond any real count of answers or shoe time, and exact in a double.
constexpr double kLargest = 1e12;

bool ReadWhole(LineRecordReader& reader, int64_t& value, double scale)
{
    double read = 0;
    if (!reader.ReadReal(read, 0)) {
        return false;
    }
    if (read > kLargest) {
        read = kLargest;
    }
    value = std::llround(read * scale);
    return true;
}

} // namespace

bool DrillRecords::RecordTime(int decks, int64_t ms)
{
    if (decks < 1 || decks > 8 || ms <= 0) {
        return false;
    }
    int64_t& best = bestMs[static_cast<std::size_t>(decks)];
    if (best != 0 && best <= ms) {
        return false;
    }
    best = ms;
    return true;
}

void DrillRecords::RecordAnswer(bool right)
{
    ++countsAsked;
    countsRight += right ? 1 : 0;
}

std::string FormatDrillRecords(const DrillRecords& records)
{
    LineRecordWriter w;
    w.String(kTitle).EndLine();
    w.Integer(static_cast<long>(records.countsAsked)).Integer(static_cast<long>(records.countsRight)).EndLine();
    for (int decks = 1; decks <= 8; ++decks) {
        w.Decimal(records.bestMs[static_cast<std::size_t>(decks)], 3);
    }
    w.EndLine();
    return w.Text();
}

std::optional<FileError> ParseDrillRecords(std::string_view text, DrillRecords& records)
{
    LineRecordReader reader(text, std::string(kDrillRecordsFileName));
    std::string title;
    reader.ReadString(title, Message::ValueTitle);
    DrillRecords read;
    ReadWhole(reader, read.countsAsked, 1);
    ReadWhole(reader, read.countsRight, 1);
    for (int decks = 1; decks <= 8; ++decks) {
        ReadWhole(reader, read.bestMs[static_cast<std::size_t>(decks)], 1000);
    }
    reader.ExpectEnd();
    if (reader.Error()) {
        return reader.Error();
    }
    if (read.countsRight > read.countsAsked) {
        return FileError{std::string(kDrillRecordsFileName), 2, Message::DrillRecordsMoreRight};
    }
    records = read;
    return std::nullopt;
}

bool ReadsAsDrillRecords(std::string_view text)
{
    DrillRecords records;
    return !ParseDrillRecords(text, records).has_value();
}

std::optional<FileError> LoadDrillRecords(const std::filesystem::path& folder, DrillRecords& records)
{
    const std::filesystem::path path = folder / std::string(kDrillRecordsFileName);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    std::string text;
    if (auto failure = ReadFileText(path, text)) {
        return failure;
    }
    return ParseDrillRecords(text, records);
}

WriteOutcome SaveDrillRecords(const std::filesystem::path& folder, const DrillRecords& records)
{
    return WriteFileAtomically(folder / std::string(kDrillRecordsFileName), FormatDrillRecords(records),
                               &ReadsAsDrillRecords);
}

Text BestTimeText(const DrillRecords& records, int decks)
{
    const int64_t best = decks >= 1 && decks <= 8 ? records.bestMs[static_cast<std::size_t>(decks)] : 0;
    return best == 0 ? Text(Message::BestNone) : Text(Message::Best, {FormatDrillClock(best)});
}

Text CountsRightText(const DrillRecords& records)
{
    const int64_t percent = records.countsAsked == 0 ? 0 : records.countsRight * 100 / records.countsAsked;
    return Text(Message::CountsRight, {std::to_string(records.countsRight), std::to_string(records.countsAsked),
                                       std::to_string(percent)});
}

} // namespace kelvane
