#pragma once

#include <cstdint>

namespace kelvane {

// Small fast generator (wyrand) with unbiased bounded draws. One per game.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state_(seed) {}

    void Seed(uint64_t seed) { state_ = seed; }
    void SeedFromClock();

    uint64_t Next()
    {
        state_ += 0xa0761d6478bd642fULL;
        const __uint128_t product = static_cast<__uint128_t>(state_) * (state_ ^ 0xe7037ed1a0b428dbULL);
        return static_cast<uint64_t>(product >> 64) ^ static_cast<uint64_t>(product);
    }

    // Uniform in [0, bound), bound > 0 (Lemire's method with rejection).
    uint32_t Below(uint32_t bound) { return BelowFrom(static_cast<uint32_t>(Next()), bound); }

    // Uniform in [0, bound), bound > 0, from 32 random bits (Lemire's method;
    // more bits are drawn only in the rare case that would bias the result).
    uint32_t BelowFrom(uint32_t bits, uint32_t bound)
    {
        uint64_t m = static_cast<uint64_t>(bits) * bound;
        auto low = static_cast<uint32_t>(m);
        if (low < bound) {
            const uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                m = (Next() & 0xffffffffULL) * bound;
                low = static_cast<uint32_t>(m);
            }
        }
        return static_cast<uint32_t>(m >> 32);
    }

    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    bool operator==(const Random&) const = default;

private:
    uint64_t state_;
};

} // namespace kelvane
