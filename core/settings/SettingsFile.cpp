#include "settings/SettingsFile.h"

#include <limits>
#include <stdexcept>

#include "EmbeddedDefaults.h"
#include "files/AtomicFile.h"
#include "settings/DataFolder.h"
#include "files/LineRecordReader.h"
#include "files/LineRecordWriter.h"
#include "settings/SettingsValidation.h"
#include "strategy/StrategyFile.h"

namespace kelvane {

namespace {

constexpr int kSeats = 3;

bool ReadSwitch(LineRecordReader& reader, int16_t& value)
{
    return reader.ReadInt16(value, 0, 1);
}

// Reads a group of switches of which exactly one is on, as the option
// buttons of the House Rules dialog leave them; what is the message that
// refuses any other group, its place %1 the values found.
void ReadChoice(LineRecordReader& reader, std::initializer_list<int16_t*> switches, Message what)
{
    const int line = reader.Line();
    int on = 0;
    std::string found;
    for (int16_t* value : switches) {
        if (!ReadSwitch(reader, *value)) {
            return;
        }
        on += *value;
        if (!found.empty()) {
            found += ',';
        }
        found += std::to_string(*value);
    }
    if (on != 1) {
        reader.Refuse(line, {what, {found}});
    }
}

// Bankrolls and delays are single-precision numbers: what is read is taken to
// the nearest one, so that the shortest text the writer gives it reads back
// as the same number ("1919931.25" is written "1919931.2").
void ToSingle(double& value)
{
    value = static_cast<double>(static_cast<float>(value));
}

void ReadDelay(LineRecordReader& reader, double& value)
{
    reader.ReadReal(value, 0, kMaxDelayTenths);
    ToSingle(value);
}

} // namespace

bool IsValidPenetration(std::string_view text)
{
    if (text.size() != 3 || text[2] != '%' || text[0] < '5' || text[0] > '9' || text[1] < '0' || text[1] > '9') {
        return false;
    }
    const int percent = (text[0] - '0') * 10 + (text[1] - '0');
    return percent >= kMinPenetration && percent <= kMaxPenetration;
}

std::optional<FileError> ParseSettings(std::string_view text, std::string_view fileName,
                                       Settings& settings)
{
    LineRecordReader reader(text, std::string(fileName));
    Settings read;
    reader.ReadInt16(read.decks, kMinDecks, kMaxDecks);
    const int penetrationLine = reader.Line();
    if (reader.ReadString(read.penetration, Message::ValuePenetration) && !IsValidPenetration(read.penetration)) {
        reader.Refuse(penetrationLine, {Message::ExpectedPenetration, {ShownInMessage(read.penetration)}});
    }
    ReadChoice(reader, {&read.doubleAny2, &read.double9to11, &read.double10to11}, Message::RulesOneOfThree);
    ReadChoice(reader, {&read.splitOnce, &read.splitMultiple}, Message::RulesOneOfTwo);
    ReadSwitch(reader, read.doubleAfterSplit);
    ReadSwitch(reader, read.dealerHitsSoft17);
    ReadSwitch(reader, read.insuranceOffered);
    for (int seat = 1; seat <= kSeats; ++seat) {
        int16_t kind = 0;
        if (reader.ReadInt16(kind, 0, 2)) {
            read.seatType[seat] = static_cast<SeatKind>(kind);
        }
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        reader.ReadInt16(read.betStrategy[seat], 0, 1);
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        reader.ReadReal(read.startBankroll[seat], 1, static_cast<double>(kMaxBankroll));
        ToSingle(read.startBankroll[seat]);
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        reader.ReadInt16(read.betUnit[seat], 1, kMaxBetUnit);
    }
    ReadSwitch(reader, read.casinoSounds);
    ReadSwitch(reader, read.actionSounds);
    ReadSwitch(reader, read.peekDevice);
    ReadSwitch(reader, read.recordErrors);
    ReadSwitch(reader, read.bettingTutor);
    ReadSwitch(reader, read.playingTutor);
    ReadSwitch(reader, read.handsDown);
    ReadDelay(reader, read.shuffleDelay);
    ReadDelay(reader, read.dealDelay);
    ReadDelay(reader, read.playDelay);
    ReadDelay(reader, read.collectDelay);
    const int nameLine = reader.Line();
    if (reader.ReadString(read.strategyFileName, Message::ValueStrategyFileName) &&
        !IsSafeFileName(read.strategyFileName)) {
        reader.Refuse(nameLine, {Message::NotPlainStrategyName, {ShownInMessage(read.strategyFileName)}});
    }
    reader.ExpectEnd();
    if (reader.Error()) {
        return reader.Error();
    }
    settings = std::move(read);
    return std::nullopt;
}

std::string FormatSettings(const Settings& s)
{
    LineRecordWriter w;
    w.Integer(s.decks).EndLine();
    w.String(s.penetration).EndLine();
    w.Integer(s.doubleAny2).Integer(s.double9to11).Integer(s.double10to11).EndLine();
    w.Integer(s.splitOnce).Integer(s.splitMultiple).EndLine();
    w.Integer(s.doubleAfterSplit).EndLine();
    w.Integer(s.dealerHitsSoft17).EndLine();
    w.Integer(s.insuranceOffered).EndLine();
    w.Integer(static_cast<int>(s.seatType[1]))
        .Integer(static_cast<int>(s.seatType[2]))
        .Integer(static_cast<int>(s.seatType[3]))
        .EndLine();
    w.Integer(s.betStrategy[1]).Integer(s.betStrategy[2]).Integer(s.betStrategy[3]).EndLine();
    w.Real(s.startBankroll[1]).Real(s.startBankroll[2]).Real(s.startBankroll[3]).EndLine();
    w.Integer(s.betUnit[1]).Integer(s.betUnit[2]).Integer(s.betUnit[3]).EndLine();
    w.Integer(s.casinoSounds).EndLine();
    w.Integer(s.actionSounds).EndLine();
    w.Integer(s.peekDevice).EndLine();
    w.Integer(s.recordErrors).EndLine();
    w.Integer(s.bettingTutor).EndLine();
    w.Integer(s.playingTutor).EndLine();
    w.Integer(s.handsDown).EndLine();
    w.Real(s.shuffleDelay).Real(s.dealDelay).Real(s.playDelay).Real(s.collectDelay).EndLine();
    w.String(s.strategyFileName).EndLine();
    return w.Text();
}

bool ReadsAsSettings(std::string_view text)
{
    Settings settings;
    return !ParseSettings(text, kSettingsFileName, settings).has_value();
}

Settings DefaultSettings()
{
    Settings settings;
    if (auto error = ParseSettings(embedded::kEmbedded_bj_rul, kSettingsFileName, settings)) {
        // The shipped file is checked by the tests; this cannot happen in a
        // released build.
        throw std::logic_error("built-in " + error->Text());
    }
    return settings;
}

std::optional<FileError> LoadSettingsFile(const std::filesystem::path& folder, Settings& settings)
{
    std::string text;
    if (auto error = ReadFileText(folder / std::string(kSettingsFileName), text)) {
        return error;
    }
    return ParseSettings(text, kSettingsFileName, settings);
}

std::optional<FileError> SaveSettingsFile(const std::filesystem::path& folder,
                                          const Settings& settings)
{
    return WriteFileAtomically(folder / std::string(kSettingsFileName), FormatSettings(settings), &ReadsAsSettings)
        .error;
}

SettingsLoad LoadSettings(const std::filesystem::path& folder, Settings& settings, StrategyTables& tables)
{
    SettingsLoad load;
    auto note = [&load](const FileError& error, const std::filesystem::path& path) {
        load.problems.push_back(error);
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
            load.unreadable.push_back(path.filename().string());
        }
    };
    if (auto error = LoadSettingsFile(folder, settings)) {
        note(*error, folder / std::string(kSettingsFileName));
    } else {
        load.settingsRead = true;
    }
    // The strategy file the settings in use name, read or built in: a save
    // writes the tables back to it.
    if (auto error = LoadStrategyFile(folder, settings.strategyFileName, tables)) {
        const auto path = PathInFolder(folder, settings.strategyFileName);
        note(*error, path ? *path : folder / std::string(kSettingsFileName));
    } else {
        load.strategyRead = true;
    }
    return load;
}

std::vector<PendingWrite> SettingsWrites(const std::filesystem::path& folder, const Settings& settings,
                                         const StrategyTables& tables)
{
    const auto strategyPath = PathInFolder(folder, settings.strategyFileName);
    if (!strategyPath) {
        return {};
    }
    // The strategy file is renamed into place first: a save cut off between
    // the renames never leaves a "bj.rul" that names a file not yet there.
    return {PendingWrite{*strategyPath, FormatStrategy(tables), &ReadsAsStrategy},
            PendingWrite{folder / std::string(kSettingsFileName), FormatSettings(settings), &ReadsAsSettings}};
}

std::optional<FileError> SaveSettings(const std::filesystem::path& folder, const Settings& settings,
                                      const StrategyTables& tables)
{
    const auto writes = SettingsWrites(folder, settings, tables);
    if (writes.empty()) {
        return FileError{settings.strategyFileName, 0, Message::NotPlainFileNameNothingWritten};
    }
    return WriteFilesTogether(writes).error;
}

} // namespace kelvane
