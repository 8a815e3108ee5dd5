#include "drills/DrillDeck.h"

#include <stdexcept>

#include "EmbeddedDefaults.h"
#include "files/LineRecordReader.h"
#include "files/LineRecordWriter.h"

namespace kelvane {

namespace {

constexpr int kFirstCardId = 1;
constexpr int kLastCardId = 52;

// A value as a message quotes it: short, and without control characters.
std::string Quoted(std::string_view value)
{
    constexpr std::size_t kLongest = 12;
    std::string shown;
    for (const char c : value.substr(0, kLongest)) {
        shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    return "\"" + shown + (value.size() > kLongest ? "...\"" : "\"");
}

} // namespace

bool IsDrillAnswer(std::string_view answer)
{
    return answer == "H" || answer == "S" || answer == "D" || answer == "P";
}

std::optional<FileError> ParseDrillDeck(std::string_view text, std::string_view fileName,
                                        std::vector<DrillHand>& hands, std::string* title)
{
    LineRecordReader reader(text, std::string(fileName));
    std::string readTitle;
    reader.ReadString(readTitle, Message::ValueTitle);
    std::vector<DrillHand> read(kDrillHands);
    for (int record = 1; record <= kDrillHands; ++record) {
        DrillHand& hand = read[static_cast<std::size_t>(record - 1)];
        std::string message;
        reader.ReadString(message, Message::ValueHandMessage);
        hand.message = std::move(message);
        reader.ReadString(hand.answer, Message::ValueHandAnswer);
        const int answerLine = reader.Line();
        reader.ReadInt16(hand.playerCard1, kFirstCardId, kLastCardId);
        reader.ReadInt16(hand.playerCard2, kFirstCardId, kLastCardId);
        reader.ReadInt16(hand.dealerCard, kFirstCardId, kLastCardId);
        // The answers are compared exactly, so only the four capitals can
        // ever be right.
        if (!reader.Failed() && !IsDrillAnswer(hand.answer)) {
            return FileError{std::string(fileName), answerLine,
                             {Message::DrillDeckAnswer, {std::to_string(record), Quoted(hand.answer)}}};
        }
        if (reader.Failed()) {
            FileError error = *reader.Error();
            error.message = {Message::DrillDeckHand, {std::to_string(record), error.message}};
            return error;
        }
    }
    reader.ExpectEnd();
    if (reader.Error()) {
        return reader.Error();
    }
    hands = std::move(read);
    if (title != nullptr) {
        *title = std::move(readTitle);
    }
    return std::nullopt;
}

bool ReadsAsDrillDeck(std::string_view text)
{
    std::vector<DrillHand> hands;
    return !ParseDrillDeck(text, kDrillDeckFileName, hands).has_value();
}

std::string FormatDrillDeck(std::string_view title, const std::vector<DrillHand>& hands)
{
    LineRecordWriter w;
    w.String(title).EndLine();
    for (const DrillHand& hand : hands) {
        w.String(English(hand.message))
            .String(hand.answer)
            .Integer(hand.playerCard1)
            .Integer(hand.playerCard2)
            .Integer(hand.dealerCard)
            .EndLine();
    }
    return w.Text();
}

std::vector<DrillHand> DefaultDrillDeck()
{
    std::vector<DrillHand> hands;
    if (auto error = ParseDrillDeck(embedded::kEmbedded_borderline_dck, kDrillDeckFileName, hands)) {
        // The shipped file is checked by the tests; this cannot happen in a
        // released build.
        throw std::logic_error("built-in " + error->Text());
    }
    return hands;
}

std::optional<FileError> LoadDrillDeck(const std::filesystem::path& folder,
                                       std::vector<DrillHand>& hands)
{
    std::string text;
    if (auto error = ReadFileText(folder / std::string(kDrillDeckFileName), text)) {
        return error;
    }
    return ParseDrillDeck(text, kDrillDeckFileName, hands);
}

} // namespace kelvane
