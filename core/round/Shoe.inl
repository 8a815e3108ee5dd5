#pragma once

// Member definitions of the round; engine/Engine.cpp compiles them once for
// each engine.

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace kelvane {

namespace {

// The first two characters of a penetration such as "75%" as a whole number;
// anything else counts as 75.
int PenetrationPercent(const std::string& penetration)
{
    int percent = 0;
    int digits = 0;
    for (size_t i = 0; i < penetration.size() && i < 2; ++i) {
        const char c = penetration[i];
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            break;
        }
        percent = percent * 10 + (c - '0');
        ++digits;
    }
    return digits == 0 ? 75 : percent;
}

// p% of the shoe, rounded to the nearest whole card with halves to even.
int CutCardIndex(int percent, int cards)
{
    const int scaled = percent * cards;
    int quotient = scaled / 100;
    const int remainder = scaled % 100;
    if (remainder > 50 || (remainder == 50 && quotient % 2 == 1)) {
        ++quotient;
    }
    return quotient;
}

} // namespace

template <class... Listeners>
void Round<Listeners...>::ShuffleShoe(int decks)
{
    if (decks < 1) {
        decks = 1;
    } else if (decks > 8) {
        decks = 8;
    }
    const int cards = decks * 52;
    gs_.cutCardIndex = static_cast<int16_t>(CutCardIndex(PenetrationPercent(gs_.settings.penetration), cards));

    // Ordered deck after deck, then a Fisher-Yates shuffle filling from the back.
    static constexpr std::array<ShoeCard, kShoeCapacity + 1> kOrdered = [] {
        std::array<ShoeCard, kShoeCapacity + 1> ordered{};
        for (int i = 0; i < kShoeCapacity; ++i) {
            const int id = i % 52 + 1;
            ordered[i + 1] = ShoeCard{static_cast<int16_t>(id), static_cast<int16_t>(CardValue(id))};
        }
        return ordered;
    }();
    std::copy(kOrdered.begin() + 1, kOrdered.begin() + 1 + cards, gs_.shoe.begin() + 1);
    if (!gs_.fixedSeed) {
        gs_.random.SeedFromClock();
    }
    // Each 64-bit draw serves two positions.
    Random& random = gs_.random;
    int i = cards;
    for (; i > 2; i -= 2) {
        const uint64_t bits = random.Next();
        const int j = 1 + static_cast<int>(random.BelowFrom(static_cast<uint32_t>(bits), static_cast<uint32_t>(i)));
        std::swap(gs_.shoe[i], gs_.shoe[j]);
        const int k = 1 + static_cast<int>(random.BelowFrom(static_cast<uint32_t>(bits >> 32), static_cast<uint32_t>(i - 1)));
        std::swap(gs_.shoe[i - 1], gs_.shoe[k]);
    }
    if (i == 2) {
        const int j = 1 + static_cast<int>(random.Below(2));
        std::swap(gs_.shoe[2], gs_.shoe[j]);
    }
    // A prepared order goes to the front; each of its cards is swapped in from
    // further back so the shoe still holds every card `decks` times.
    for (size_t p = 0; p < gs_.preparedShoe.size() && static_cast<int>(p) < cards; ++p) {
        const int position = static_cast<int>(p) + 1;
        const int16_t id = gs_.preparedShoe[p];
        int from = position;
        while (from <= cards && gs_.shoe[from].cardId != id) {
            ++from;
        }
        if (from <= cards) {
            std::swap(gs_.shoe[position], gs_.shoe[from]);
        } else {
            gs_.shoe[position] = ShoeCard{id, static_cast<int16_t>(CardValue(id))};
        }
    }
    gs_.preparedShoe.clear();
    gs_.shoeSize = static_cast<int16_t>(cards);
    ++gs_.shuffles;
    gs_.nextCard = 1;
    gs_.runningCount = gs_.strategy.initialRunningCount;
    Tell(event::ShoeShuffled{});
}

} // namespace kelvane
