#include "strategy/StrategyImport.h"

#include "files/AtomicFile.h"
#include "files/SafePath.h"
#include "strategy/StrategyFile.h"

namespace kelvane {

std::optional<FileError> ReadStrategyImport(const std::filesystem::path& chosen, const std::filesystem::path& folder,
                                            StrategyImport& import)
{
    StrategyImport read;
    read.fileName = chosen.filename().string();
    const auto target = PathInFolder(folder, read.fileName);
    if (!target) {
        return FileError{read.fileName, 0, Message::NotAStrategyFileName};
    }
    if (auto error = ReadFileText(chosen, read.bytes)) {
        return error;
    }
    if (auto error = ParseStrategy(read.bytes, read.fileName, read.tables)) {
        return error;
    }
    std::string present;
    std::error_code ec;
    if (std::filesystem::exists(*target, ec)) {
        // A file of that name that cannot be read counts as a different one.
        read.copyNeeded = ReadFileText(*target, present).has_value() || present != read.bytes;
        read.replacesOther = read.copyNeeded;
    } else {
        read.copyNeeded = true;
    }
    import = std::move(read);
    return std::nullopt;
}

WriteOutcome CompleteStrategyImport(const StrategyImport& import, const std::filesystem::path& folder)
{
    WriteOutcome outcome;
    if (!import.copyNeeded) {
        return outcome;
    }
    const auto target = PathInFolder(folder, import.fileName);
    if (!target) {
        outcome.error = FileError{import.fileName, 0, Message::NotAStrategyFileName};
        return outcome;
    }
    return WriteFileAtomically(*target, import.bytes, &ReadsAsStrategy);
}

} // namespace kelvane
