#include "strategy/DeviationsFile.h"

#include <array>
#include <stdexcept>
#include <system_error>

#include "EmbeddedDefaults.h"
#include "files/LineRecordReader.h"
#include "files/LineRecordWriter.h"
#include "files/SafePath.h"

namespace kelvane {

namespace {

constexpr int kLowestIndex = -999;
constexpr int kHighestIndex = 999;

struct KindWord {
    HandKind kind;
    std::string_view word;
    int lowest;
    int highest;
};

constexpr std::array<KindWord, 3> kKinds{{
    {HandKind::Hard, "hard", 5, 20},
    {HandKind::Soft, "soft", 13, 20},
    {HandKind::Pair, "pair", 2, 11},
}};

constexpr std::size_t kLongestSystemName = 40;
constexpr int kHighestScale = 100;

constexpr std::string_view kAtOrAbove = "at or above";
constexpr std::string_view kBelow = "below";

constexpr std::string_view kRunningCountLadder = "running count";
constexpr std::string_view kTrueCountLadder = "true count";

const KindWord& WordOf(HandKind kind)
{
    for (const KindWord& k : kKinds) {
        if (k.kind == kind) {
            return k;
        }
    }
    return kKinds[0];
}

// A record is one line: its next value must be on the line it began on.
bool OnLine(LineRecordReader& reader, int line, Message what)
{
    if (reader.Failed()) {
        return false;
    }
    if (reader.Line() != line) {
        reader.Refuse(line, {Message::ReaderExpectedFoundLineEnd, {what}});
        return false;
    }
    return true;
}

// A hand: its kind and its total or pair card, then the up card.
bool ReadHand(LineRecordReader& reader, int line, HandKind& kind, int& hand, int& upCard)
{
    std::string word;
    if (!OnLine(reader, line, Message::ValueDeviationHand) || !reader.ReadString(word, Message::ValueDeviationHand)) {
        return false;
    }
    const KindWord* found = nullptr;
    for (const KindWord& k : kKinds) {
        if (k.word == word) {
            found = &k;
        }
    }
    if (found == nullptr) {
        reader.Refuse(line, {Message::DeviationsExpectedHand, {ShownInMessage(word)}});
        return false;
    }
    int16_t value = 0;
    int16_t up = 0;
    if (!OnLine(reader, line, Message::ValueHandTotalOrPair) ||
        !reader.ReadInt16(value, found->lowest, found->highest) || !OnLine(reader, line, Message::ValueUpCard) ||
        !reader.ReadInt16(up, 2, 11)) {
        return false;
    }
    kind = found->kind;
    hand = value;
    upCard = up;
    return true;
}

bool ReadPlay(LineRecordReader& reader, int line, Deviation& play)
{
    if (!ReadHand(reader, line, play.kind, play.hand, play.upCard)) {
        return false;
    }
    std::string direction;
    if (!OnLine(reader, line, Message::ValueDirection) || !reader.ReadString(direction, Message::ValueDirection)) {
        return false;
    }
    if (direction == kAtOrAbove) {
        play.direction = CountDirection::AtOrAbove;
    } else if (direction == kBelow) {
        play.direction = CountDirection::Below;
    } else {
        reader.Refuse(line, {Message::DeviationsExpectedDirection, {ShownInMessage(direction)}});
        return false;
    }
    int16_t index = 0;
    if (!OnLine(reader, line, Message::ValueIndex) || !reader.ReadInt16(index, kLowestIndex, kHighestIndex)) {
        return false;
    }
    play.index = index;
    std::string action;
    if (!OnLine(reader, line, Message::ValueAction) || !reader.ReadString(action, Message::ValueAction)) {
        return false;
    }
    if (action.size() != 1 || !DeviationActionValid(HandKind::Pair, action[0])) {
        reader.Refuse(line, {Message::DeviationsExpectedAction, {ShownInMessage(action)}});
        return false;
    }
    if (!DeviationActionValid(play.kind, action[0])) {
        reader.Refuse(line, {Message::DeviationsOnlyPairSplits, {std::string(WordOf(play.kind).word)}});
        return false;
    }
    play.action = action[0];
    return true;
}

} // namespace

std::string DeviationsFileName(std::string_view strategyFileName)
{
    return std::filesystem::path(strategyFileName).replace_extension(".dev").string();
}

std::optional<FileError> ParseDeviations(std::string_view text, std::string_view fileName, Deviations& deviations)
{
    LineRecordReader reader(text, std::string(fileName));
    Deviations read;
    std::string header;
    if (reader.ReadString(header, Message::ValueHeader) && header != kDeviationsHeader) {
        reader.Refuse(1, {Message::DeviationsExpectedHeader,
                          {"\"" + std::string(kDeviationsHeader) + "\"", ShownInMessage(header)}});
    }
    reader.EndRecord();
    int insuranceLine = 0;
    int countLine = 0;
    int ladderLine = 0;
    while (!reader.Failed() && !reader.AtEnd()) {
        const int line = reader.Line();
        std::string record;
        if (!reader.ReadString(record, Message::ValueRecord)) {
            break;
        }
        if (record == "insurance") {
            int16_t index = 0;
            if (insuranceLine != 0) {
                reader.Refuse(line, {Message::DeviationsSecondInsurance, {std::to_string(insuranceLine)}});
            } else if (OnLine(reader, line, Message::ValueInsuranceIndex) &&
                       reader.ReadInt16(index, kLowestIndex, kHighestIndex)) {
                read.insuranceIndex = index;
                insuranceLine = line;
            }
        } else if (record == "count") {
            std::string name;
            int16_t scale = 1;
            if (countLine != 0) {
                reader.Refuse(line, {Message::DeviationsSecondCount, {std::to_string(countLine)}});
            } else if (OnLine(reader, line, Message::ValueCountSystemName) &&
                       reader.ReadString(name, Message::ValueCountSystemName)) {
                if (name.empty() || name.size() > kLongestSystemName ||
                    name.find_first_of("\"\r\n") != std::string::npos) {
                    reader.Refuse(line, {Message::DeviationsExpectedSystemName,
                                         {std::to_string(kLongestSystemName), ShownInMessage(name)}});
                } else if (OnLine(reader, line, Message::ValueCountSystemScale) &&
                           reader.ReadInt16(scale, 1, kHighestScale)) {
                    read.countSystem = name;
                    read.countScale = scale;
                    countLine = line;
                }
            }
        } else if (record == "ladder") {
            std::string count;
            if (ladderLine != 0) {
                reader.Refuse(line, {Message::DeviationsSecondLadder, {std::to_string(ladderLine)}});
            } else if (OnLine(reader, line, Message::ValueLadderCount) &&
                       reader.ReadString(count, Message::ValueLadderCount)) {
                if (count == kRunningCountLadder) {
                    read.ladder = LadderCount::Running;
                    ladderLine = line;
                } else if (count == kTrueCountLadder) {
                    read.ladder = LadderCount::True;
                    ladderLine = line;
                } else {
                    reader.Refuse(line, {Message::DeviationsExpectedLadder, {ShownInMessage(count)}});
                }
            }
        } else if (record == "surrender") {
            SurrenderEntry entry;
            if (ReadHand(reader, line, entry.kind, entry.hand, entry.upCard)) {
                read.surrenders.push_back(entry);
            }
        } else if (record == "play") {
            Deviation play;
            if (ReadPlay(reader, line, play)) {
                read.plays.push_back(play);
            }
        } else {
            reader.Refuse(line, {Message::DeviationsExpectedRecord, {ShownInMessage(record)}});
        }
        reader.EndRecord();
    }
    if (reader.Error()) {
        return reader.Error();
    }
    deviations = std::move(read);
    return std::nullopt;
}

bool ReadsAsDeviations(std::string_view text)
{
    Deviations deviations;
    return !ParseDeviations(text, "", deviations).has_value();
}

std::string FormatDeviations(const Deviations& deviations)
{
    LineRecordWriter w;
    w.String(kDeviationsHeader).EndLine();
    if (!deviations.countSystem.empty()) {
        w.String("count").String(deviations.countSystem).Integer(deviations.countScale).EndLine();
    }
    if (deviations.ladder == LadderCount::True) {
        w.String("ladder").String(kTrueCountLadder).EndLine();
    }
    if (deviations.insuranceIndex) {
        w.String("insurance").Integer(*deviations.insuranceIndex).EndLine();
    }
    for (const SurrenderEntry& entry : deviations.surrenders) {
        w.String("surrender").String(WordOf(entry.kind).word).Integer(entry.hand).Integer(entry.upCard).EndLine();
    }
    for (const Deviation& play : deviations.plays) {
        w.String("play")
            .String(WordOf(play.kind).word)
            .Integer(play.hand)
            .Integer(play.upCard)
            .String(play.direction == CountDirection::AtOrAbove ? kAtOrAbove : kBelow)
            .Integer(play.index)
            .String(std::string_view(&play.action, 1))
            .EndLine();
    }
    return w.Text();
}

Deviations DefaultDeviations(bool dealerHitsSoft17)
{
    const std::string_view name = dealerHitsSoft17 ? "basic-h17.dev" : "basic.dev";
    Deviations deviations;
    if (auto error = ParseDeviations(
            dealerHitsSoft17 ? embedded::kEmbedded_basic_h17_dev : embedded::kEmbedded_basic_dev, name, deviations)) {
        // The shipped files are checked by the tests.
        throw std::logic_error("built-in " + error->Text());
    }
    return deviations;
}

DeviationsLoad LoadDeviationsFile(const std::filesystem::path& folder, std::string_view strategyFileName,
                                  Deviations& deviations)
{
    DeviationsLoad load;
    const std::string name = DeviationsFileName(strategyFileName);
    const auto path = PathInFolder(folder, name);
    if (!path) {
        return load; // a strategy of no plain name has no deviations beside it
    }
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(*path, ec))) {
        return load;
    }
    load.present = true;
    std::string text;
    if (auto error = ReadFileText(*path, text)) {
        load.error = std::move(error);
        return load;
    }
    load.error = ParseDeviations(text, name, deviations);
    return load;
}

std::optional<PendingWrite> DeviationsWrite(const std::filesystem::path& folder, std::string_view strategyFileName,
                                            const Deviations& deviations)
{
    const std::string name = DeviationsFileName(strategyFileName);
    const auto path = PathInFolder(folder, name);
    if (!path) {
        return std::nullopt;
    }
    return PendingWrite{*path, FormatDeviations(deviations), &ReadsAsDeviations};
}

std::optional<FileError> SaveDeviationsFile(const std::filesystem::path& folder, std::string_view strategyFileName,
                                            const Deviations& deviations)
{
    const auto write = DeviationsWrite(folder, strategyFileName, deviations);
    if (!write) {
        return FileError{DeviationsFileName(strategyFileName), 0, Message::NotPlainFileName};
    }
    return WriteFileAtomically(write->path, write->bytes, write->reads).error;
}

} // namespace kelvane
