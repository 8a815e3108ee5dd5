// libFuzzer target: the deviations file reader and writer.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RoundTrip.h"
#include "strategy/DeviationsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kelvane;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Deviations read;
    if (ParseDeviations(input, "basic.dev", read)) {
        return 0;
    }
    const std::string written = FormatDeviations(read);
    Deviations reread;
    if (auto error = ParseDeviations(written, "basic.dev", reread)) {
        fuzz::RoundTripFailed(("written file does not read: " + error->Text()).c_str(), input, written);
    }
    if (!(reread == read)) {
        fuzz::RoundTripFailed("written file reads back different values", input, written);
    }
    if (FormatDeviations(reread) != written) {
        fuzz::RoundTripFailed("second write differs from the first", input, written);
    }
    return 0;
}
