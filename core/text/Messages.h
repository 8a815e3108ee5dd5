#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// Every sentence the game library shows a person has an id here. Its English
// source text (MessageSource) holds numbered places %1, %2, ... for the
// values that vary, or %n for a count that decides a plural. The simulator
// and the files read the English (English); the trainer translates the
// source text and fills the places itself, so a translation can reorder them.
enum class Message : uint16_t {
    Verbatim, // a value shown as it is (a whole number, an amount of money)
    Decimal,  // a number with a decimal point ("2.5"), shown with the reader's decimal sign

    // The table.
    Shuffling,
    FeltInsurancePays,
    FeltBlackjackPays,
    FeltDealerHitsSoft17,
    FeltDealerDrawsTo16,
    FeltBlackjackPaysSixToFive,
    WindowCaption,
    WindowCaptionWithCount,
    WindowCaptionWithTrueCount,
    DealerBusted,
    DealerBlackJack,
    HandBust,
    HandLose,
    HandDoubledLoss,
    HandPush,
    HandWin,
    HandDoubledWin,
    HandBlackJack,
    HandSurrender,

    // The table as a screen reader tells it.
    TableDealer,
    TableSeat,
    TableResult,
    TableCountAndMessages,
    TableCardOf,
    RankAce,
    RankJack,
    RankQueen,
    RankKing,
    SuitClubs,
    SuitDiamonds,
    SuitHearts,
    SuitSpades,
    TableFaceDownCard,
    TableCardList,
    TableCardsTotal,
    TableNoCards,
    TableHandBet,
    TableHandNumbered,
    TableAlsoOnTable,
    TablePaid,
    TableBankroll,
    TableRunningCount,

    // The tutors' balloons and the errors window's log.
    ShouldHaveHit,
    ShouldHaveStood,
    ShouldHaveDoubled,
    ShouldHaveSplit,
    ShouldHavePlayedOtherwise,
    YouShouldHit,
    YouShouldStand,
    YouShouldDouble,
    YouShouldSplit,
    TableHasNoAdvice,
    ShouldHaveBetUnits,
    YouShouldBetUnits,
    LadderHasNoBet,
    NoHandToAdviseOn,
    NotHit,
    NotStand,
    NotDouble,
    NotSplit,
    PlayErrorLine,
    BetErrorLine,
    DealerAce,
    ShouldHaveSurrendered,
    YouShouldSurrender,
    NotSurrender,
    InsuranceRuleTrue,
    InsuranceRuleRunning,
    AdviceWithRule,
    AdviceWithRuleNotHeld,
    ShouldHaveInsured,
    ShouldNotHaveInsured,
    YouShouldInsure,
    YouShouldNotInsure,
    NotInsured,
    NotDeclined,
    IndexErrorLine,
    InsuranceErrorLine,

    // The Progress window.
    SituationHard,
    SituationSoft,
    SituationPair,
    MistakeLine,
    NoHandsRecorded,
    HeadlineHands,
    HeadlineSessions,
    Headline,
    MonthJan,
    MonthFeb,
    MonthMar,
    MonthApr,
    MonthMay,
    MonthJun,
    MonthJul,
    MonthAug,
    MonthSep,
    MonthOct,
    MonthNov,
    MonthDec,
    SessionLabel,
    LinePlaying,
    LineBetting,
    LineDecks,
    LineCounts,
    LinePlayingDrill,
    LineDeckEstimation,
    LineTrueCount,
    LineDeviationsDrill,
    SituationInsurance,
    LineIndexPlays,

    // The drills.
    Seconds,
    TrueCountWorking,
    RoundingFloor,
    RoundingTruncate,
    RoundingNearest,
    DrillPairOfAces,
    DrillPairOf,
    DrillSoft,
    DrillHard,
    DrillAgainstAce,
    DrillAgainstEight,
    DrillAgainst,
    VerdictRight,
    VerdictShouldHaveHit,
    VerdictShouldHaveStood,
    VerdictShouldHaveDoubled,
    VerdictShouldHaveSplit,
    VerdictYourTable,
    VerdictYourTableDeckSays,
    WordHit,
    WordStand,
    WordDouble,
    WordSplit,
    ScoreNone,
    Score,
    BestNone,
    Best,
    CountsRight,
    DeckCountOne,
    DeckCount,
    DeviationStands,
    DeviationHits,
    DeviationDoubles,
    DeviationSplits,
    DeviationSurrenders,
    DeviationSoftHand,
    DeviationPairHand,
    DeviationTrueAtOrAbove,
    DeviationTrueBelow,
    DeviationRunningAtOrAbove,
    DeviationRunningBelow,
    DeviationAnyCount,
    DeviationNotAllowed,
    DeviationTableSays,
    InsuranceTake,
    InsuranceDecline,
    WordSurrender,
    VerdictRightRule,
    VerdictWrongRule,

    // The statistics windows.
    StatsHandsWon,
    StatsSingle,
    StatsBlackJack,
    StatsDoubleDown,
    StatsHandsLost,
    StatsHandsPushed,
    StatsTitle,

    // The settings' checks.
    Refusal,
    AcceptedDecks,
    AcceptedPenetration,
    AcceptedDelay,
    AcceptedBankroll,
    AcceptedBetUnit,
    AcceptedUnits,
    AcceptedTableNumber,

    // The data files' problems: a file's name (and line) before what is wrong.
    FileProblem,
    FileProblemAtLine,
    FileCannotBeOpened,
    FileIsAFolder,
    FileNotRegular,
    FileTooLarge,
    FileCannotBeRead,
    ReaderExpectedFoundEnd,
    ReaderNoClosingQuote,
    ReaderTextAfterQuoted,
    ReaderStrayQuote,
    ReaderExpectedWhole,
    ReaderExpectedWholeFromTo,
    ReaderExpectedNumber,
    ReaderExpectedNumberNotBelow,
    ReaderExpectedNumberNotAbove,
    ReaderExpectedNumberFromTo,
    ReaderLineNotEnded,
    ReaderExpectedHeader,
    ReaderTextAfterLast,
    FoundQuoted,
    FoundEmpty,
    FoundNothing,
    ValueAny,
    ValueWholeNumber,
    ValueNumber,
    ValueTitle,
    ValueHandMessage,
    ValueHandAnswer,
    ValuePenetration,
    ValueStrategyFileName,
    ValueFirstHeader,
    ValuePlayCell,
    RulesOneOfThree,
    RulesOneOfTwo,
    ExpectedPenetration,
    NotPlainStrategyName,
    NotPlainFileName,
    NotPlainFileNameNothingWritten,
    ExpectedPlayCell,
    DrillDeckHand,
    DrillDeckAnswer,
    DrillRecordsMoreRight,
    OptionsExpectedKeyValue,
    OptionsSwitch,
    OptionsChoice,
    OptionsFullOrHalf,
    OptionsRoundings,
    OptionsSurrenders,
    OptionsPayouts,
    ReaderLineNotEndedMoreValues,
    LoadedBuiltInSettingsWithStrategy,
    LoadedBuiltInSettings,
    LoadedSettingsBuiltInStrategy,
    LoadedBuiltInStrategy,
    LoadedBuiltInOptions,
    LoadedFileKept,
    SaveNotRegular,
    SaveWrittenTwice,
    SaveCannotWrite,
    SaveCannotKeepCopy,
    SaveOldFileKept,
    SaveNoFileReplaced,
    SaveCannotReplace,
    SaveCannotReplaceFirst,
    SaveOneHoldsNew,
    SaveSomeHoldNew,
    SaveOneHoldsOld,
    SaveSomeHoldOld,
    SaveCopyKept,
    ListOfTwo,
    ListOfThree,
    TooManyCopies,
    StepRemovingOld,
    StepCreating,
    StepPermissions,
    StepWriting,
    StepFlushing,
    StepClosing,
    SaveNoDataFolder,
    SaveFolderReadOnly,
    SaveNotPlainStrategyName,
    FolderCannotBeCreated,
    FolderCannotBeCreatedWhy,
    NoUserFolder,
    NotAStrategyFileName,
    ValueHeader,
    ValueRecord,
    ValueDeviationHand,
    ValueHandTotalOrPair,
    ValueUpCard,
    ValueDirection,
    ValueIndex,
    ValueAction,
    ValueInsuranceIndex,
    ValueCountSystemName,
    ValueCountSystemScale,
    ValueLadderCount,
    ReaderExpectedFoundLineEnd,
    DeviationsExpectedHeader,
    DeviationsExpectedRecord,
    DeviationsExpectedHand,
    DeviationsExpectedDirection,
    DeviationsExpectedAction,
    DeviationsOnlyPairSplits,
    DeviationsSecondInsurance,
    DeviationsSecondCount,
    DeviationsSecondLadder,
    DeviationsExpectedSystemName,
    DeviationsExpectedLadder,
    LoadedDeviationsTableAlone,

    // The progress history: what is wrong with its file (a clause) and the
    // sentences that tell the user.
    ProgressInUse,
    ProgressReadOnly,
    ProgressDiskFull,
    ProgressCannotBeUsed,
    ProgressIsAFolder,
    ProgressNotRegular,
    ProgressFolderReadOnly,
    ProgressNoHistory,
    ProgressShownNotRecorded,
    ProgressNewerVersion,
    ProgressNoHistoryThisRun,
    ProgressDamagedNotSetAside,
    ProgressSetAside,
    ProgressSetAsideNoNew,
    ProgressNotRecorded,

    // Why an analysis cannot be made.
    AnalysisShoeEmpty,
    AnalysisShoeTooFewForRound,
    AnalysisShoeTooFewForHand,
    AnalysisShoeTooFewForDealer,
    AnalysisShoeTooFewForSplit,
    AnalysisHandCards,
    AnalysisCardValue,
    AnalysisSeatHands,
    AnalysisHandOver21,
    AnalysisAllBlackjack,
    AnalysisUpCard,
    AnalysisNoCardToTake,

    // The bet ramp and the spread of the money figures.
    RampLine,
    RampTrueCountAndBet,
    RampWholeTrueCount,
    RampBetInUnits,
    RampTrueCountTwice,
    RampNoBet,
    SpreadMinMax,
    SpreadMinimumAboveZero,
    SpreadMaximumBelowMinimum,
    RiskRoundsPerHour,
    RiskBankroll,
    RiskTripRounds,
    RiskTripNeedsBankroll,
    RiskTargetRor,
    RiskSpreadBoth,
    RiskSpreadRange,
    RiskKelly,
    RiskWongOutNeedsSpread,

    kCount
};

// A message with the values for its places; a value is itself a message
// (Verbatim for a plain value), so a translated word can fill a place.
// count fills %n and chooses the plural form.
struct Text {
    Message id = Message::Verbatim;
    std::vector<Text> args;
    int count = 0;

    Text() = default;
    Text(Message message, std::vector<Text> values = {}, int n = 0) : id(message), args(std::move(values)), count(n) {}
    // A plain value, shown as it is.
    Text(std::string value) : args{}, value_(std::move(value)) {}
    Text(const char* value) : Text(std::string(value)) {}
    // A number written with a point before its fraction ("-3.5"): English
    // shows it so, a translation with its own decimal sign.
    static Text DecimalNumber(std::string number)
    {
        Text text(std::move(number));
        text.id = Message::Decimal;
        return text;
    }

    const std::string& value() const { return value_; }
    bool empty() const { return (id == Message::Verbatim || id == Message::Decimal) && value_.empty(); }
    // Texts are equal when they read the same in English.
    bool operator==(const Text& other) const;

private:
    std::string value_;
};

// Writes the text in English (for test messages).
std::ostream& operator<<(std::ostream& out, const Text& text);

// A message with a count: its English source text holds %n.
bool IsCounted(Message message);
// The English source text of a message, with its places.
const char* MessageSource(Message message);
// The English text for a message with this count where English says it
// otherwise than the source text ("1 unit", not "1 units"); nullptr when
// the source text serves.
const char* EnglishSingular(Message message, int count);
// The text in English, places filled.
std::string English(const Text& text);

// Lines in English, each after a line break (CR LF), as the errors log reads.
std::string EnglishLines(const std::vector<Text>& lines);

// Sentences read as one text: blank ones left out, the others after one
// space each, ended with a full stop where they have none.
std::string JoinedSentences(const std::vector<std::string>& sentences);

// Fills %1..%9 in source with args and %n with count.
std::string FillPlaces(std::string_view source, const std::vector<std::string>& args, int count);

} // namespace kelvane
