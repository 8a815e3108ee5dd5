#include <gtest/gtest.h>

#include "rules/Card.h"
#include "table/TableDescription.h"

using namespace kelvane;

namespace {

// Card ids: clubs 1..13, diamonds 14..26, hearts 27..39, spades 40..52.
CardView Face(int cardId) { return {static_cast<int16_t>(CardPicture(cardId)), true}; }
const CardView kFaceDown{static_cast<int16_t>(kCardBack), true};

const TableRegion& Named(const std::vector<TableRegion>& regions, const std::string& name)
{
    for (const TableRegion& region : regions) {
        if (region.name == name) {
            return region;
        }
    }
    static const TableRegion none;
    ADD_FAILURE() << "no region " << name;
    return none;
}

} // namespace

TEST(TableDescription, TellsWhatEachPartOfTheTableShows)
{
    TableScreen screen;
    screen.captionCount = -3;
    // The dealer: Ace of spades up, the hole card down.
    screen.dealerCards[1] = Face(40);
    screen.dealerCards[2] = kFaceDown;
    // Seat 2 has split eights: hand 1 drew a 3, hand 2 an Ace (soft 19).
    screen.cards[2][1][1] = Face(8);
    screen.cards[2][1][2] = Face(16);
    screen.cards[2][2][1] = Face(47);
    screen.cards[2][2][2] = Face(27);
    screen.betSpots[5] = {1, "25", true};
    screen.betSpots[6] = {1, "25", true};
    screen.payoutSpots[2] = {1, "50", true};
    screen.bankroll[2] = {"$975", 0, 0, true};
    screen.playerHand = {"Win", 10, 10, true};
    screen.balloonVisible = true;
    screen.balloonText = "Should have SPLIT";

    const std::vector<TableRegion> regions = DescribeTable(screen, true);
    ASSERT_EQ(regions.size(), 6u);
    EXPECT_EQ(EnglishDescription(Named(regions, "Dealer")), "Ace of Spades, a face-down card.");
    EXPECT_EQ(EnglishDescription(Named(regions, "Seat 2")),
              "Hand 1: 8 of Clubs, 3 of Diamonds, total 11; bet $25. "
              "Hand 2: 8 of Spades, Ace of Hearts, total 9 / 19; bet $25. Paid $50. Bankroll $975.");
    EXPECT_EQ(EnglishDescription(Named(regions, "Seat 1")), "No cards.");
    EXPECT_EQ(EnglishDescription(Named(regions, "Result")), "Win.");
    EXPECT_EQ(EnglishDescription(Named(regions, "Count and messages")), "Running count -3. Should have SPLIT.");

    // The count is told only while it is shown; the dealer's total once the
    // hole card is turned, with the dealer's label.
    screen.dealerCards[2] = Face(13);
    screen.dealerHand = {"BLACKJACK", 0, 0, true};
    screen.balloonText = "  "; // a blank balloon says nothing
    const std::vector<TableRegion> hidden = DescribeTable(screen, false);
    EXPECT_EQ(EnglishDescription(Named(hidden, "Count and messages")), "");
    EXPECT_EQ(EnglishDescription(Named(hidden, "Dealer")), "Ace of Spades, King of Clubs, total 21. BLACKJACK.");
}
