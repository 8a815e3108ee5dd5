#pragma once

#include <cstdint>
#include <vector>

namespace kelvane {

// Bankroll paths for a fan chart, cut from one thread's stream of round
// results: trips of tripRounds rounds, each starting with the bankroll, and
// the bankroll at `points` evenly spaced moments of each trip. A path that
// falls to zero stays there (the player is out). At most maxTrips trips are
// kept; a trip not played to its end is not.
class BankrollFan {
public:
    BankrollFan() = default;
    BankrollFan(double bankroll, int64_t tripRounds, int points, int64_t maxTrips);

    bool on() const { return points_ > 0 && trips_ < maxTrips_; }
    void Add(double result)
    {
        if (trips_ >= maxTrips_) {
            return;
        }
        money_ = ruined_ ? 0.0 : money_ + result;
        ruined_ = money_ <= 0;
        if (ruined_) {
            money_ = 0;
        }
        if (++played_ == nextMark_) {
            values_.push_back(money_);
            ++mark_;
            nextMark_ = MarkRound(mark_ + 1);
            if (mark_ == points_) {
                ++trips_;
                played_ = 0;
                mark_ = 0;
                nextMark_ = MarkRound(1);
                money_ = bankroll_;
                ruined_ = false;
            }
        }
    }
    // Appends the other's whole trips (the other gathered at most its own
    // maxTrips).
    void Merge(const BankrollFan& other);

    int64_t trips() const { return trips_; }
    int points() const { return points_; }
    int64_t tripRounds() const { return tripRounds_; }
    double bankroll() const { return bankroll_; }
    // The round of a trip at which moment k (1..points) is taken.
    int64_t MarkRound(int k) const { return (tripRounds_ * k + points_ - 1) / points_; }
    // The bankroll of trip t at moment k (1..points).
    double At(int64_t trip, int k) const { return values_[static_cast<std::size_t>(trip * points_ + k - 1)]; }

private:
    double bankroll_ = 0;
    int64_t tripRounds_ = 0;
    int points_ = 0;
    int64_t maxTrips_ = 0;
    double money_ = 0;
    bool ruined_ = false;
    int64_t played_ = 0;
    int mark_ = 0;
    int64_t nextMark_ = 0;
    int64_t trips_ = 0;
    std::vector<double> values_; // points_ a trip; the last trip may be partial
};

// One moment of the fan: the 5 %, 50 % and 95 % points of the bankrolls.
struct FanPoint {
    double hours = 0;
    double low = 0;    // 5 % of the paths are below
    double median = 0;
    double high = 0;   // 95 % of the paths are below
};

// The fan from the start (every path at the bankroll) to the trips' end;
// empty when no trip was played to its end.
std::vector<FanPoint> FanOf(const BankrollFan& fan, double roundsPerHour);

} // namespace kelvane
