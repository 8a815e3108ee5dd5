#include "text/Messages.h"

#include <array>
#include <cstddef>
#include <ostream>

// The trainer's translation tool finds the source texts by these markers and
// puts them in its template under the context "Core"; here each is only the
// text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// The same for a text with a count (%n), translated in plural forms.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace kelvane {

namespace {

struct Source {
    Message id;
    const char* text;
};

// In the order of the ids (a test checks it).
constexpr std::array<Source, static_cast<std::size_t>(Message::kCount)> kSources{{
    {Message::Verbatim, "%1"},

    {Message::Shuffling, QT_TRANSLATE_NOOP("Core", "Shuffling")},
    {Message::FeltInsurancePays, QT_TRANSLATE_NOOP("Core", "INSURANCE PAYS 2 TO 1")},
    {Message::FeltBlackjackPays, QT_TRANSLATE_NOOP("Core", "BLACKJACK PAYS 3 TO 2")},
    {Message::FeltDealerHitsSoft17, QT_TRANSLATE_NOOP("Core", "DEALER MUST HIT SOFT 17")},
    {Message::FeltDealerDrawsTo16, QT_TRANSLATE_NOOP("Core", "DEALER MUST DRAW TO 16")},
    {Message::WindowCaption, QT_TRANSLATE_NOOP("Core", "Kelvane BlackJack   Decks: %1")},
    {Message::WindowCaptionWithCount, QT_TRANSLATE_NOOP("Core", "Kelvane BlackJack   Decks: %1 Count: %2")},
    {Message::WindowCaptionWithTrueCount,
     QT_TRANSLATE_NOOP("Core", "Kelvane BlackJack   Decks: %1 Count: %2  True: %3")},
    {Message::DealerBusted, QT_TRANSLATE_NOOP("Core", "%1 Busted")},
    {Message::DealerBlackJack, QT_TRANSLATE_NOOP("Core", "%1 BlackJack")},
    {Message::HandBust, QT_TRANSLATE_NOOP("Core", "%1 Bust")},
    {Message::HandLose, QT_TRANSLATE_NOOP("Core", "%1 Lose")},
    {Message::HandDoubledLoss, QT_TRANSLATE_NOOP("Core", "%1 DD Loss")},
    {Message::HandPush, QT_TRANSLATE_NOOP("Core", "%1 Push")},
    {Message::HandWin, QT_TRANSLATE_NOOP("Core", "%1 Win")},
    {Message::HandDoubledWin, QT_TRANSLATE_NOOP("Core", "%1 DD Win")},
    {Message::HandBlackJack, QT_TRANSLATE_NOOP("Core", "%1 BlackJack")},

    {Message::ShouldHaveHit, QT_TRANSLATE_NOOP("Core", "Should have HIT")},
    {Message::ShouldHaveStood, QT_TRANSLATE_NOOP("Core", "Should have STOOD")},
    {Message::ShouldHaveDoubled, QT_TRANSLATE_NOOP("Core", "Should have DOUBLED")},
    {Message::ShouldHaveSplit, QT_TRANSLATE_NOOP("Core", "Should have SPLIT")},
    {Message::ShouldHavePlayedOtherwise, QT_TRANSLATE_NOOP("Core", "Should have played otherwise")},
    {Message::YouShouldHit, QT_TRANSLATE_NOOP("Core", "You should HIT")},
    {Message::YouShouldStand, QT_TRANSLATE_NOOP("Core", "You should STAND")},
    {Message::YouShouldDouble, QT_TRANSLATE_NOOP("Core", "You should DOUBLE")},
    {Message::YouShouldSplit, QT_TRANSLATE_NOOP("Core", "You should SPLIT")},
    {Message::TableHasNoAdvice, QT_TRANSLATE_NOOP("Core", "The table has no advice here")},
    {Message::ShouldHaveBetUnits, QT_TRANSLATE_N_NOOP("Core", "Should have bet %n units")},
    {Message::YouShouldBetUnits, QT_TRANSLATE_N_NOOP("Core", "You should bet %n Units")},
    {Message::LadderHasNoBet, QT_TRANSLATE_NOOP("Core", "The ladder has no bet for this count")},
    {Message::NoHandToAdviseOn, QT_TRANSLATE_NOOP("Core", "No hand to advise on yet")},
    {Message::NotHit, QT_TRANSLATE_NOOP("Core", "HIT")},
    {Message::NotStand, QT_TRANSLATE_NOOP("Core", "STAND")},
    {Message::NotDouble, QT_TRANSLATE_NOOP("Core", "DOUBLE")},
    {Message::NotSplit, QT_TRANSLATE_NOOP("Core", "SPLIT")},
    // %1 the hand's number, %2 what the table advised ("Should have HIT"),
    // %3 the player's hand, %4 the dealer's up card, %5 what was played.
    {Message::PlayErrorLine, QT_TRANSLATE_NOOP("Core", "Hand %1: %2 on %3, with dealer showing %4 , not %5")},
    // %1 the hand's number, %2 the advised bet ("Should have bet 4 units"),
    // %3 the units bet, %4 the running count.
    {Message::BetErrorLine, QT_TRANSLATE_NOOP("Core", "Hand %1: %2 not %3, on count of %4")},
    {Message::DealerAce, QT_TRANSLATE_NOOP("Core", "Ace")},

    // %1 the total, %2 the dealer's up card.
    {Message::SituationHard, QT_TRANSLATE_NOOP("Core", "hard %1 against %2")},
    // %1 the total, %2 the cards ("A7"), %3 the dealer's up card.
    {Message::SituationSoft, QT_TRANSLATE_NOOP("Core", "soft %1 (%2) against %3")},
    // %1 the pair ("8-8"), %2 the dealer's up card.
    {Message::SituationPair, QT_TRANSLATE_NOOP("Core", "pair %1 against %2")},
    // %1 the situation ("hard 12 against 3").
    {Message::MistakeLine, QT_TRANSLATE_NOOP("Core", "%1: %2 of %3 wrong")},
    {Message::NoHandsRecorded, QT_TRANSLATE_NOOP("Core", "No hands recorded yet")},
    {Message::HeadlineHands, QT_TRANSLATE_N_NOOP("Core", "%n hands")},
    {Message::HeadlineSessions, QT_TRANSLATE_N_NOOP("Core", "%n sessions")},
    // %1 the hands ("412 hands"), %2 the sessions ("6 sessions"), %3 and %4
    // the shares right, %5 the errors per 100 hands.
    {Message::Headline,
     QT_TRANSLATE_NOOP("Core", "%1 in %2: playing %3 right, betting %4 right, %5 playing errors per 100 hands")},
    // A day on a chart's axis: %1 the day of the month.
    {Message::MonthJan, QT_TRANSLATE_NOOP("Core", "Jan %1")},
    {Message::MonthFeb, QT_TRANSLATE_NOOP("Core", "Feb %1")},
    {Message::MonthMar, QT_TRANSLATE_NOOP("Core", "Mar %1")},
    {Message::MonthApr, QT_TRANSLATE_NOOP("Core", "Apr %1")},
    {Message::MonthMay, QT_TRANSLATE_NOOP("Core", "May %1")},
    {Message::MonthJun, QT_TRANSLATE_NOOP("Core", "Jun %1")},
    {Message::MonthJul, QT_TRANSLATE_NOOP("Core", "Jul %1")},
    {Message::MonthAug, QT_TRANSLATE_NOOP("Core", "Aug %1")},
    {Message::MonthSep, QT_TRANSLATE_NOOP("Core", "Sep %1")},
    {Message::MonthOct, QT_TRANSLATE_NOOP("Core", "Oct %1")},
    {Message::MonthNov, QT_TRANSLATE_NOOP("Core", "Nov %1")},
    {Message::MonthDec, QT_TRANSLATE_NOOP("Core", "Dec %1")},
    // A session on a chart's axis: %1 its number.
    {Message::SessionLabel, QT_TRANSLATE_NOOP("Core", "#%1")},
    {Message::LinePlaying, QT_TRANSLATE_NOOP("Core", "Playing")},
    {Message::LineBetting, QT_TRANSLATE_NOOP("Core", "Betting")},
    {Message::LineDecks, QT_TRANSLATE_N_NOOP("Core", "%n decks")},
    {Message::LineCounts, QT_TRANSLATE_NOOP("Core", "Counts")},
    {Message::LinePlayingDrill, QT_TRANSLATE_NOOP("Core", "Playing drill")},
    {Message::LineDeckEstimation, QT_TRANSLATE_NOOP("Core", "Deck estimation")},
    {Message::LineTrueCount, QT_TRANSLATE_NOOP("Core", "True count")},

    // A hand of the playing drill: the hand ...
    {Message::DrillPairOfAces, QT_TRANSLATE_NOOP("Core", "Pair of Aces")},
    {Message::DrillPairOf, QT_TRANSLATE_NOOP("Core", "Pair of %1s")},
    {Message::DrillSoft, QT_TRANSLATE_NOOP("Core", "Soft %1")},
    {Message::DrillHard, QT_TRANSLATE_NOOP("Core", "Hard %1")},
    // ... (%1) against the dealer's up card (%2).
    {Message::DrillAgainstAce, QT_TRANSLATE_NOOP("Core", "%1 against an Ace")},
    {Message::DrillAgainstEight, QT_TRANSLATE_NOOP("Core", "%1 against an 8")},
    {Message::DrillAgainst, QT_TRANSLATE_NOOP("Core", "%1 against a %2")},
    // The verdict after the hand's message (%1).
    {Message::VerdictRight, QT_TRANSLATE_NOOP("Core", "%1  You're Right!")},
    {Message::VerdictShouldHaveHit, QT_TRANSLATE_NOOP("Core", "%1  Should've Hit")},
    {Message::VerdictShouldHaveStood, QT_TRANSLATE_NOOP("Core", "%1  Should've Stood")},
    {Message::VerdictShouldHaveDoubled, QT_TRANSLATE_NOOP("Core", "%1  Should've Doubled")},
    {Message::VerdictShouldHaveSplit, QT_TRANSLATE_NOOP("Core", "%1  Should've Split")},
    // %1 the verdict; %2 the deck's own answer ("Stand").
    {Message::VerdictYourTable, QT_TRANSLATE_NOOP("Core", "%1 (your play table)")},
    {Message::VerdictYourTableDeckSays, QT_TRANSLATE_NOOP("Core", "%1 (your play table; the deck says %2)")},
    {Message::WordHit, QT_TRANSLATE_NOOP("Core", "Hit")},
    {Message::WordStand, QT_TRANSLATE_NOOP("Core", "Stand")},
    {Message::WordDouble, QT_TRANSLATE_NOOP("Core", "Double")},
    {Message::WordSplit, QT_TRANSLATE_NOOP("Core", "Split")},
    {Message::ScoreNone, QT_TRANSLATE_NOOP("Core", "Score: none yet")},
    // %1 right of %2 answered (%3 percent), %4 the time an answer ("2.1 s").
    {Message::Score, QT_TRANSLATE_NOOP("Core", "Score: %1 of %2 right (%3%), %4 an answer")},
    {Message::BestNone, QT_TRANSLATE_NOOP("Core", "Best: none")},
    // %1 the best time ("01:23:45").
    {Message::Best, QT_TRANSLATE_NOOP("Core", "Best: %1")},
    // %1 right of %2 asked, %3 percent.
    {Message::CountsRight, QT_TRANSLATE_NOOP("Core", "Counts right: %1 of %2 (%3%)")},
    // A number of decks in halves: %1 is "1" here, "0.5" or "4.5" below.
    {Message::DeckCountOne, QT_TRANSLATE_NOOP("Core", "%1 deck")},
    {Message::DeckCount, QT_TRANSLATE_NOOP("Core", "%1 decks")},

    {Message::StatsHandsWon, QT_TRANSLATE_NOOP("Core", "Hands Won")},
    {Message::StatsSingle, QT_TRANSLATE_NOOP("Core", "Single")},
    {Message::StatsBlackJack, QT_TRANSLATE_NOOP("Core", "BlackJack")},
    {Message::StatsDoubleDown, QT_TRANSLATE_NOOP("Core", "Double Down")},
    {Message::StatsHandsLost, QT_TRANSLATE_NOOP("Core", "Hands Lost")},
    {Message::StatsHandsPushed, QT_TRANSLATE_NOOP("Core", "Hands Pushed")},
    // %1 the seat's number.
    {Message::StatsTitle, QT_TRANSLATE_NOOP("Core", "Hand Statistics    Player:%1")},

    // %1 the box's name, %2 what it accepts ("a whole number of decks from 1 to 8").
    {Message::Refusal, QT_TRANSLATE_NOOP("Core", "%1: please enter %2.")},
    {Message::AcceptedDecks, QT_TRANSLATE_NOOP("Core", "a whole number of decks from 1 to 8")},
    {Message::AcceptedPenetration,
     QT_TRANSLATE_NOOP("Core", "a whole number from 50 to 95 followed by \"%\", such as 75%")},
    {Message::AcceptedDelay, QT_TRANSLATE_NOOP("Core", "a number of tenths of a second from 0 to 100, such as 2.5")},
    {Message::AcceptedBankroll, QT_TRANSLATE_NOOP("Core", "a whole number of dollars from $1 to $1000000000")},
    {Message::AcceptedBetUnit, QT_TRANSLATE_NOOP("Core", "a whole number of dollars from $1 to $32767")},
    {Message::AcceptedUnits, QT_TRANSLATE_NOOP("Core", "a whole number of units from 1 to 32767")},
    {Message::AcceptedTableNumber,
     QT_TRANSLATE_NOOP("Core", "a number from -32768 to 32767 (a fraction is rounded)")},
}};

constexpr bool InIdOrder()
{
    for (std::size_t i = 0; i < kSources.size(); ++i) {
        if (static_cast<std::size_t>(kSources[i].id) != i || kSources[i].text == nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(InIdOrder(), "the source texts are listed in the order of their ids");

} // namespace

bool IsCounted(Message message)
{
    return message == Message::ShouldHaveBetUnits || message == Message::YouShouldBetUnits ||
           message == Message::HeadlineHands || message == Message::HeadlineSessions || message == Message::LineDecks;
}

const char* MessageSource(Message message)
{
    const auto index = static_cast<std::size_t>(message);
    return index < kSources.size() ? kSources[index].text : "";
}

const char* EnglishSingular(Message message, int count)
{
    // The tutors' own wording: a bet of 0 or 1 is "unit" when told as an
    // error, only 1 is "Unit" (after two spaces) when advised.
    if (message == Message::ShouldHaveBetUnits && count <= 1) {
        return "Should have bet %n unit";
    }
    if (message == Message::YouShouldBetUnits && count == 1) {
        return "You should bet  1 Unit";
    }
    if (count == 1) {
        switch (message) {
        case Message::HeadlineHands:
            return "%n hand";
        case Message::HeadlineSessions:
            return "%n session";
        case Message::LineDecks:
            return "%n deck";
        default:
            break;
        }
    }
    return nullptr;
}

std::string FillPlaces(std::string_view source, const std::vector<std::string>& args, int count)
{
    std::string out;
    out.reserve(source.size() + 16);
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '%' && i + 1 < source.size()) {
            const char next = source[i + 1];
            if (next == 'n') {
                out += std::to_string(count);
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9') {
                const auto arg = static_cast<std::size_t>(next - '1');
                if (arg < args.size()) {
                    out += args[arg];
                }
                ++i;
                continue;
            }
        }
        out += source[i];
    }
    return out;
}

std::string English(const Text& text)
{
    if (text.id == Message::Verbatim) {
        return text.value();
    }
    std::vector<std::string> args;
    args.reserve(text.args.size());
    for (const Text& arg : text.args) {
        args.push_back(English(arg));
    }
    const char* singular = EnglishSingular(text.id, text.count);
    return FillPlaces(singular != nullptr ? singular : MessageSource(text.id), args, text.count);
}

std::string EnglishLines(const std::vector<Text>& lines)
{
    std::string out;
    for (const Text& line : lines) {
        out += "\r\n" + English(line);
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const Text& text) { return out << English(text); }

bool Text::operator==(const Text& other) const
{
    if (id == Message::Verbatim && other.id == Message::Verbatim) {
        return value_ == other.value_;
    }
    return English(*this) == English(other);
}

} // namespace kelvane
