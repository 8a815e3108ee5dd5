// libFuzzer target: the playing drill's deck reader and writer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "RoundTrip.h"
#include "drills/DrillDeck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kelvane;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<DrillHand> read;
    std::string title;
    if (ParseDrillDeck(input, kDrillDeckFileName, read, &title)) {
        return 0;
    }
    if (read.size() != static_cast<size_t>(kDrillHands)) {
        fuzz::RoundTripFailed("a deck read with other than 32 hands", input, "");
    }
    const std::string written = FormatDrillDeck(title, read);
    std::vector<DrillHand> reread;
    std::string rereadTitle;
    if (auto error = ParseDrillDeck(written, kDrillDeckFileName, reread, &rereadTitle)) {
        fuzz::RoundTripFailed(("written file does not read: " + error->Text()).c_str(), input, written);
    }
    if (reread != read || rereadTitle != title) {
        fuzz::RoundTripFailed("written file reads back different values", input, written);
    }
    if (FormatDrillDeck(rereadTitle, reread) != written) {
        fuzz::RoundTripFailed("second write differs from the first", input, written);
    }
    return 0;
}
