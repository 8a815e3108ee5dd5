#pragma once

#include <cstdint>
#include <optional>

#include "drills/QuestionDrill.h"
#include "state/Random.h"

namespace kelvane {

// The deck-estimation drill: the discard tray of a shoe holds some cards;
// how many decks are left in the shoe, to the half deck? A session is a set
// number of questions; each answer is judged and timed and the session
// scored. The trays hold between a quarter deck and the shoe less a quarter
// deck, so that at least half a deck is always left to name.
class DeckEstimationDrill {
public:
    static constexpr int kDefaultQuestions = 10;

    struct Verdict {
        bool right = false;
        int givenHalfDecks = 0;
        int expectedHalfDecks = 0; // the decks left rounded to the half deck
        int64_t ms = 0;
    };

    DeckEstimationDrill(int decks, uint64_t seed, int questions = kDefaultQuestions);

    // Judges an answer (in half decks) given ms after the question showed;
    // nothing unless a question is waiting.
    std::optional<Verdict> Answer(int halfDecks, int64_t ms);
    // After a verdict: the next question. Refused while one waits or when
    // the session is over.
    bool Next();
    // A new session of the same length, its first question asked.
    void Restart();
    // Another shoe size (1..8 decks): a new session.
    void SetDecks(int decks);

    [[nodiscard]] QuestionDrillState state() const { return session_.state(); }
    [[nodiscard]] int decks() const { return decks_; }
    [[nodiscard]] int cardsInTray() const { return cardsInTray_; }
    [[nodiscard]] int cardsLeft() const { return decks_ * 52 - cardsInTray_; }
    // The exact decks left, and rounded to the half deck (halves up).
    [[nodiscard]] double decksLeft() const { return cardsLeft() / 52.0; }
    [[nodiscard]] int expectedHalfDecks() const;
    [[nodiscard]] int questions() const { return session_.questions(); }
    // The question being asked or last judged, 1-based.
    [[nodiscard]] int questionNumber() const { return session_.questionNumber(); }
    [[nodiscard]] const QuestionScore& score() const { return session_.score(); }
    [[nodiscard]] const std::optional<Verdict>& lastVerdict() const { return verdict_; }

    // Puts a chosen number of cards in the tray (tests and scenes); refused
    // outside the range the drill asks from or while no question waits.
    bool SetQuestion(int cardsInTray);
    // The range questions are drawn from for a shoe of decks.
    static int FewestCardsInTray(int /*decks*/) { return 13; }
    static int MostCardsInTray(int decks) { return decks * 52 - 13; }

private:
    void Ask();

    int decks_;
    QuestionSession session_;
    Random random_;
    int cardsInTray_ = 0;
    std::optional<Verdict> verdict_;
};

} // namespace kelvane
