#pragma once

#include <cstdint>

namespace kelvane {

// The Leitner schedule of the situations played wrong. A situation sits in a
// box 1..kLeitnerTopBox; a wrong answer sends it back to box 1, a right one
// moves it up a box. A situation in box b is asked again after 2^(b-1)
// sessions, where a session is one table session: from Start Game to the
// next Start Game or the exit. Sessions are counted by their number in the
// history, so a session that only runs drills counts as none.

inline constexpr int kLeitnerTopBox = 6;

// The box after an answer: 1 when wrong, one up (at most the top) when right.
int LeitnerBoxAfter(int box, bool right);

// Sessions between two askings of a situation in this box: 2^(box-1).
int LeitnerIntervalSessions(int box);

// Due when at least the box's interval has passed since the session of the
// last answer.
bool LeitnerDue(int box, int64_t lastAnsweredSession, int64_t currentSession);

} // namespace kelvane
