#include "strategy/StrategyFile.h"

#include <stdexcept>

#include "EmbeddedDefaults.h"
#include "files/AtomicFile.h"
#include "files/SafePath.h"
#include "files/LineRecordReader.h"
#include "files/LineRecordWriter.h"

namespace kelvane {

namespace {

constexpr int kFirstUpCard = 2;
constexpr int kLastUpCard = 11;
constexpr int kFirstFileRow = 5; // rows 2..4 are not stored

// The letters the editor writes into the play table.
bool IsPlayLetter(std::string_view cell)
{
    return cell == "H" || cell == "S" || cell == "D" || cell == "P";
}

FileError NotAFileName(std::string_view fileName)
{
    return FileError{std::string(fileName), 0, Message::NotPlainFileName};
}

} // namespace

std::optional<FileError> ParseStrategy(std::string_view text, std::string_view fileName,
                                       StrategyTables& tables)
{
    LineRecordReader reader(text, std::string(fileName));
    StrategyTables read;
    std::string header;
    reader.ReadString(header, Message::ValueFirstHeader);
    reader.ReadInt16(read.initialRunningCount);
    for (int value = kFirstUpCard; value <= kLastUpCard; ++value) {
        reader.ReadInt16(read.countValues[value]);
    }
    for (int upCard = kFirstUpCard; upCard <= kLastUpCard; ++upCard) {
        for (int row = kFirstPlayRow; row < kFirstFileRow; ++row) {
            read.playStrategy[upCard][row].assign(1, 'H');
        }
    }
    reader.ReadWholeLine(header);
    for (int row = kFirstFileRow; row <= kLastPlayRow; ++row) {
        for (int upCard = kFirstUpCard; upCard <= kLastUpCard; ++upCard) {
            const int line = reader.Line();
            std::string& cell = read.playStrategy[upCard][row];
            if (reader.ReadString(cell, Message::ValuePlayCell) && !IsPlayLetter(cell)) {
                reader.Refuse(line, {Message::ExpectedPlayCell, {ShownInMessage(cell)}});
            }
        }
    }
    reader.ReadWholeLine(header);
    for (int row = 1; row <= kLadderRows; ++row) {
        reader.ReadInt16(read.betCountThreshold[row]);
        // A ladder row bets at least one unit: nothing or less is no bet.
        reader.ReadInt16(read.betUnits[row], 1, INT16_MAX);
    }
    reader.ExpectEnd();
    if (reader.Error()) {
        return reader.Error();
    }
    tables = std::move(read);
    return std::nullopt;
}

std::string FormatStrategy(const StrategyTables& tables)
{
    LineRecordWriter w;
    w.String(kCountHeader).EndLine();
    w.Integer(tables.initialRunningCount).EndLine();
    for (int value = kFirstUpCard; value <= kLastUpCard; ++value) {
        w.Integer(tables.countValues[value]).EndLine();
    }
    w.String(kPlayingHeader).EndLine();
    for (int row = kFirstFileRow; row <= kLastPlayRow; ++row) {
        for (int upCard = kFirstUpCard; upCard <= kLastUpCard; ++upCard) {
            w.String(tables.playStrategy[upCard][row]);
        }
        w.EndLine();
    }
    w.String(kBettingHeader).EndLine();
    for (int row = 1; row <= kLadderRows; ++row) {
        w.Integer(tables.betCountThreshold[row]).Integer(tables.betUnits[row]).EndLine();
    }
    return w.Text();
}

bool ReadsAsStrategy(std::string_view text)
{
    StrategyTables tables;
    return !ParseStrategy(text, "", tables).has_value();
}

StrategyTables DefaultStrategy()
{
    StrategyTables tables;
    if (auto error = ParseStrategy(embedded::kEmbedded_basic_stg, "basic.stg", tables)) {
        // The shipped file is checked by the tests; this cannot happen in a
        // released build.
        throw std::logic_error("built-in " + error->Text());
    }
    return tables;
}

std::optional<FileError> LoadStrategyFile(const std::filesystem::path& folder,
                                          std::string_view fileName, StrategyTables& tables)
{
    const auto path = PathInFolder(folder, fileName);
    if (!path) {
        return NotAFileName(fileName);
    }
    std::string text;
    if (auto error = ReadFileText(*path, text)) {
        return error;
    }
    return ParseStrategy(text, fileName, tables);
}

std::optional<FileError> SaveStrategyFile(const std::filesystem::path& folder,
                                          std::string_view fileName, const StrategyTables& tables)
{
    const auto path = PathInFolder(folder, fileName);
    if (!path) {
        return NotAFileName(fileName);
    }
    return WriteFileAtomically(*path, FormatStrategy(tables), &ReadsAsStrategy).error;
}

} // namespace kelvane
