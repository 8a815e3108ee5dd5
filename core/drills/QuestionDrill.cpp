#include "drills/QuestionDrill.h"

#include <cstdio>
#include <cstdlib>

#include "rules/TrueCount.h"

namespace kelvane {

std::string SecondsText(int64_t ms)
{
    const int64_t tenths = (ms < 0 ? 0 : ms) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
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
    return Text(halfDecks == 2 ? Message::DeckCountOne : Message::DeckCount, {HalfDecksText(halfDecks)});
}

std::string TrueCountWorking(int runningCount, int halfDecksLeft, const char* roundingName, int trueCount)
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
    return std::to_string(runningCount) + " / " + HalfDecksText(halfDecksLeft) + " = " + quotient + ", " +
           roundingName + ": " + std::to_string(trueCount);
}

} // namespace kelvane
