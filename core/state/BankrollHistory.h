#pragma once

#include <cstdint>
#include <vector>

namespace kelvane {

// One seat's bankroll after each settled hand since the game started, for the
// bankroll chart. The history holds at most kMaxPoints points: when it fills
// up every other point is dropped and from then on only every second (fourth,
// ...) hand is kept, so a table left playing for days keeps a small, evenly
// spread history. The starting bankroll and the newest one are always kept.
class BankrollHistory {
  public:
    static constexpr std::size_t kMaxPoints = 2048;

    struct Point {
        int64_t hand = 0; // settled hands of the seat; 0 is the start
        double bankroll = 0;
        bool operator==(const Point&) const = default;
    };

    // A hand was settled: the bankroll was `before` ahead of its payout and
    // is `after` now.
    void Record(double before, double after)
    {
        if (hands_ == 0) {
            points_.reserve(kMaxPoints);
            points_.push_back({0, before});
        }
        ++hands_;
        latest_ = {hands_, after};
        if (hands_ % stride_ == 0) {
            if (points_.size() == kMaxPoints) {
                Thin();
            }
            if (hands_ % stride_ == 0) {
                points_.push_back(latest_);
            }
        }
    }

    int64_t hands() const { return hands_; }
    int64_t stride() const { return stride_; }
    // The kept points in hand order, the newest hand last.
    std::vector<Point> Points() const;

  private:
    void Thin();

    std::vector<Point> points_;
    Point latest_;
    int64_t hands_ = 0;
    int64_t stride_ = 1;
};

} // namespace kelvane
