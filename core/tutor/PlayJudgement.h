#pragma once

#include <cstdint>

#include "rules/CountPlay.h"
#include "state/GameState.h"
#include "text/Messages.h"

namespace kelvane {

// The kinds of error the tutors keep apart.
//
// A decision (or an insurance answer) is an index error when the strategy's
// count decided it: the right play came from an index play (a deviation, or
// the insurance index) that holds at the count the table shows, or the
// player took the action an index play gives for the hand while its
// condition does not hold (the index misapplied). Every other wrong decision
// is a basic-strategy error: against the play table, a basic surrender entry
// or, without an insurance index, insurance taken at all.
enum class TutorError : uint8_t { None, Bet, BasicStrategy, Index };

// The judgement of an action of the hand in turn.
struct PlayVerdict {
    CountedPlay right;
    TutorError error = TutorError::None;
    // For an index error, the deviation (its place in gs.deviations.plays):
    // the one the right play came from or the one whose action was taken
    // out of its count; -1 otherwise.
    int deviation = -1;
    bool misapplied = false; // the deviation's action was taken out of its count
};

// Judges `taken` ('H', 'S', 'D', 'P' or 'R') for the hand in turn by
// CountedPlayOf.
PlayVerdict JudgePlayAt(const GameState& gs, char taken);

// The judgement of curSeat's insurance (or even money) answer by the
// insurance index at PlayCountOf; without an index, insurance is never right.
struct InsuranceVerdict {
    bool right = false; // whether insurance should be taken
    TutorError error = TutorError::None;
};
InsuranceVerdict JudgeInsuranceAt(const GameState& gs, bool taken);

// The rule of an index play in a sentence: "16 against 10 stands at a true
// count of 0 or more" (a running count when the strategy's count is
// unbalanced).
Text IndexRuleText(const Deviation& deviation, bool runningCount);
// The pieces of that sentence, for the other rules said the same way: a
// hand ("16", "soft 18", "8-8"), an up card ("10", "Ace"), a count
// condition ("at a true count of +1 or more", "below a running count of -2")
// and a hand's play under a condition.
Text HandText(HandKind kind, int hand);
Text UpCardText(int upCard);
Text IndexConditionText(CountDirection direction, int index, bool runningCount);
Text HandPlayText(HandKind kind, int hand, int upCard, char action, Text condition);
// The insurance index in a sentence.
Text InsuranceRuleText(int index, bool runningCount);
// Whether the table compares the running count (an unbalanced count).
bool ComparesRunningCount(const GameState& gs);

// The kind of error a line of the tutors' log tells.
TutorError ErrorKindOfLine(const Text& line);

} // namespace kelvane
