#include "drills/DeckEstimationDrill.h"

#include <algorithm>

#include "drills/TrueCount.h"

namespace kelvane {

DeckEstimationDrill::DeckEstimationDrill(int decks, uint64_t seed, int questions)
    : decks_(std::clamp(decks, 1, 8)), questions_(std::max(questions, 1)), random_(seed)
{
    Ask();
}

void DeckEstimationDrill::Ask()
{
    const int fewest = FewestCardsInTray(decks_);
    const int most = MostCardsInTray(decks_);
    cardsInTray_ = fewest + static_cast<int>(random_.Below(static_cast<uint32_t>(most - fewest + 1)));
    state_ = QuestionDrillState::Asking;
}

int DeckEstimationDrill::expectedHalfDecks() const { return HalfDecksLeft(cardsLeft(), TrueCountResolution::HalfDeck); }

std::optional<DeckEstimationDrill::Verdict> DeckEstimationDrill::Answer(int halfDecks, int64_t ms)
{
    if (state_ != QuestionDrillState::Asking) {
        return std::nullopt;
    }
    Verdict verdict;
    verdict.givenHalfDecks = halfDecks;
    verdict.expectedHalfDecks = expectedHalfDecks();
    verdict.right = halfDecks == verdict.expectedHalfDecks;
    verdict.ms = std::max<int64_t>(ms, 0);
    score_.Add(verdict.right, verdict.ms);
    verdict_ = verdict;
    state_ = score_.answered >= questions_ ? QuestionDrillState::Finished : QuestionDrillState::Judged;
    return verdict;
}

bool DeckEstimationDrill::Next()
{
    if (state_ != QuestionDrillState::Judged) {
        return false;
    }
    verdict_.reset();
    Ask();
    return true;
}

void DeckEstimationDrill::Restart()
{
    score_ = {};
    verdict_.reset();
    Ask();
}

void DeckEstimationDrill::SetDecks(int decks)
{
    decks_ = std::clamp(decks, 1, 8);
    Restart();
}

bool DeckEstimationDrill::SetQuestion(int cardsInTray)
{
    if (state_ != QuestionDrillState::Asking || cardsInTray < FewestCardsInTray(decks_) ||
        cardsInTray > MostCardsInTray(decks_)) {
        return false;
    }
    cardsInTray_ = cardsInTray;
    return true;
}

} // namespace kelvane
