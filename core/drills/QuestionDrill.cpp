#include "drills/QuestionDrill.h"

#include <cstdio>
#include <cstdlib>

#include "rules/TrueCount.h"

namespace kelvane {

Text SecondsText(int64_t ms)
{
    const int64_t tenths = (ms < 0 ? 0 : ms) / 100;
    return {Message::Seconds, {Text::DecimalNumber(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10))}};
}

Text ScoreText(const QuestionScore& score)
{
    if (score.answered == 0) {
        return Message::ScoreNone;
    }
    return Text(Message::Score, {std::to_string(score.right), std::to_string(score.answered),
                                 std::to_string(score.percentRight()), SecondsText(score.averageMs())});
}

Text DecksText(int halfDecks)
{
    return Text(halfDecks == 2 ? Message::DeckCountOne : Message::DeckCount, {Text::DecimalNumber(HalfDecksText(halfDecks))});
}

Text TrueCountWorking(int runningCount, int halfDecksLeft, TrueCountRounding rounding, int trueCount)
{
    // The quotient 2 * count / halfDecks to two places, rounded half away
    // from zero, without trailing zeros.
    const int64_t hundredths = RoundQuotient(200 * static_cast<int64_t>(runningCount), halfDecksLeft,
                                             TrueCountRounding::Nearest);
    const int64_t magnitude = std::llabs(hundredths);
    std::string quotient = (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100);
    if (const int64_t places = magnitude % 100; places != 0) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(places));
        quotient += '.';
        quotient += digits;
        if (quotient.back() == '0') {
            quotient.pop_back();
        }
    }
    Message roundingWord = Message::RoundingNearest;
    if (rounding == TrueCountRounding::Floor) {
        roundingWord = Message::RoundingFloor;
    } else if (rounding == TrueCountRounding::Truncate) {
        roundingWord = Message::RoundingTruncate;
    }
    return {Message::TrueCountWorking,
            {std::to_string(runningCount), Text::DecimalNumber(HalfDecksText(halfDecksLeft)),
             Text::DecimalNumber(quotient), roundingWord, std::to_string(trueCount)}};
}

} // namespace kelvane
