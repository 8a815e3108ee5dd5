// libFuzzer target: the strategy file reader and writer.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RoundTrip.h"
#include "strategy/StrategyFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kelvane;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    StrategyTables read;
    if (ParseStrategy(input, "basic.stg", read)) {
        return 0;
    }
    const std::string written = FormatStrategy(read);
    StrategyTables reread;
    if (auto error = ParseStrategy(written, "basic.stg", reread)) {
        fuzz::RoundTripFailed(("written file does not read: " + error->Text()).c_str(), input, written);
    }
    if (!(reread == read)) {
        fuzz::RoundTripFailed("written file reads back different values", input, written);
    }
    if (FormatStrategy(reread) != written) {
        fuzz::RoundTripFailed("second write differs from the first", input, written);
    }
    return 0;
}
