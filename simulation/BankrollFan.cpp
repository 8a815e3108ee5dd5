#include "BankrollFan.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

BankrollFan::BankrollFan(double bankroll, int64_t tripRounds, int points, int64_t maxTrips)
    : bankroll_(bankroll), tripRounds_(tripRounds), points_(tripRounds > 0 ? static_cast<int>(std::min<int64_t>(points, tripRounds)) : 0),
      maxTrips_(maxTrips), money_(bankroll)
{
    if (points_ > 0) {
        nextMark_ = MarkRound(1);
        values_.reserve(static_cast<std::size_t>(std::min<int64_t>(maxTrips_, 1 << 12) * points_));
    }
}

void BankrollFan::Merge(const BankrollFan& other)
{
    if (points_ == 0) {
        *this = other;
        values_.resize(static_cast<std::size_t>(trips_ * points_));
        return;
    }
    values_.resize(static_cast<std::size_t>(trips_ * points_));
    if (other.points_ == points_) {
        values_.insert(values_.end(), other.values_.begin(), other.values_.begin() + other.trips_ * points_);
        trips_ += other.trips_;
    }
}

std::vector<FanPoint> FanOf(const BankrollFan& fan, double roundsPerHour)
{
    std::vector<FanPoint> points;
    if (fan.trips() == 0 || roundsPerHour <= 0) {
        return points;
    }
    points.push_back({0, fan.bankroll(), fan.bankroll(), fan.bankroll()});
    std::vector<double> column(static_cast<std::size_t>(fan.trips()));
    // The nearest rank: the smallest value with at least q of the paths at or below it.
    auto rank = [&](double q) {
        const auto n = static_cast<double>(column.size());
        return static_cast<std::size_t>(std::max(0.0, std::ceil(q * n) - 1));
    };
    for (int k = 1; k <= fan.points(); ++k) {
        for (int64_t t = 0; t < fan.trips(); ++t) {
            column[static_cast<std::size_t>(t)] = fan.At(t, k);
        }
        std::sort(column.begin(), column.end());
        points.push_back({static_cast<double>(fan.MarkRound(k)) / roundsPerHour, column[rank(0.05)],
                          column[rank(0.5)], column[rank(0.95)]});
    }
    return points;
}

} // namespace kelvane
