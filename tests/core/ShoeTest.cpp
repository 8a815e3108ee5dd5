#include <array>

#include "TableFixture.h"
#include "table/Presenter.h"

namespace kelvane::testing {
namespace {

TEST(Shoe, CutCardFollowsPenetrationWithHalvesToEven)
{
    struct Case {
        int decks;
        const char* penetration;
        int cut;
    };
    const Case cases[] = {{1, "50%", 26}, {1, "55%", 29}, {1, "60%", 31}, {1, "65%", 34}, {1, "70%", 36},
                          {1, "75%", 39}, {1, "80%", 42}, {6, "50%", 156}, {6, "55%", 172}, {6, "60%", 187},
                          {6, "65%", 203}, {6, "70%", 218}, {6, "75%", 234}, {6, "80%", 250}, {8, "50%", 208},
                          {8, "55%", 229}, {8, "60%", 250}, {8, "65%", 270}, {8, "70%", 291}, {8, "75%", 312},
                          {8, "80%", 333}, {3, "65%", 101}};
    for (const Case& c : cases) {
        Table t;
        t.gs.settings.decks = static_cast<int16_t>(c.decks);
        t.gs.settings.penetration = c.penetration;
        t.engine.ShuffleShoe();
        EXPECT_EQ(t.gs.cutCardIndex, c.cut) << c.decks << " decks at " << c.penetration;
    }
}

TEST(Shoe, EveryCardAppearsOncePerDeckAndTheRestIsUntouched)
{
    for (int decks : {1, 6, 8}) {
        Table t;
        t.gs.settings.decks = static_cast<int16_t>(decks);
        t.gs.runningCount = 5;
        t.engine.ShuffleShoe();
        std::array<int, 53> seen{};
        for (int p = 1; p <= decks * 52; ++p) {
            const ShoeCard card = t.gs.shoe[p];
            ASSERT_GE(card.cardId, 1);
            ASSERT_LE(card.cardId, 52);
            EXPECT_EQ(card.value, CardValue(card.cardId));
            ++seen[card.cardId];
        }
        for (int id = 1; id <= 52; ++id) {
            EXPECT_EQ(seen[id], decks) << "card " << id;
        }
        EXPECT_EQ(t.gs.nextCard, 1);
        EXPECT_EQ(t.gs.runningCount, t.gs.strategy.initialRunningCount);
        if (decks < 8) {
            EXPECT_EQ(t.gs.shoe[decks * 52 + 1].cardId, 0) << "nothing is built past the shoe";
        }
    }
}

TEST(Shoe, SameSeedSameShoeAndShuffleIsUniformEnough)
{
    Table a;
    Table b;
    a.engine.ShuffleShoe();
    b.engine.ShuffleShoe();
    EXPECT_EQ(a.gs.shoe, b.gs.shoe);

    // Where the Ace of clubs lands in a one-deck shoe over many shuffles: a
    // biased shuffle piles it up at some positions.
    Table t;
    t.gs.settings.decks = 1;
    t.engine.presenter().SetOn(false);
    std::array<int, 53> where{};
    constexpr int kShuffles = 52000;
    for (int i = 0; i < kShuffles; ++i) {
        t.engine.ShuffleShoe();
        for (int p = 1; p <= 52; ++p) {
            if (t.gs.shoe[p].cardId == 1) {
                ++where[p];
            }
        }
    }
    for (int p = 1; p <= 52; ++p) {
        EXPECT_NEAR(where[p], 1000, 150) << "position " << p;
    }
}

TEST(Shoe, ShuffleShowsTheBlinkingBannerAndTheTray)
{
    Table t;
    t.engine.ShuffleShoe();
    const auto& script = t.script();
    const SetLabel on{LabelId::Banner, "Shuffling", 256, 84, true};
    const SetLabel off{LabelId::Banner, " ", 256, 84, true};
    EXPECT_TRUE(InOrder(script, {SetTray{2, false}, PlaySoundStep{Sound::Shuffle}, Pause{1}, on, Pause{3}, off, Pause{3}, on,
                                 Pause{3}, off, Pause{3}, on, Pause{3}, off, Pause{3}, SetTray{2, true}}));
    EXPECT_EQ(CountSteps(script, on), 3);
    EXPECT_EQ(t.screen().banner.text, " ");
    EXPECT_TRUE(t.screen().banner.visible);
}

TEST(Count, CaptionFollowsEveryCountedCard)
{
    Table t;
    t.gs.showCount = 1;
    t.engine.ShuffleShoe();
    t.engine.presenter().DropScript();
    const auto caption = [&t] { return CaptionText(t.screen(), t.gs.showCount != 0); };
    t.engine.CountCard(10);
    EXPECT_EQ(caption(), "Kelvane BlackJack   Decks: 6 Count: -1");
    t.engine.CountCard(5);
    EXPECT_EQ(caption(), "Kelvane BlackJack   Decks: 6 Count: 0");
    t.engine.CountCard(11);
    EXPECT_EQ(t.gs.runningCount, -1);
    EXPECT_EQ(caption(), "Kelvane BlackJack   Decks: 6 Count: -1");
    EXPECT_EQ(t.engine.CaptionText(), caption());
    t.engine.ToggleCount();
    EXPECT_EQ(caption(), "Kelvane BlackJack   Decks: 6");
    t.engine.CountCard(2);
    EXPECT_EQ(t.gs.runningCount, 0) << "a hidden count still counts";
}

TEST(Count, MidRoundReshuffleOnlyInTheGame)
{
    for (GameMode mode : {GameMode::Game, GameMode::CountingDrill}) {
        Table t;
        t.gs.settings.decks = 1;
        t.gs.gameMode = mode;
        t.engine.ShuffleShoe();
        const ShoeCard before = t.gs.shoe[10];
        t.gs.nextCard = 51;
        t.gs.runningCount = 4;
        t.engine.CountCard(5);
        if (mode == GameMode::Game) {
            EXPECT_EQ(t.gs.nextCard, 1);
            EXPECT_EQ(t.gs.runningCount, 0);
        } else {
            EXPECT_EQ(t.gs.nextCard, 51);
            EXPECT_EQ(t.gs.runningCount, 5);
            EXPECT_EQ(t.gs.shoe[10], before);
        }
    }
}

TEST(Shoe, ANewDeckCountCountsFromTheShuffleThatBuildsItsShoe)
{
    Table t;
    t.gs.gameMode = GameMode::Game;
    t.engine.ShuffleShoe();
    t.gs.settings.decks = 2; // changed while the six-deck shoe is dealt
    t.engine.CountCard(5);
    const auto captions = [&t] { return StepsOf<SetCaption>(t.script()); };
    EXPECT_EQ(captions().back().decks, 6);
    EXPECT_EQ(t.engine.CaptionText(), "Kelvane BlackJack   Decks: 6");
    // The old shoe is dealt to its end: no reshuffle where two decks would end.
    t.gs.nextCard = 103;
    t.engine.CountCard(5);
    EXPECT_EQ(t.gs.shuffles, 1);
    EXPECT_EQ(t.gs.nextCard, 103);
    t.gs.nextCard = 311;
    t.engine.CountCard(5);
    EXPECT_EQ(t.gs.shuffles, 2);
    EXPECT_EQ(t.gs.shoeSize, 104);
    EXPECT_EQ(captions().back().decks, 2);
    EXPECT_EQ(t.engine.CaptionText(), "Kelvane BlackJack   Decks: 2");
}

TEST(Shoe, NeverReadsPastTheBuiltCards)
{
    // A cut card the shoe never reaches: face-down cards (hole cards,
    // hands-down pairs, doubles) dealt at the last positions trigger no
    // reshuffle, yet no read may pass the 52 built cards.
    Table t({2, 2, 2});
    t.gs.settings.decks = 1;
    t.gs.settings.handsDown = 1;
    t.engine.StartGame();
    const int64_t first = t.gs.shuffles;
    for (int round = 0; round < 400; ++round) {
        t.gs.cutCardIndex = 500;
        t.engine.presenter().DropScript();
        t.engine.Continue();
        ASSERT_EQ(t.gs.shoeSize, 52);
        ASSERT_LE(t.gs.nextCard, 53);
    }
    EXPECT_GT(t.gs.shuffles - first, 20) << "the shoe ran out again and again and was rebuilt each time";

    // Decks raised since the shuffle: the mid-round test looks for the end of
    // an eight-deck shoe, but only 52 cards were built.
    t.gs.settings.decks = 8;
    const int64_t before = t.gs.shuffles;
    while (t.gs.shuffles == before) {
        t.gs.cutCardIndex = 500;
        t.engine.Continue();
        ASSERT_LE(t.gs.nextCard, t.gs.shoeSize + 1);
    }
    EXPECT_EQ(t.gs.shoeSize, 416) << "the new shoe has the new deck count";
}

TEST(Sound, GroupsGateTheSoundAndItsPause)
{
    struct Case {
        int casino;
        int action;
        Sound id;
        bool plays;
    };
    const Case cases[] = {{1, 0, Sound::PlayerCard, true},  {0, 1, Sound::PlayerCard, false},
                          {0, 1, Sound::Push, true},        {1, 0, Sound::Push, false},
                          {1, 1, Sound::DealerCard, true},  {0, 0, Sound::TutorRecommendation, false},
                          {1, 0, Sound::Bust, false},       {0, 1, Sound::Bust, true}};
    for (const Case& c : cases) {
        Presenter p;
        Settings s;
        s.casinoSounds = static_cast<int16_t>(c.casino);
        s.actionSounds = static_cast<int16_t>(c.action);
        p.PlaySound(c.id, 15, s);
        if (c.plays) {
            EXPECT_EQ(p.script(), (std::vector<Step>{PlaySoundStep{c.id}, Pause{15}}));
        } else {
            EXPECT_TRUE(p.script().empty()) << static_cast<int>(c.id);
        }
    }
    Presenter p;
    Settings s;
    p.PlaySound(Sound::Stop, 7, s);
    p.Delay(0);
    p.Delay(-3);
    EXPECT_EQ(p.script(), (std::vector<Step>{PlaySoundStep{Sound::Stop}})) << "stop never waits; no pause for 0 or less";
}

} // namespace
} // namespace kelvane::testing
