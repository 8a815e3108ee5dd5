// The catalogue of the library's texts and how their places are filled.

#include <gtest/gtest.h>

#include <string>

#include "text/Messages.h"

using namespace kelvane;

namespace {

int Places(std::string_view source)
{
    int highest = 0;
    for (std::size_t i = 0; i + 1 < source.size(); ++i) {
        if (source[i] == '%' && source[i + 1] >= '1' && source[i + 1] <= '9') {
            highest = std::max(highest, source[i + 1] - '0');
        }
    }
    return highest;
}

} // namespace

// A translator sees only the source text: a counted message must carry %n
// for the plural to be chosen, and no place may be skipped.
TEST(Messages, EverySourceTextIsWholeAndCountedOnlyWhereItSaysN)
{
    for (int i = 1; i < static_cast<int>(Message::kCount); ++i) {
        const auto id = static_cast<Message>(i);
        const std::string source = MessageSource(id);
        SCOPED_TRACE(source);
        EXPECT_FALSE(source.empty());
        EXPECT_EQ(IsCounted(id), source.find("%n") != std::string::npos);
        for (int place = 1; place <= Places(source); ++place) {
            EXPECT_NE(source.find("%" + std::to_string(place)), std::string::npos) << "place " << place;
        }
    }
}

TEST(Messages, EnglishFillsPlacesWithValuesAndTranslatedWords)
{
    struct Case {
        Text text;
        const char* english;
    };
    const Case cases[] = {
        {Text("plain value"), "plain value"},
        {Text(Message::HandDoubledWin, {"21"}), "21 DD Win"},
        {Text(Message::PlayErrorLine, {"3", Message::ShouldHaveStood, "A7", Message::DealerAce, Message::NotHit}),
         "Hand 3: Should have STOOD on A7, with dealer showing Ace , not HIT"},
        {Text(Message::BetErrorLine, {"1", Text(Message::ShouldHaveBetUnits, {}, 1), "2", "-4"}),
         "Hand 1: Should have bet 1 unit not 2, on count of -4"},
        {Text(Message::ShouldHaveBetUnits, {}, 0), "Should have bet 0 unit"},
        {Text(Message::ShouldHaveBetUnits, {}, 4), "Should have bet 4 units"},
        {Text(Message::YouShouldBetUnits, {}, 1), "You should bet  1 Unit"},
        {Text(Message::YouShouldBetUnits, {}, 0), "You should bet 0 Units"},
        {Text(Message::Headline, {Text(Message::HeadlineHands, {}, 1), Text(Message::HeadlineSessions, {}, 2), "50%",
                                  "100%", "3.0"}),
         "1 hand in 2 sessions: playing 50% right, betting 100% right, 3.0 playing errors per 100 hands"},
        // A value is not read again for places.
        {Text(Message::DrillAgainst, {"%2", "7"}), "%2 against a 7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(English(c.text), c.english);
    }
}

TEST(Messages, TextsAreEqualWhenTheyReadTheSame)
{
    EXPECT_EQ(Text(Message::HandPush, {"17"}), Text("17 Push"));
    EXPECT_NE(Text(Message::HandPush, {"17"}), Text(Message::HandWin, {"17"}));
    EXPECT_NE(Text(Message::HandPush, {"17"}), Text(Message::HandPush, {"18"}));
    EXPECT_EQ(EnglishLines({Text("a"), Text(Message::Shuffling)}), "\r\na\r\nShuffling");
}
