#include "drills/DeckEstimationDrill.h"

#include <algorithm>

#include "rules/TrueCount.h"

namespace kelvane {

DeckEstimationDrill::DeckEstimationDrill(int decks, uint64_t seed, int questions)
    : decks_(std::clamp(decks, 1, 8)), session_(questions), random_(seed)
{
    Ask();
}

void DeckEstimationDrill::Ask()
{
    const int fewest = FewestCardsInTray(decks_);
    const int most = MostCardsInTray(decks_);
    cardsInTray_ = fewest + static_cast<int>(random_.Below(static_cast<uint32_t>(most - fewest + 1)));
}

int DeckEstimationDrill::expectedHalfDecks() const { return HalfDecksLeft(cardsLeft(), TrueCountResolution::HalfDeck); }

std::optional<DeckEstimationDrill::Verdict> DeckEstimationDrill::Answer(int halfDecks, int64_t ms)
{
    if (!session_.asking()) {
        return std::nullopt;
    }
    Verdict verdict;
    verdict.givenHalfDecks = halfDecks;
    verdict.expectedHalfDecks = expectedHalfDecks();
    verdict.right = halfDecks == verdict.expectedHalfDecks;
    verdict.ms = std::max<int64_t>(ms, 0);
    session_.Judge(verdict.right, verdict.ms);
    verdict_ = verdict;
    return verdict;
}

bool DeckEstimationDrill::Next()
{
    if (!session_.Next()) {
        return false;
    }
    verdict_.reset();
    Ask();
    return true;
}

void DeckEstimationDrill::Restart()
{
    session_.Restart();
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
    if (!session_.asking() || cardsInTray < FewestCardsInTray(decks_) ||
        cardsInTray > MostCardsInTray(decks_)) {
        return false;
    }
    cardsInTray_ = cardsInTray;
    return true;
}

} // namespace kelvane
