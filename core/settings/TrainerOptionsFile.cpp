#include "settings/TrainerOptionsFile.h"

#include <array>

#include "files/LineRecordReader.h"

namespace kelvane {

namespace {

struct SwitchKey {
    std::string_view key;
    bool TrainerOptions::*field;
};

// Every option the file keeps, in the order they are written. A new option
// is one more entry here.
constexpr std::array<SwitchKey, 4> kSwitches{{
    {"showHandTotals", &TrainerOptions::showHandTotals},
    {"showTrueCount", &TrainerOptions::showTrueCount},
    {"showAdvisor", &TrainerOptions::showAdvisor},
    {"computerSeatsKeepHouseRules", &TrainerOptions::computerSeatsKeepHouseRules},
}};

// What a message shows of a value found.
Text Found(std::string_view value)
{
    return value.empty() ? Text(Message::FoundNothing) : Text(ShownInMessage(value));
}

// An option that takes one of a few words, written after the switches.
struct ChoiceKey {
    std::string_view key;
    Message words; // the words it takes, for the message
    bool (*read)(std::string_view word, TrainerOptions& options);
    const char* (*write)(const TrainerOptions& options);
};

template <typename Enum, std::size_t N>
bool ReadWord(std::string_view word, const std::array<Enum, N>& values, const char* (*name)(Enum), Enum& field)
{
    for (Enum value : values) {
        if (word == name(value)) {
            field = value;
            return true;
        }
    }
    return false;
}

constexpr std::array<TrueCountResolution, 2> kResolutions{TrueCountResolution::FullDeck,
                                                          TrueCountResolution::HalfDeck};
constexpr std::array<TrueCountRounding, 3> kRoundings{TrueCountRounding::Floor, TrueCountRounding::Truncate,
                                                      TrueCountRounding::Nearest};

constexpr std::array<SurrenderRule, 3> kSurrenders{SurrenderRule::None, SurrenderRule::Late, SurrenderRule::Early};
constexpr std::array<BlackjackPayout, 2> kPayouts{BlackjackPayout::ThreeToTwo, BlackjackPayout::SixToFive};

const std::array<ChoiceKey, 4> kChoices{{
    {"trueCountResolution", Message::OptionsFullOrHalf,
     [](std::string_view word, TrainerOptions& options) {
         return ReadWord(word, kResolutions, &ResolutionKey, options.trueCountResolution);
     },
     [](const TrainerOptions& options) { return ResolutionKey(options.trueCountResolution); }},
    {"trueCountRounding", Message::OptionsRoundings,
     [](std::string_view word, TrainerOptions& options) {
         return ReadWord(word, kRoundings, &RoundingKey, options.trueCountRounding);
     },
     [](const TrainerOptions& options) { return RoundingKey(options.trueCountRounding); }},
    {"surrender", Message::OptionsSurrenders,
     [](std::string_view word, TrainerOptions& options) {
         return ReadWord(word, kSurrenders, &SurrenderKey, options.surrender);
     },
     [](const TrainerOptions& options) { return SurrenderKey(options.surrender); }},
    {"blackjackPays", Message::OptionsPayouts,
     [](std::string_view word, TrainerOptions& options) {
         return ReadWord(word, kPayouts, &PayoutKey, options.blackjackPays);
     },
     [](const TrainerOptions& options) { return PayoutKey(options.blackjackPays); }},
}};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::optional<FileError> ParseTrainerOptions(std::string_view text, std::string_view fileName,
                                             TrainerOptions& options)
{
    text = WithoutByteOrderMark(text);
    TrainerOptions read = options;
    int line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::string_view content = Trimmed(raw);
        if (content.empty() || content.front() == '#' || content.front() == ';' || content.front() == '[') {
            continue;
        }
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) {
            return FileError{std::string(fileName), line, {Message::OptionsExpectedKeyValue, {ShownInMessage(content)}}};
        }
        const std::string_view key = Trimmed(content.substr(0, equals));
        const std::string_view value = Trimmed(content.substr(equals + 1));
        for (const SwitchKey& option : kSwitches) {
            if (option.key != key) {
                continue;
            }
            if (value != "0" && value != "1") {
                return FileError{std::string(fileName), line, {Message::OptionsSwitch, {std::string(key), Found(value)}}};
            }
            read.*option.field = value == "1";
        }
        for (const ChoiceKey& option : kChoices) {
            if (option.key == key && !option.read(value, read)) {
                return FileError{std::string(fileName), line,
                                 {Message::OptionsChoice, {std::string(key), option.words, Found(value)}}};
            }
        }
    }
    options = read;
    return std::nullopt;
}

bool ReadsAsTrainerOptions(std::string_view text)
{
    TrainerOptions options;
    return !ParseTrainerOptions(text, kTrainerOptionsFileName, options).has_value();
}

std::string FormatTrainerOptions(const TrainerOptions& options)
{
    std::string text;
    for (const SwitchKey& option : kSwitches) {
        text += option.key;
        text += options.*option.field ? "=1\r\n" : "=0\r\n";
    }
    for (const ChoiceKey& option : kChoices) {
        text += option.key;
        text += '=';
        text += option.write(options);
        text += "\r\n";
    }
    return text;
}

std::optional<FileError> LoadTrainerOptionsFile(const std::filesystem::path& folder, TrainerOptions& options)
{
    std::string text;
    if (auto error = ReadFileText(folder / std::string(kTrainerOptionsFileName), text)) {
        return error;
    }
    return ParseTrainerOptions(text, kTrainerOptionsFileName, options);
}

} // namespace kelvane
