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
    {Message::Decimal, "%1"},

    {Message::Shuffling, QT_TRANSLATE_NOOP("Core", "Shuffling")},
    {Message::FeltInsurancePays, QT_TRANSLATE_NOOP("Core", "INSURANCE PAYS 2 TO 1")},
    {Message::FeltBlackjackPays, QT_TRANSLATE_NOOP("Core", "BLACKJACK PAYS 3 TO 2")},
    {Message::FeltDealerHitsSoft17, QT_TRANSLATE_NOOP("Core", "DEALER MUST HIT SOFT 17")},
    {Message::FeltDealerDrawsTo16, QT_TRANSLATE_NOOP("Core", "DEALER MUST DRAW TO 16")},
    {Message::FeltBlackjackPaysSixToFive, QT_TRANSLATE_NOOP("Core", "BLACKJACK PAYS 6 TO 5")},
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
    // A hand that gave up half its bet; %1 its total.
    {Message::HandSurrender, QT_TRANSLATE_NOOP("Core", "%1 Surrender")},

    {Message::TableDealer, QT_TRANSLATE_NOOP("Core", "Dealer")},
    // %1 the seat's number.
    {Message::TableSeat, QT_TRANSLATE_NOOP("Core", "Seat %1")},
    {Message::TableResult, QT_TRANSLATE_NOOP("Core", "Result")},
    {Message::TableCountAndMessages, QT_TRANSLATE_NOOP("Core", "Count and messages")},
    // A card: %1 its rank ("Ace", "10"), %2 its suit.
    {Message::TableCardOf, QT_TRANSLATE_NOOP("Core", "%1 of %2")},
    {Message::RankAce, QT_TRANSLATE_NOOP("Core", "Ace")},
    {Message::RankJack, QT_TRANSLATE_NOOP("Core", "Jack")},
    {Message::RankQueen, QT_TRANSLATE_NOOP("Core", "Queen")},
    {Message::RankKing, QT_TRANSLATE_NOOP("Core", "King")},
    {Message::SuitClubs, QT_TRANSLATE_NOOP("Core", "Clubs")},
    {Message::SuitDiamonds, QT_TRANSLATE_NOOP("Core", "Diamonds")},
    {Message::SuitHearts, QT_TRANSLATE_NOOP("Core", "Hearts")},
    {Message::SuitSpades, QT_TRANSLATE_NOOP("Core", "Spades")},
    {Message::TableFaceDownCard, QT_TRANSLATE_NOOP("Core", "a face-down card")},
    // %1 the cards so far, %2 the next card.
    {Message::TableCardList, QT_TRANSLATE_NOOP("Core", "%1, %2")},
    // %1 the cards, %2 the total ("16", "7 / 17").
    {Message::TableCardsTotal, QT_TRANSLATE_NOOP("Core", "%1, total %2")},
    {Message::TableNoCards, QT_TRANSLATE_NOOP("Core", "No cards")},
    // %1 a hand's cards, %2 its bet ("$25").
    {Message::TableHandBet, QT_TRANSLATE_NOOP("Core", "%1; bet %2")},
    // %1 the hand's number, %2 its cards and bet.
    {Message::TableHandNumbered, QT_TRANSLATE_NOOP("Core", "Hand %1: %2")},
    // %1 an amount of money.
    {Message::TableAlsoOnTable, QT_TRANSLATE_NOOP("Core", "Also on the table: %1")},
    {Message::TablePaid, QT_TRANSLATE_NOOP("Core", "Paid %1")},
    {Message::TableBankroll, QT_TRANSLATE_NOOP("Core", "Bankroll %1")},
    // %1 the running count.
    {Message::TableRunningCount, QT_TRANSLATE_NOOP("Core", "Running count %1")},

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
    {Message::ShouldHaveSurrendered, QT_TRANSLATE_NOOP("Core", "Should have SURRENDERED")},
    {Message::YouShouldSurrender, QT_TRANSLATE_NOOP("Core", "You should SURRENDER")},
    {Message::NotSurrender, QT_TRANSLATE_NOOP("Core", "SURRENDER")},
    // The insurance index: %1 the index.
    {Message::InsuranceRuleTrue, QT_TRANSLATE_NOOP("Core", "insurance is taken at a true count of %1 or more")},
    {Message::InsuranceRuleRunning, QT_TRANSLATE_NOOP("Core", "insurance is taken at a running count of %1 or more")},
    // %1 the advice ("Should have STOOD"), %2 the index rule that gives it.
    {Message::AdviceWithRule, QT_TRANSLATE_NOOP("Core", "%1: %2")},
    // %1 the advice ("Should have HIT"), %2 the index rule whose play was
    // taken, %3 the count, which does not meet it.
    {Message::AdviceWithRuleNotHeld, QT_TRANSLATE_NOOP("Core", "%1: %2, but the count is %3")},
    {Message::ShouldHaveInsured, QT_TRANSLATE_NOOP("Core", "Should have taken INSURANCE")},
    {Message::ShouldNotHaveInsured, QT_TRANSLATE_NOOP("Core", "Should not have taken INSURANCE")},
    {Message::YouShouldInsure, QT_TRANSLATE_NOOP("Core", "You should take INSURANCE")},
    {Message::YouShouldNotInsure, QT_TRANSLATE_NOOP("Core", "You should not take insurance")},
    {Message::NotInsured, QT_TRANSLATE_NOOP("Core", "INSURANCE")},
    {Message::NotDeclined, QT_TRANSLATE_NOOP("Core", "NO INSURANCE")},
    // An index error: %1 the hand's number, %2 the advice with its rule,
    // %3 what was played ("HIT").
    {Message::IndexErrorLine, QT_TRANSLATE_NOOP("Core", "Hand %1 (index play): %2, not %3")},
    // Insurance taken where the strategy never takes it: %1 the hand's
    // number, %2 the advice.
    {Message::InsuranceErrorLine, QT_TRANSLATE_NOOP("Core", "Hand %1: %2")},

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
    {Message::LineDeviationsDrill, QT_TRANSLATE_NOOP("Core", "Deviations drill")},
    // The insurance question of the deviations drill, as a situation.
    {Message::SituationInsurance, QT_TRANSLATE_NOOP("Core", "insurance against Ace")},
    {Message::LineIndexPlays, QT_TRANSLATE_NOOP("Core", "Index plays")},

    // A time: %1 the seconds ("2.3").
    {Message::Seconds, QT_TRANSLATE_NOOP("Core", "%1 s")},
    // How a true count comes out: %1 the running count, %2 the decks left,
    // %3 their quotient, %4 the rounding (below), %5 the true count.
    {Message::TrueCountWorking, QT_TRANSLATE_NOOP("Core", "%1 / %2 = %3, %4: %5")},
    {Message::RoundingFloor, QT_TRANSLATE_NOOP("Core", "floor")},
    {Message::RoundingTruncate, QT_TRANSLATE_NOOP("Core", "truncate")},
    {Message::RoundingNearest, QT_TRANSLATE_NOOP("Core", "nearest")},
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
    // An index play: %1 the hand ("16", "soft 18", "8-8"), %2 the dealer's
    // up card ("10", "Ace"), %3 when (below: "at a true count of +1 or more").
    {Message::DeviationStands, QT_TRANSLATE_NOOP("Core", "%1 against %2 stands %3")},
    {Message::DeviationHits, QT_TRANSLATE_NOOP("Core", "%1 against %2 hits %3")},
    {Message::DeviationDoubles, QT_TRANSLATE_NOOP("Core", "%1 against %2 doubles %3")},
    {Message::DeviationSplits, QT_TRANSLATE_NOOP("Core", "%1 against %2 splits %3")},
    {Message::DeviationSurrenders, QT_TRANSLATE_NOOP("Core", "%1 against %2 surrenders %3")},
    // %1 the total.
    {Message::DeviationSoftHand, QT_TRANSLATE_NOOP("Core", "soft %1")},
    // %1 the card of the pair ("8", "A").
    {Message::DeviationPairHand, QT_TRANSLATE_NOOP("Core", "%1-%1")},
    // %1 the index with its sign ("+1", "0", "-2").
    {Message::DeviationTrueAtOrAbove, QT_TRANSLATE_NOOP("Core", "at a true count of %1 or more")},
    {Message::DeviationTrueBelow, QT_TRANSLATE_NOOP("Core", "below a true count of %1")},
    {Message::DeviationRunningAtOrAbove, QT_TRANSLATE_NOOP("Core", "at a running count of %1 or more")},
    {Message::DeviationRunningBelow, QT_TRANSLATE_NOOP("Core", "below a running count of %1")},
    {Message::DeviationAnyCount, QT_TRANSLATE_NOOP("Core", "at any count")},
    // %1 the index play that holds, %2 the play table's play taken instead ("Hit").
    {Message::DeviationNotAllowed, QT_TRANSLATE_NOOP("Core", "%1, but the rules do not allow it here: %2")},
    // %1 the hand, %2 the up card, %3 the play table's play ("Stand").
    {Message::DeviationTableSays, QT_TRANSLATE_NOOP("Core", "%1 against %2: the play table says %3")},
    // %1 when ("at a true count of +3 or more").
    {Message::InsuranceTake, QT_TRANSLATE_NOOP("Core", "Take insurance %1")},
    {Message::InsuranceDecline, QT_TRANSLATE_NOOP("Core", "Decline insurance %1")},
    {Message::WordSurrender, QT_TRANSLATE_NOOP("Core", "Surrender")},
    // %1 the rule that decides ("16 against 10 stands at a true count of 0 or more").
    {Message::VerdictRightRule, QT_TRANSLATE_NOOP("Core", "Right: %1")},
    {Message::VerdictWrongRule, QT_TRANSLATE_NOOP("Core", "Wrong: %1")},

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
    // %1 the file's name, %2 what is wrong with it ("cannot be opened (...)").
    {Message::FileProblem, QT_TRANSLATE_NOOP("Core", "%1: %2")},
    // %1 the file's name, %2 the line, %3 what is wrong on it.
    {Message::FileProblemAtLine, QT_TRANSLATE_NOOP("Core", "%1, line %2: %3")},
    // %1 the system's reason ("No such file or directory").
    {Message::FileCannotBeOpened, QT_TRANSLATE_NOOP("Core", "cannot be opened (%1)")},
    {Message::FileIsAFolder, QT_TRANSLATE_NOOP("Core", "cannot be opened (it is a folder)")},
    {Message::FileNotRegular,
     QT_TRANSLATE_NOOP("Core", "is not a regular file (a device, a pipe or a socket); it is not read")},
    {Message::FileTooLarge, QT_TRANSLATE_NOOP("Core", "is larger than 1 MB; it is not read")},
    {Message::FileCannotBeRead, QT_TRANSLATE_NOOP("Core", "cannot be read (%1)")},
    // %1 what was expected ("a whole number").
    {Message::ReaderExpectedFoundEnd, QT_TRANSLATE_NOOP("Core", "expected %1, found the end of the file")},
    // %1 the text as found, in quotes.
    {Message::ReaderNoClosingQuote, QT_TRANSLATE_NOOP("Core", "the quoted text %1 has no closing quote")},
    {Message::ReaderTextAfterQuoted, QT_TRANSLATE_NOOP("Core", "unexpected text %1 after the quoted text %2")},
    {Message::ReaderStrayQuote, QT_TRANSLATE_NOOP("Core", "the value %1 holds a quote but does not begin with one")},
    // %1 what was found (a value in quotes, "an empty value").
    {Message::ReaderExpectedWhole, QT_TRANSLATE_NOOP("Core", "expected a whole number, found %1")},
    {Message::ReaderExpectedWholeFromTo, QT_TRANSLATE_NOOP("Core", "expected a whole number from %1 to %2, found %3")},
    {Message::ReaderExpectedNumber, QT_TRANSLATE_NOOP("Core", "expected a number, found %1")},
    {Message::ReaderExpectedNumberNotBelow, QT_TRANSLATE_NOOP("Core", "expected a number not below %1, found %2")},
    {Message::ReaderExpectedNumberNotAbove, QT_TRANSLATE_NOOP("Core", "expected a number not above %1, found %2")},
    {Message::ReaderExpectedNumberFromTo, QT_TRANSLATE_NOOP("Core", "expected a number from %1 to %2, found %3")},
    {Message::ReaderLineNotEnded, QT_TRANSLATE_NOOP("Core", "expected the line to end before the next header")},
    {Message::ReaderExpectedHeader, QT_TRANSLATE_NOOP("Core", "expected a header line, found the end of the file")},
    {Message::ReaderTextAfterLast, QT_TRANSLATE_NOOP("Core", "unexpected text %1 after the last value")},
    {Message::FoundQuoted, QT_TRANSLATE_NOOP("Core", "the quoted text %1")},
    {Message::FoundEmpty, QT_TRANSLATE_NOOP("Core", "an empty value")},
    {Message::FoundNothing, QT_TRANSLATE_NOOP("Core", "nothing")},
    // What a file was expected to hold next.
    {Message::ValueAny, QT_TRANSLATE_NOOP("Core", "a value")},
    {Message::ValueWholeNumber, QT_TRANSLATE_NOOP("Core", "a whole number")},
    {Message::ValueNumber, QT_TRANSLATE_NOOP("Core", "a number")},
    {Message::ValueTitle, QT_TRANSLATE_NOOP("Core", "the title")},
    {Message::ValueHandMessage, QT_TRANSLATE_NOOP("Core", "a hand's message")},
    {Message::ValueHandAnswer, QT_TRANSLATE_NOOP("Core", "a hand's answer")},
    {Message::ValuePenetration, QT_TRANSLATE_NOOP("Core", "the penetration")},
    {Message::ValueStrategyFileName, QT_TRANSLATE_NOOP("Core", "the strategy file name")},
    {Message::ValueFirstHeader, QT_TRANSLATE_NOOP("Core", "the first header")},
    {Message::ValuePlayCell, QT_TRANSLATE_NOOP("Core", "a play-table cell")},
    // %1 the values found ("1,0,1").
    {Message::RulesOneOfThree,
     QT_TRANSLATE_NOOP("Core", "expected one of the three doubling rules to be 1 and the others 0, found %1")},
    {Message::RulesOneOfTwo,
     QT_TRANSLATE_NOOP("Core", "expected one of the two splitting rules to be 1 and the others 0, found %1")},
    {Message::ExpectedPenetration,
     QT_TRANSLATE_NOOP("Core", "expected a penetration from \"50%\" to \"95%\" (a whole number and \"%\"), found %1")},
    {Message::NotPlainStrategyName, QT_TRANSLATE_NOOP("Core", "the strategy file name %1 is not a plain file name")},
    {Message::NotPlainFileName, QT_TRANSLATE_NOOP("Core", "is not a plain file name")},
    {Message::NotPlainFileNameNothingWritten, QT_TRANSLATE_NOOP("Core", "is not a plain file name; nothing written")},
    {Message::ExpectedPlayCell,
     QT_TRANSLATE_NOOP("Core", "expected a play-table cell \"H\", \"S\", \"D\" or \"P\", found %1")},
    // %1 the hand's number in the drill deck, %2 what is wrong with it.
    {Message::DrillDeckHand, QT_TRANSLATE_NOOP("Core", "hand %1: %2")},
    {Message::DrillDeckAnswer,
     QT_TRANSLATE_NOOP("Core", "hand %1: the answer must be \"H\", \"S\", \"D\" or \"P\", found %2")},
    {Message::DrillRecordsMoreRight, QT_TRANSLATE_NOOP("Core", "more counts right than asked")},
    {Message::OptionsExpectedKeyValue, QT_TRANSLATE_NOOP("Core", "expected a line \"key=value\", found %1")},
    // %1 the option's key, %2 what was found.
    {Message::OptionsSwitch, QT_TRANSLATE_NOOP("Core", "%1 takes 0 or 1, found %2")},
    // %1 the option's key, %2 the words it takes, %3 what was found.
    {Message::OptionsChoice, QT_TRANSLATE_NOOP("Core", "%1 takes %2, found %3")},
    // The words of the file, which stay as they are.
    {Message::OptionsFullOrHalf, QT_TRANSLATE_NOOP("Core", "full or half")},
    {Message::OptionsRoundings, QT_TRANSLATE_NOOP("Core", "floor, truncate or nearest")},
    {Message::OptionsSurrenders, QT_TRANSLATE_NOOP("Core", "none, late or early")},
    {Message::OptionsPayouts, QT_TRANSLATE_NOOP("Core", "3:2 or 6:5")},
    {Message::ReaderLineNotEndedMoreValues, QT_TRANSLATE_NOOP("Core", "expected the line to end, found more values")},
    // %1 what is wrong with a file, %2 the strategy file's name.
    {Message::LoadedBuiltInSettingsWithStrategy,
     QT_TRANSLATE_NOOP("Core", "%1. The built-in settings are used, with the strategy file %2.")},
    {Message::LoadedBuiltInSettings, QT_TRANSLATE_NOOP("Core", "%1. The built-in settings are used.")},
    // %1 what is wrong with the strategy file, %2 the settings file's name.
    {Message::LoadedSettingsBuiltInStrategy,
     QT_TRANSLATE_NOOP("Core", "%1. The settings in %2 are used, with the built-in strategy.")},
    {Message::LoadedBuiltInStrategy, QT_TRANSLATE_NOOP("Core", "%1. The built-in strategy is used.")},
    {Message::LoadedBuiltInOptions, QT_TRANSLATE_NOOP("Core", "%1. The trainer's built-in options are used.")},
    // %1 the sentence above, %2 the unreadable file's name.
    {Message::LoadedFileKept,
     QT_TRANSLATE_NOOP("Core", "%1 It is left as it is; before a save replaces it, a copy is kept as %2.broken.")},
    // What a save did not do: %1 "the old file is kept" or "no file was replaced".
    {Message::SaveNotRegular, QT_TRANSLATE_NOOP("Core", "is not a regular file (or a link to one); %1")},
    {Message::SaveWrittenTwice, QT_TRANSLATE_NOOP("Core", "would be written twice; %1")},
    // %1 the step ("write"), %2 the system's reason, %3 as above.
    {Message::SaveCannotWrite, QT_TRANSLATE_NOOP("Core", "cannot be written (%1: %2); %3")},
    // %1 the system's reason, %2 as above.
    {Message::SaveCannotKeepCopy,
     QT_TRANSLATE_NOOP("Core", "could not be read, and no copy of it could be kept (%1); %2")},
    {Message::SaveOldFileKept, QT_TRANSLATE_NOOP("Core", "the old file is kept")},
    {Message::SaveNoFileReplaced, QT_TRANSLATE_NOOP("Core", "no file was replaced")},
    // %1 the system's reason, %2 which files hold the new contents, %3 which
    // the old (the sentences below), %4 the files that hold the new contents.
    {Message::SaveCannotReplace,
     QT_TRANSLATE_NOOP("Core", "cannot be replaced (%1). %2; %3, and the new contents are in %4")},
    {Message::SaveCannotReplaceFirst,
     QT_TRANSLATE_NOOP("Core", "cannot be replaced (%1). %2, and the new contents are in %3")},
    // %1 one file's name, or a list of them.
    {Message::SaveOneHoldsNew, QT_TRANSLATE_NOOP("Core", "%1 holds the new contents")},
    {Message::SaveSomeHoldNew, QT_TRANSLATE_NOOP("Core", "%1 hold the new contents")},
    {Message::SaveOneHoldsOld, QT_TRANSLATE_NOOP("Core", "%1 still holds the old contents")},
    {Message::SaveSomeHoldOld, QT_TRANSLATE_NOOP("Core", "%1 still hold the old contents")},
    // %1 the file's name, %2 its copy's.
    {Message::SaveCopyKept, QT_TRANSLATE_NOOP("Core", "%1 could not be read; it was kept as %2 before it was replaced.")},
    // Names of files in a sentence.
    {Message::ListOfTwo, QT_TRANSLATE_NOOP("Core", "%1 and %2")},
    {Message::ListOfThree, QT_TRANSLATE_NOOP("Core", "%1, %2 and %3")},
    {Message::TooManyCopies, QT_TRANSLATE_NOOP("Core", "too many copies are kept already")},
    // The step of writing a temporary file that failed: %1 its name.
    {Message::StepRemovingOld, QT_TRANSLATE_NOOP("Core", "removing an old %1")},
    {Message::StepCreating, QT_TRANSLATE_NOOP("Core", "creating %1")},
    {Message::StepPermissions, QT_TRANSLATE_NOOP("Core", "setting its permissions")},
    {Message::StepWriting, QT_TRANSLATE_NOOP("Core", "writing")},
    {Message::StepFlushing, QT_TRANSLATE_NOOP("Core", "flushing")},
    {Message::StepClosing, QT_TRANSLATE_NOOP("Core", "closing")},
    {Message::SaveNoDataFolder, QT_TRANSLATE_NOOP("Core", "There is no data folder to write to; nothing was saved.")},
    // %1 the folder's path.
    {Message::SaveFolderReadOnly, QT_TRANSLATE_NOOP("Core", "The data folder %1 is read-only; nothing was saved.")},
    // %1 the name, in quotes.
    {Message::SaveNotPlainStrategyName,
     QT_TRANSLATE_NOOP("Core", "The strategy file name %1 is not a plain file name; nothing was saved.")},
    {Message::FolderCannotBeCreated, QT_TRANSLATE_NOOP("Core", "the data folder cannot be created")},
    // %1 the system's reason.
    {Message::FolderCannotBeCreatedWhy, QT_TRANSLATE_NOOP("Core", "the data folder cannot be created (%1)")},
    {Message::NoUserFolder, QT_TRANSLATE_NOOP("Core", "no data folder: neither XDG_DATA_HOME nor HOME names a folder")},
    {Message::NotAStrategyFileName, QT_TRANSLATE_NOOP("Core", "this name cannot be used for a strategy file")},
    // What a deviations file was expected to hold next; the words in quotes
    // are the file's own and stay as they are.
    {Message::ValueHeader, QT_TRANSLATE_NOOP("Core", "the header")},
    {Message::ValueRecord, QT_TRANSLATE_NOOP("Core", "a record")},
    {Message::ValueDeviationHand, QT_TRANSLATE_NOOP("Core", "a hand \"hard\", \"soft\" or \"pair\"")},
    {Message::ValueHandTotalOrPair, QT_TRANSLATE_NOOP("Core", "the hand's total or pair card")},
    {Message::ValueUpCard, QT_TRANSLATE_NOOP("Core", "the up card")},
    {Message::ValueDirection, QT_TRANSLATE_NOOP("Core", "a direction \"at or above\" or \"below\"")},
    {Message::ValueIndex, QT_TRANSLATE_NOOP("Core", "the index")},
    {Message::ValueAction, QT_TRANSLATE_NOOP("Core", "an action")},
    {Message::ValueInsuranceIndex, QT_TRANSLATE_NOOP("Core", "the insurance index")},
    {Message::ValueCountSystemName, QT_TRANSLATE_NOOP("Core", "the count system's name")},
    {Message::ValueCountSystemScale, QT_TRANSLATE_NOOP("Core", "the count system's scale")},
    {Message::ValueLadderCount, QT_TRANSLATE_NOOP("Core", "the ladder's count \"running count\" or \"true count\"")},
    // %1 what was expected (one of the values above).
    {Message::ReaderExpectedFoundLineEnd, QT_TRANSLATE_NOOP("Core", "expected %1, found the end of the line")},
    // %1 the header line in quotes, %2 what was found.
    {Message::DeviationsExpectedHeader, QT_TRANSLATE_NOOP("Core", "expected the header %1, found %2")},
    // %1 what was found, in quotes.
    {Message::DeviationsExpectedRecord,
     QT_TRANSLATE_NOOP("Core",
                       "expected a record \"insurance\", \"surrender\", \"play\", \"count\" or \"ladder\", found %1")},
    {Message::DeviationsExpectedHand, QT_TRANSLATE_NOOP("Core", "expected a hand \"hard\", \"soft\" or \"pair\", found %1")},
    {Message::DeviationsExpectedDirection,
     QT_TRANSLATE_NOOP("Core", "expected a direction \"at or above\" or \"below\", found %1")},
    {Message::DeviationsExpectedAction,
     QT_TRANSLATE_NOOP("Core", "expected an action \"H\", \"S\", \"D\", \"P\" or \"R\", found %1")},
    // %1 the hand's kind as the file writes it ("hard" or "soft").
    {Message::DeviationsOnlyPairSplits, QT_TRANSLATE_NOOP("Core", "only a pair can split (\"P\"); this hand is %1")},
    // %1 the line of the first.
    {Message::DeviationsSecondInsurance,
     QT_TRANSLATE_NOOP("Core", "a second insurance index; the first is on line %1")},
    {Message::DeviationsSecondCount, QT_TRANSLATE_NOOP("Core", "a second count system; the first is on line %1")},
    {Message::DeviationsSecondLadder,
     QT_TRANSLATE_NOOP("Core", "a second ladder record; the first is on line %1")},
    // %1 the longest name, %2 what was found.
    {Message::DeviationsExpectedSystemName,
     QT_TRANSLATE_NOOP("Core", "expected the count system's name, 1 to %1 characters, found %2")},
    {Message::DeviationsExpectedLadder,
     QT_TRANSLATE_NOOP("Core", "expected the ladder's count \"running count\" or \"true count\", found %1")},
    // %1 what is wrong with the deviations file, %2 the strategy file's name.
    {Message::LoadedDeviationsTableAlone,
     QT_TRANSLATE_NOOP("Core", "%1. The play table of %2 is used alone, without deviations.")},

    // %1 the history's file name.
    {Message::ProgressInUse, QT_TRANSLATE_NOOP("Core", "%1 is in use by another program")},
    // %1 the history's file name, %2 its journal's.
    {Message::ProgressReadOnly, QT_TRANSLATE_NOOP("Core", "%1 (or its journal %2) is read-only")},
    {Message::ProgressDiskFull, QT_TRANSLATE_NOOP("Core", "%1 cannot be written: the disk is full")},
    // %1 the file's name, %2 the database's own words (in English).
    {Message::ProgressCannotBeUsed, QT_TRANSLATE_NOOP("Core", "%1 cannot be used (%2)")},
    {Message::ProgressIsAFolder, QT_TRANSLATE_NOOP("Core", "%1 cannot be opened (it is a folder)")},
    {Message::ProgressNotRegular,
     QT_TRANSLATE_NOOP("Core", "%1 is not a regular file (a device, a pipe or a socket); it is not opened")},
    // %1 the data folder's path.
    {Message::ProgressFolderReadOnly, QT_TRANSLATE_NOOP("Core", "No history is kept: the data folder %1 is read-only.")},
    // %1 what is wrong with the file.
    {Message::ProgressNoHistory, QT_TRANSLATE_NOOP("Core", "No history is kept: %1.")},
    {Message::ProgressShownNotRecorded,
     QT_TRANSLATE_NOOP("Core", "The progress history is shown but nothing new is recorded: %1.")},
    {Message::ProgressNewerVersion,
     QT_TRANSLATE_NOOP("Core", "No history is kept: %1 was written by a newer version of the program.")},
    {Message::ProgressNoHistoryThisRun,
     QT_TRANSLATE_NOOP("Core", "No history is kept this run: %1. The file is left as it is.")},
    // %1 the file's name, %2 what is damaged, %3 why it cannot be renamed.
    {Message::ProgressDamagedNotSetAside,
     QT_TRANSLATE_NOOP("Core", "No history is kept: %1 is damaged (%2) and cannot be set aside (%3).")},
    // %1 the file's name, %2 what is damaged, %3 the name it was given.
    {Message::ProgressSetAside,
     QT_TRANSLATE_NOOP("Core", "The progress history %1 is damaged (%2); it was set aside as %3 and a new history begun.")},
    // %4 why no new file can be made.
    {Message::ProgressSetAsideNoNew,
     QT_TRANSLATE_NOOP("Core", "The progress history %1 is damaged (%2); it was set aside as %3, but a new one cannot be "
                               "made (%4): no history is kept this run.")},
    {Message::ProgressNotRecorded,
     QT_TRANSLATE_NOOP("Core", "Not recorded in the progress history: %1. What is played meanwhile is lost; this is "
                               "told once.")},

    {Message::AnalysisShoeEmpty, QT_TRANSLATE_NOOP("Core", "the shoe holds no cards")},
    // %1 the number of cards.
    {Message::AnalysisShoeTooFewForRound, QT_TRANSLATE_NOOP("Core", "the shoe's %1 cards are too few to deal a round")},
    {Message::AnalysisShoeTooFewForHand,
     QT_TRANSLATE_NOOP("Core", "the shoe's %1 cards are too few: a hand can run out of cards before the round is finished")},
    {Message::AnalysisShoeTooFewForDealer,
     QT_TRANSLATE_NOOP("Core",
                       "the shoe's %1 cards are too few: the dealer can run out of cards before the round is finished")},
    {Message::AnalysisShoeTooFewForSplit,
     QT_TRANSLATE_NOOP("Core",
                       "the shoe's %1 cards are too few: the split hands can run out of cards before the round is finished")},
    {Message::AnalysisHandCards, QT_TRANSLATE_NOOP("Core", "a hand at a decision holds 1 to 21 cards")},
    {Message::AnalysisCardValue, QT_TRANSLATE_NOOP("Core", "card values run from 2 to 11, not %1")},
    {Message::AnalysisSeatHands, QT_TRANSLATE_NOOP("Core", "a seat holds 1 to 3 hands")},
    {Message::AnalysisHandOver21, QT_TRANSLATE_NOOP("Core", "the hand is already over 21")},
    {Message::AnalysisAllBlackjack, QT_TRANSLATE_NOOP("Core", "every card left would give the dealer a blackjack")},
    {Message::AnalysisUpCard, QT_TRANSLATE_NOOP("Core", "the dealer's up card must be a value from 2 to 11, not %1")},
    {Message::AnalysisNoCardToTake, QT_TRANSLATE_NOOP("Core", "the shoe holds no card of value %1 to take out")},

    // %1 the line's number, %2 what is wrong on it.
    {Message::RampLine, QT_TRANSLATE_NOOP("Core", "line %1: %2")},
    {Message::RampTrueCountAndBet, QT_TRANSLATE_NOOP("Core", "give a true count and a bet in units, e.g. \"3 4\"")},
    // %1 the text found.
    {Message::RampWholeTrueCount, QT_TRANSLATE_NOOP("Core", "the true count must be a whole number, not \"%1\"")},
    {Message::RampBetInUnits, QT_TRANSLATE_NOOP("Core", "the bet must be a number of units of 0 or more, not \"%1\"")},
    {Message::RampTrueCountTwice, QT_TRANSLATE_NOOP("Core", "true count %1 is given twice")},
    {Message::RampNoBet, QT_TRANSLATE_NOOP("Core", "the ramp gives no bet")},
    // %1 the text found.
    {Message::SpreadMinMax,
     QT_TRANSLATE_NOOP("Core", "the spread is the table's minimum and maximum bet in units, e.g. 1-12, not \"%1\"")},
    {Message::SpreadMinimumAboveZero, QT_TRANSLATE_NOOP("Core", "the minimum bet of the spread must be above 0 units")},
    {Message::SpreadMaximumBelowMinimum,
     QT_TRANSLATE_NOOP("Core", "the maximum bet of the spread must not be below the minimum")},
    {Message::RiskRoundsPerHour, QT_TRANSLATE_NOOP("Core", "the rounds an hour must be above 0 and at most 10000")},
    {Message::RiskBankroll,
     QT_TRANSLATE_NOOP("Core", "the bankroll must be an amount of dollars above 0 (and at most 10^12)")},
    {Message::RiskTripRounds, QT_TRANSLATE_NOOP("Core", "a trip must be a number of rounds above 0")},
    {Message::RiskTripNeedsBankroll, QT_TRANSLATE_NOOP("Core", "trips need a bankroll: they start with it")},
    {Message::RiskTargetRor,
     QT_TRANSLATE_NOOP("Core", "the target risk of ruin must be a percentage above 0 and below 100")},
    {Message::RiskSpreadBoth, QT_TRANSLATE_NOOP("Core", "the spread needs a minimum and a maximum bet")},
    {Message::RiskSpreadRange,
     QT_TRANSLATE_NOOP("Core",
                       "the minimum bet must be above 0 units and the maximum not below it (at most 10^6)")},
    {Message::RiskKelly, QT_TRANSLATE_NOOP("Core", "the bet must be a fraction of the Kelly bet above 0 and at most 10")},
    {Message::RiskWongOutNeedsSpread,
     QT_TRANSLATE_NOOP("Core", "leaving the table at a low count needs a spread: it shapes the best ramp")},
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
    if (text.id == Message::Verbatim || text.id == Message::Decimal) {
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

std::string JoinedSentences(const std::vector<std::string>& sentences)
{
    std::string text;
    for (const std::string& sentence : sentences) {
        if (sentence.find_first_not_of(" \t\r\n") == std::string::npos) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += sentence;
        if (text.back() != '.') {
            text += '.';
        }
    }
    return text;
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
