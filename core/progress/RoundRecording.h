#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "drills/PlayingDrill.h"
#include "rules/TableRules.h"
#include "state/GameState.h"
#include "progress/ProgressRecords.h"

namespace kelvane {

// What the progress history records of the table, read from the game state
// at the moment of the decision or bet.

// The house rules in a few words: "6 decks, S17, double any 2, DAS, 2 seats";
// surrender and a 6 to 5 blackjack named when the table has them ("late
// surrender, blackjack pays 6:5").
std::string RulesSummary(const Settings& settings, SurrenderRule surrender = SurrenderRule::None,
                         BlackjackPayout blackjackPays = BlackjackPayout::ThreeToTwo);

// The judgement of the hand in turn taking `taken` as the history files it:
// the counted play's action as the advice, and whether the count decided
// it (an index play, PlayJudgement.h).
void JudgeDecision(const GameState& gs, char taken, DecisionRecord& record);

// The current seat's current hand (curSeat, curHand) about to take `taken`:
// its cards, the up card, the count and the cards left in the shoe. The play
// table's row and advice come from the engine's lookup of the same hand.
// Nothing when the action is no decision: the hit that gives a split hand
// of one card its second card is no choice, so it is neither recorded nor
// counted in the accuracy.
std::optional<DecisionRecord> DecisionAt(const GameState& gs, int row, char advice, char taken);

// A bet of `wager` dollars at seat `seat`: the count, the bet ladder's units
// for it and the bet in the seat's betting units.
BetRecord BetAt(const GameState& gs, int seat, int64_t wager);

// The hands the human seats played in the round just finished, splits
// included.
int HumanHandsOfRound(const GameState& gs);

// An answer `given` to a hand of the playing drill: the hand's play-table
// row and up card, the right answer as the drill judges it by these tables
// (JudgeDrillHand; 0 when it is not a single letter) and where the hand came
// from ("deck", "strategy", "mistakes"). So a deck hand the play table
// overrules is filed right or wrong as the drill told it.
PlayingDrillAnswer DrillAnswerRecord(const StrategyTables& tables, const DrillHand& hand, char given,
                                     DrillHandSource source);

} // namespace kelvane
