#pragma once

#include <cstdint>

namespace kelvane {

// Where a short question drill stands: a question waits for its answer
// (Asking), the answer has been judged (Judged), or the session's last
// answer has been judged (Finished).
enum class QuestionDrillState : uint8_t { Asking, Judged, Finished };

// The score of a session of questions: how many were answered, how many
// right, and the time they took (each answer's time is measured by whoever
// shows the question, from showing it to the answer).
struct QuestionScore {
    int answered = 0;
    int right = 0;
    int64_t totalMs = 0;

    void Add(bool isRight, int64_t ms)
    {
        ++answered;
        right += isRight ? 1 : 0;
        totalMs += ms < 0 ? 0 : ms;
    }
    // Whole percent, rounded down; 0 before the first answer.
    [[nodiscard]] int percentRight() const { return answered == 0 ? 0 : right * 100 / answered; }
    [[nodiscard]] int64_t averageMs() const { return answered == 0 ? 0 : totalMs / answered; }

    bool operator==(const QuestionScore&) const = default;
};

} // namespace kelvane
