#include "state/Random.h"

#include <chrono>

namespace kelvane {

void Random::SeedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    state_ ^= static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    Next();
}

} // namespace kelvane
