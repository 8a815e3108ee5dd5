// libFuzzer target: the settings file reader and writer.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RoundTrip.h"
#include "settings/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kelvane;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Settings read;
    if (ParseSettings(input, kSettingsFileName, read)) {
        return 0;
    }
    const std::string written = FormatSettings(read);
    Settings reread;
    if (auto error = ParseSettings(written, kSettingsFileName, reread)) {
        fuzz::RoundTripFailed(("written file does not read: " + error->Text()).c_str(), input, written);
    }
    if (!(reread == read)) {
        fuzz::RoundTripFailed("written file reads back different values", input, written);
    }
    if (FormatSettings(reread) != written) {
        fuzz::RoundTripFailed("second write differs from the first", input, written);
    }
    return 0;
}
