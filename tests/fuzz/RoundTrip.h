#pragma once

// What every reader's fuzz target checks: a file that reads is written,
// the written text reads back to the same values, and writing those gives
// the same text again. A failed check prints both texts and aborts, so that
// libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kelvane::fuzz {

[[noreturn]] inline void RoundTripFailed(const char* what, std::string_view input, std::string_view written)
{
    std::fprintf(stderr, "round trip failed: %s\n--- input (%zu bytes)\n%.*s\n--- written (%zu bytes)\n%.*s\n", what,
                 input.size(), static_cast<int>(input.size()), input.data(), written.size(),
                 static_cast<int>(written.size()), written.data());
    std::abort();
}

} // namespace kelvane::fuzz
