#include "engine/Engine.h"

#include <charconv>
#include <cmath>

namespace kelvane {

std::string FormatReal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

std::string FormatMoney(double amount) { return "$" + FormatReal(amount); }

Engine::Engine(GameState& state) : gs_(state) {}

std::string Engine::CaptionText() const
{
    std::string text = "Kelvane BlackJack   Decks: " + std::to_string(gs_.settings.decks);
    if (gs_.showCount != 0) {
        text += " Count: " + std::to_string(gs_.runningCount);
    }
    return text;
}

void Engine::ToggleCount()
{
    gs_.showCount = gs_.showCount != 0 ? 0 : 1;
    UpdateCaption();
}

void Engine::ShowBankrolls()
{
    if (!ui()) {
        return;
    }
    for (int s = 1; s <= kSeats; ++s) {
        if (IsOccupied(s)) {
            const Point at = BankrollLabelPosition(s, gs_.largeScreen != 0);
            presenter_.Emit(SetLabel{BankrollLabel(s), FormatMoney(gs_.seats[s].bankroll), at.x, at.y, true});
        }
    }
}

} // namespace kelvane
