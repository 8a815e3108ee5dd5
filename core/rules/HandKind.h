#pragma once

#include <cstdint>

namespace kelvane {

// How the play table files a hand: by its hard total, its soft total or the
// card of its pair.
enum class HandKind : uint8_t { Hard, Soft, Pair };

} // namespace kelvane
