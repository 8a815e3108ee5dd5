#include "drills/TrueCountDrill.h"

#include <algorithm>

namespace kelvane {

TrueCountDrill::TrueCountDrill(int decks, TrueCountResolution resolution, TrueCountRounding rounding, uint64_t seed,
                               int questions)
    : decks_(std::clamp(decks, 1, 8)), resolution_(resolution), rounding_(rounding),
      session_(questions), random_(seed)
{
    Ask();
}

int TrueCountDrill::mostHalfDecks() const
{
    // A shoe dealt from, so less than the whole shoe where a step is left;
    // a one-deck shoe at full-deck resolution has only its one deck.
    return std::max(step(), 2 * decks_ - step());
}

int TrueCountDrill::countLimit() const
{
    // Enough for true counts of about +-8 in the deepest part of the shoe.
    return std::clamp(4 * decks_, 8, 24);
}

void TrueCountDrill::Ask()
{
    const int steps = mostHalfDecks() / step();
    halfDecksLeft_ = step() * (1 + static_cast<int>(random_.Below(static_cast<uint32_t>(steps))));
    const int limit = countLimit();
    runningCount_ = static_cast<int>(random_.Below(static_cast<uint32_t>(2 * limit + 1))) - limit;
}

std::optional<TrueCountDrill::Verdict> TrueCountDrill::Answer(int trueCount, int64_t ms)
{
    if (!session_.asking()) {
        return std::nullopt;
    }
    Verdict verdict;
    verdict.given = trueCount;
    verdict.expected = expected();
    verdict.right = trueCount == verdict.expected;
    verdict.ms = std::max<int64_t>(ms, 0);
    session_.Judge(verdict.right, verdict.ms);
    verdict_ = verdict;
    return verdict;
}

bool TrueCountDrill::Next()
{
    if (!session_.Next()) {
        return false;
    }
    verdict_.reset();
    Ask();
    return true;
}

void TrueCountDrill::Restart()
{
    session_.Restart();
    verdict_.reset();
    Ask();
}

void TrueCountDrill::Set(int decks, TrueCountResolution resolution, TrueCountRounding rounding)
{
    decks_ = std::clamp(decks, 1, 8);
    resolution_ = resolution;
    rounding_ = rounding;
    Restart();
}

bool TrueCountDrill::SetQuestion(int runningCount, int halfDecksLeft)
{
    if (!session_.asking() || halfDecksLeft < step() || halfDecksLeft > 2 * decks_ ||
        halfDecksLeft % step() != 0) {
        return false;
    }
    runningCount_ = runningCount;
    halfDecksLeft_ = halfDecksLeft;
    return true;
}

} // namespace kelvane
