#include "Referee.h"

#include <cmath>
#include <sstream>

namespace kelvane::referee {

Total HandTotal(const std::vector<int>& values)
{
    int sum = 0;
    int aces = 0;
    for (int v : values) {
        if (v == 11) {
            ++aces;
            sum += 1;
        } else {
            sum += v;
        }
    }
    if (aces > 0 && sum + 10 <= 21) {
        return {sum + 10, true};
    }
    return {sum, false};
}

Referee::Referee(const Settings& settings, const StrategyTables& strategy, bool seatsKeepRules)
    : settings_(settings), strategy_(strategy), seatsKeepRules_(seatsKeepRules)
{
}

void Referee::Fail(const std::string& what) const
{
    std::ostringstream out;
    out << "round " << rounds_ + 1 << ": " << what;
    throw RefereeMismatch(out.str());
}

int Referee::ShoeCards() const
{
    int decks = settings_.decks;
    decks = decks < 1 ? 1 : (decks > 8 ? 8 : decks);
    return decks * 52;
}

void Referee::Capture(const GameState& gs)
{
    if (gs.shoeSize <= 0 || shoes_.count(gs.shuffles) != 0) {
        return;
    }
    shoes_[gs.shuffles].assign(gs.shoe.begin(), gs.shoe.begin() + gs.shoeSize + 1);
}

void Referee::StartGame(const GameState& gs)
{
    // The engine has just built the first shoe of the game (and may have
    // played on from it); the referee starts from that shoe.
    Capture(gs);
    shoeNumber_ = shoes_.empty() ? 0 : shoes_.begin()->first - 1;
    Shuffle("Start Game");
    for (int s = 1; s <= kSeats; ++s) {
        bankroll_[s] = settings_.startBankroll[s];
    }
}

void Referee::Shuffle(const char* why)
{
    ++shoeNumber_;
    const auto found = shoes_.find(shoeNumber_);
    if (found == shoes_.end()) {
        Fail(std::string("the rules shuffle here (") + why + ") but the engine built no new shoe");
    }
    shoes_.erase(shoes_.begin(), found);
    const std::vector<ShoeCard>& shoe = found->second;
    if (static_cast<int>(shoe.size()) != ShoeCards() + 1) {
        Fail("the new shoe holds " + std::to_string(shoe.size() - 1) + " cards");
    }
    // Every card decks times, with the value its rank gives.
    std::array<int, 53> seen{};
    for (size_t p = 1; p < shoe.size(); ++p) {
        const int id = shoe[p].cardId;
        if (id < 1 || id > 52) {
            Fail("shoe position " + std::to_string(p) + " holds card id " + std::to_string(id));
        }
        const int rank = (id - 1) % 13 + 1;
        const int value = rank == 1 ? 11 : (rank > 10 ? 10 : rank);
        if (shoe[p].value != value) {
            Fail("card id " + std::to_string(id) + " has value " + std::to_string(shoe[p].value));
        }
        ++seen[id];
    }
    for (int id = 1; id <= 52; ++id) {
        if (seen[id] != ShoeCards() / 52) {
            Fail("card id " + std::to_string(id) + " is in the shoe " + std::to_string(seen[id]) + " times");
        }
    }
    position_ = 1;
    count_ = strategy_.initialRunningCount;
    if (inRound_) {
        ++midRoundShuffles_;
    }
}

ShoeCard Referee::Draw()
{
    // The shoe is never read past its last card.
    if (position_ > ShoeCards()) {
        Shuffle("the shoe is empty");
    }
    return shoes_.at(shoeNumber_)[position_];
}

void Referee::Count(int value)
{
    count_ += strategy_.countValues[value];
    // A card counted one position before the end of the shoe brings a fresh shoe.
    if (inRound_ && position_ + 1 == ShoeCards()) {
        Shuffle("mid-round, at the end of the shoe");
    }
}

void Referee::Compare(const GameState& gs, const std::string& where) const
{
    std::ostringstream out;
    if (gs.shuffles != shoeNumber_) {
        out << " shoe number engine " << gs.shuffles << " referee " << shoeNumber_ << ";";
    }
    if (gs.nextCard != position_) {
        out << " next card engine " << gs.nextCard << " referee " << position_ << ";";
    }
    if (gs.runningCount != count_) {
        out << " running count engine " << gs.runningCount << " referee " << count_ << ";";
    }
    for (int s = 1; s <= kSeats; ++s) {
        if (gs.seats[s].bankroll != bankroll_[s]) {
            out << " seat " << s << " bankroll engine " << gs.seats[s].bankroll << " referee " << bankroll_[s]
                << ";";
        }
    }
    if (!out.str().empty()) {
        Fail(where + ":" + out.str());
    }
}

void Referee::PlayRound(Decisions& decisions, const GameState& gs)
{
    inRound_ = true;
    for (int s = 1; s <= kSeats; ++s) {
        seats_[s] = SeatRound{};
    }
    dealer_.clear();

    // The cut card: p% of the shoe, to the nearest card, halves to even.
    const int percent = std::stoi(settings_.penetration.substr(0, 2));
    const int cut = static_cast<int>(std::nearbyint(percent * ShoeCards() / 100.0));
    if (position_ >= cut) {
        inRound_ = false;
        Shuffle("the cut card was reached");
        inRound_ = true;
    }

    for (int s = 1; s <= kSeats; ++s) {
        SeatRound& seat = seats_[s];
        if (IsHuman(s)) {
            seat.bet = decisions.Bet(s);
        } else if (IsComputer(s)) {
            int units = 1;
            if (settings_.betStrategy[s] != 0) {
                units = strategy_.betUnits[kLadderRows];
                for (int row = 1; row <= kLadderRows; ++row) {
                    if (strategy_.betCountThreshold[row] >= count_) {
                        units = strategy_.betUnits[row];
                        break;
                    }
                }
            }
            seat.bet = static_cast<int64_t>(settings_.betUnit[s]) * units;
        }
    }

    Deal();
    const bool dealerBlackjack = dealer_[0] + dealer_[1] == 21;
    if (dealer_[0] == 11 && settings_.insuranceOffered != 0) {
        for (int s = 1; s <= kSeats; ++s) {
            if (!IsHuman(s)) {
                continue;
            }
            if (settings_.handsDown != 0) {
                Reveal(s);
            }
            seats_[s].insurance = decisions.Insure(s) ? seats_[s].bet / 2.0 : 0.0;
        }
        if (!dealerBlackjack) {
            for (int s = 1; s <= kSeats; ++s) {
                bankroll_[s] -= seats_[s].insurance;
            }
        }
    }

    if (dealerBlackjack) {
        Count(dealer_[1]); // the hole card is turned
        for (int s = 1; s <= kSeats; ++s) {
            bankroll_[s] += 2 * seats_[s].insurance;
        }
        for (int s = 1; s <= kSeats; ++s) {
            if (IsOccupied(s)) {
                Reveal(s);
            }
        }
        // A player blackjack pushes; every other hand loses.
        for (int s = 1; s <= kSeats; ++s) {
            if (IsOccupied(s)) {
                const auto& cards = seats_[s].hands[0].cards;
                Pay(s, 0, cards[0] + cards[1] == 21 ? 0.0 : -1.0);
            }
        }
    } else {
        for (int s = 1; s <= kSeats; ++s) {
            if (!IsOccupied(s)) {
                continue;
            }
            const auto& cards = seats_[s].hands[0].cards;
            if (cards[0] + cards[1] == 21) {
                if (settings_.handsDown != 0) {
                    Reveal(s);
                }
                Pay(s, 0, 1.5);
                seats_[s].blackjackPaid = true;
            }
        }
        for (int s = 1; s <= kSeats; ++s) {
            if (seats_[s].blackjackPaid) {
                continue;
            }
            if (IsHuman(s)) {
                if (settings_.handsDown != 0) {
                    Reveal(s);
                }
                PlayHuman(s, decisions);
            } else if (IsComputer(s)) {
                PlayComputer(s);
            }
        }
        PlayDealerAndSettle();
    }
    inRound_ = false;

    // The end of the round, as the engine left it.
    Compare(gs, "end of round");
    std::ostringstream out;
    int busts = 0;
    for (int s = 1; s <= kSeats; ++s) {
        busts += seats_[s].busts;
        if (!IsOccupied(s)) {
            continue;
        }
        const Seat& engineSeat = gs.seats[s];
        const auto& hands = seats_[s].hands;
        if (engineSeat.handCount != static_cast<int>(hands.size())) {
            out << " seat " << s << " has " << engineSeat.handCount << " hands, referee " << hands.size() << ";";
            continue;
        }
        if (engineSeat.seatDone == 0) {
            out << " seat " << s << " is not done;";
        }
        for (size_t h = 0; h < hands.size(); ++h) {
            const Hand& engineHand = engineSeat.hands[h + 1];
            bool same = engineHand.cardCount == static_cast<int>(hands[h].cards.size());
            for (size_t c = 0; same && c < hands[h].cards.size(); ++c) {
                same = engineHand.handCards[c + 1] == hands[h].cards[c];
            }
            same = same && (engineHand.doubled != 0) == hands[h].doubled;
            if (!same) {
                out << " seat " << s << " hand " << h + 1 << " differs;";
            }
        }
    }
    bool dealerSame = gs.dealerCardNo == static_cast<int>(dealer_.size());
    for (size_t c = 0; dealerSame && c < dealer_.size(); ++c) {
        dealerSame = gs.dealerCards[c + 1] == dealer_[c];
    }
    if (!dealerSame) {
        out << " dealer's cards differ (engine " << gs.dealerCardNo << " cards, referee " << dealer_.size() << ");";
    }
    if (gs.bustCount != busts) {
        out << " busts engine " << gs.bustCount << " referee " << busts << ";";
    }
    if (!out.str().empty()) {
        Fail("end of round:" + out.str());
    }
    ++rounds_;
}

void Referee::Deal()
{
    for (int s = 1; s <= kSeats; ++s) {
        if (IsOccupied(s)) {
            seats_[s].hands.assign(1, PlayerHand{});
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (int s = 1; s <= kSeats; ++s) {
            if (!IsOccupied(s)) {
                continue;
            }
            const ShoeCard card = Draw();
            seats_[s].hands[0].cards.push_back(card.value);
            if (settings_.handsDown != 0) {
                seats_[s].faceDown[pass] = card.value; // counted when turned
            } else {
                Count(card.value);
            }
            Advance();
        }
        const ShoeCard card = Draw();
        dealer_.push_back(card.value);
        if (pass == 0) {
            Count(card.value); // the hole card is counted when turned
        }
        Advance();
    }
}

void Referee::Reveal(int seat)
{
    auto& down = seats_[seat].faceDown;
    if (down[0] == 0) {
        return;
    }
    const std::array<int, 2> cards = down;
    down = {0, 0};
    Count(cards[0]);
    Count(cards[1]);
}

Allowed Referee::AllowedFor(const SeatRound& s, const PlayerHand& hand) const
{
    Allowed allowed;
    const bool twoCards = hand.cards.size() == 2;
    const int hands = static_cast<int>(s.hands.size());
    allowed.split = twoCards && hand.cards[0] == hand.cards[1] && hands < kHandsPerSeat &&
                    !(hands == 2 && settings_.splitOnce != 0);
    if (twoCards && !(s.split && settings_.doubleAfterSplit == 0)) {
        // The doubling rules look at the two cards with an Ace as 11, so a
        // soft hand never qualifies under 9-10-11 or 10-11.
        const int total = hand.cards[0] + hand.cards[1];
        allowed.doubleDown = settings_.doubleAny2 != 0 || (settings_.double9to11 != 0 && total >= 9 && total <= 11) ||
                             (settings_.double10to11 != 0 && total >= 10 && total <= 11);
    }
    return allowed;
}

void Referee::Pay(int seat, int hand, double factor)
{
    SeatRound& s = seats_[seat];
    PlayerHand& h = s.hands[hand];
    if (h.settled) {
        Fail("seat " + std::to_string(seat) + " hand " + std::to_string(hand + 1) + " would be paid twice");
    }
    if (hand == 0 && IsComputer(seat) && settings_.handsDown != 0 && !s.split) {
        Reveal(seat);
    }
    if (h.doubled) {
        Count(h.doubleCard); // the double card is turned when the hand is paid
    }
    bankroll_[seat] += factor * s.bet;
    h.settled = true;
    ++hands_;
}

void Referee::BustIfOver(int seat, int hand)
{
    PlayerHand& h = seats_[seat].hands[hand];
    if (HandTotal(h.cards).value > 21) {
        ++seats_[seat].busts;
        Pay(seat, hand, h.doubled ? -2.0 : -1.0);
    }
}

void Referee::HitHand(int seat, int hand)
{
    const ShoeCard card = Draw();
    seats_[seat].hands[hand].cards.push_back(card.value);
    Count(card.value);
    Advance();
    BustIfOver(seat, hand);
}

void Referee::DoubleHand(int seat, int hand)
{
    PlayerHand& h = seats_[seat].hands[hand];
    h.doubled = true;
    const ShoeCard card = Draw(); // dealt face down
    h.cards.push_back(card.value);
    h.doubleCard = card.value;
    Advance();
    BustIfOver(seat, hand);
}

// The pair's second card starts a new hand at the end; a first split of Aces
// gives each Ace one card (the caller ends the turn).
void Referee::SplitHand(int seat, int hand)
{
    SeatRound& s = seats_[seat];
    const bool firstSplit = !s.split;
    s.split = true;
    if (IsComputer(seat) && s.hands.size() == 1 && settings_.handsDown != 0) {
        Reveal(seat);
    }
    if (static_cast<int>(s.hands.size()) == kHandsPerSeat) {
        HitHand(seat, hand); // no fourth hand: the split becomes a hit
        return;
    }
    PlayerHand added;
    added.cards.push_back(s.hands[hand].cards[1]);
    s.hands[hand].cards.pop_back();
    s.hands.push_back(added);
    if (firstSplit && s.hands[hand].cards[0] == 11) {
        for (size_t h = 0; h < 2; ++h) {
            const ShoeCard card = Draw();
            s.hands[h].cards.push_back(card.value);
            Count(card.value);
            Advance();
        }
    }
}

void Referee::PlayHuman(int seat, Decisions& decisions)
{
    SeatRound& s = seats_[seat];
    size_t h = 0;
    while (h < s.hands.size()) {
        const Allowed allowed = AllowedFor(s, s.hands[h]);
        const bool aces = !s.split && s.hands[h].cards[0] == 11 && s.hands[h].cards[1] == 11;
        const char letter = decisions.Act(seat, static_cast<int>(h) + 1, allowed);
        switch (letter) {
        case 'H':
            HitHand(seat, static_cast<int>(h));
            if (s.hands[h].settled) {
                ++h;
            }
            break;
        case 'S':
            ++h;
            break;
        case 'D':
            if (!allowed.doubleDown) {
                Fail("seat " + std::to_string(seat) + " doubled where the rules forbid it");
            }
            DoubleHand(seat, static_cast<int>(h));
            ++h;
            break;
        case 'P':
            if (!allowed.split) {
                Fail("seat " + std::to_string(seat) + " split where the rules forbid it");
            }
            SplitHand(seat, static_cast<int>(h));
            if (aces) {
                return; // split Aces take one card each and the turn ends
            }
            break;
        default:
            Fail(std::string("unknown action ") + letter);
        }
    }
}

char Referee::Cell(const PlayerHand& hand, bool asTotal) const
{
    const bool pair = hand.cards.size() == 2 && hand.cards[0] == hand.cards[1];
    const Total total = HandTotal(hand.cards);
    int row = total.value;
    if (pair && !asTotal) {
        row = hand.cards[0] + 28;
    } else if (total.soft && total.value == 12) {
        return '?'; // A,A as a total: the table has no soft 12
    } else if (total.soft && total.value != 21) {
        row = total.value + 9;
    }
    if (row < kFirstPlayRow || row > kLastPlayRow) {
        return '?';
    }
    const std::string& cell = strategy_.playStrategy[dealer_[0]][row];
    return cell.size() == 1 ? cell[0] : '?';
}

void Referee::PlayComputer(int seat)
{
    SeatRound& s = seats_[seat];
    size_t h = 0;
    while (h < s.hands.size()) {
        PlayerHand& hand = s.hands[h];
        bool pair = hand.cards.size() == 2 && hand.cards[0] == hand.cards[1];
        char advice = Cell(hand, false);
        if (seatsKeepRules_) {
            const Allowed allowed = AllowedFor(s, hand);
            if (advice == 'P' && pair && !allowed.split) {
                advice = Cell(hand, true);
                pair = false;
            }
            if (advice == 'D' && !allowed.doubleDown) {
                const Total total = HandTotal(hand.cards);
                advice = total.soft && total.value >= 18 ? 'S' : 'H';
            }
        }
        if (advice == 'D' && hand.cards.size() != 2) {
            advice = 'H'; // only two cards can be doubled
        }
        if (advice == 'S') {
            ++h;
        } else if (advice == 'D') {
            DoubleHand(seat, static_cast<int>(h));
            ++h;
        } else if (advice == 'P' && pair) {
            const bool aces = !s.split && hand.cards[0] == 11;
            SplitHand(seat, static_cast<int>(h));
            if (aces) {
                return;
            }
            if (s.hands[h].settled) {
                ++h; // a split that became a hit can bust
            }
        } else {
            bool hit = advice == 'H' || advice == 'P';
            if (!hit) {
                // A cell the table does not know: stand on 17 or more, else
                // hit. An unplayed pair of Aces still holds the 22 of the deal
                // (within the rules it is the soft 12 it is).
                const bool dealtAces = pair && hand.cards[0] == 11 && !seatsKeepRules_;
                hit = !dealtAces && HandTotal(hand.cards).value < 17;
            }
            if (hit) {
                HitHand(seat, static_cast<int>(h));
                if (s.hands[h].settled) {
                    ++h;
                }
            } else {
                ++h;
            }
        }
    }
}

void Referee::PlayDealerAndSettle()
{
    Count(dealer_[1]); // the hole card is turned
    int hands = 0;
    int busts = 0;
    for (int s = 1; s <= kSeats; ++s) {
        hands += static_cast<int>(seats_[s].hands.size());
        busts += seats_[s].busts;
    }
    if (busts == hands) {
        return; // every hand busted (or nobody plays): the dealer draws nothing
    }
    for (;;) {
        const Total total = HandTotal(dealer_);
        const bool draws = total.value < 17 || (total.value == 17 && total.soft && settings_.dealerHitsSoft17 == 1);
        if (!draws) {
            break;
        }
        const ShoeCard card = Draw();
        dealer_.push_back(card.value);
        Count(card.value);
        Advance();
    }
    const int dealer = HandTotal(dealer_).value;
    for (int s = 1; s <= kSeats; ++s) {
        auto& hands = seats_[s].hands;
        for (size_t h = 0; h < hands.size(); ++h) {
            if (hands[h].settled) {
                continue;
            }
            const int total = HandTotal(hands[h].cards).value;
            const double stake = hands[h].doubled ? 2.0 : 1.0;
            double factor = stake; // the dealer busts or the hand is higher
            if (total > 21) {
                factor = -1;
            } else if (dealer <= 21 && total < dealer) {
                factor = -stake;
            } else if (dealer <= 21 && total == dealer) {
                factor = 0;
            }
            Pay(s, static_cast<int>(h), factor);
        }
    }
}

} // namespace kelvane::referee
