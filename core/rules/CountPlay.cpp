#include "rules/CountPlay.h"

namespace kelvane {

namespace {

bool Allows(const AllowedActions& allowed, char action)
{
    switch (action) {
    case 'H':
    case 'S':
        return true;
    case 'D':
        return allowed.doubleDown;
    case 'P':
        return allowed.split;
    case 'R':
        return allowed.surrender;
    default:
        return false;
    }
}

bool ForCell(const Deviation& deviation, int row, int upCard)
{
    return deviation.upCard == upCard && DeviationRow(deviation.kind, deviation.hand) == row;
}

} // namespace

CountedPlay CountedAction(int row, int upCard, int count, char tableAdvice, std::span<const Deviation> deviations,
                          std::span<const SurrenderEntry> surrenders, const AllowedActions& allowed)
{
    if (allowed.surrender) {
        bool indexed = false;
        for (size_t i = 0; i < deviations.size(); ++i) {
            const Deviation& d = deviations[i];
            if (d.action != 'R' || !ForCell(d, row, upCard)) {
                continue;
            }
            indexed = true;
            if (DeviationHolds(d.direction, d.index, count)) {
                return CountedPlay{'R', PlaySource::Deviation, static_cast<int>(i)};
            }
        }
        if (!indexed) {
            for (size_t i = 0; i < surrenders.size(); ++i) {
                const SurrenderEntry& s = surrenders[i];
                if (s.upCard == upCard && DeviationRow(s.kind, s.hand) == row) {
                    return CountedPlay{'R', PlaySource::SurrenderEntry, static_cast<int>(i)};
                }
            }
        }
    }
    for (size_t i = 0; i < deviations.size(); ++i) {
        const Deviation& d = deviations[i];
        if (d.action == 'R' || !ForCell(d, row, upCard) || !DeviationHolds(d.direction, d.index, count)) {
            continue;
        }
        if (Allows(allowed, d.action)) {
            return CountedPlay{d.action, PlaySource::Deviation, static_cast<int>(i)};
        }
    }
    return CountedPlay{tableAdvice, PlaySource::PlayTable, -1};
}

} // namespace kelvane
