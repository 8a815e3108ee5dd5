#include "state/BankrollHistory.h"

#include <algorithm>

namespace kelvane {

std::vector<BankrollHistory::Point> BankrollHistory::Points() const
{
    std::vector<Point> points = points_;
    if (hands_ > 0 && points.back().hand != latest_.hand) {
        points.push_back(latest_);
    }
    return points;
}

void BankrollHistory::Thin()
{
    stride_ *= 2;
    const int64_t stride = stride_;
    // The start (hand 0) is a multiple of every stride, so it always stays.
    points_.erase(std::remove_if(points_.begin(), points_.end(),
                                 [stride](const Point& point) { return point.hand % stride != 0; }),
                  points_.end());
}

} // namespace kelvane
