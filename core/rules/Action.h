#pragma once

namespace kelvane {

// What a player does with a hand. Each action's value is its letter in the
// play table and on the keys ('H', 'S', 'D', 'P', 'R').
enum class Action : char { Hit = 'H', Stand = 'S', Double = 'D', Split = 'P', Surrender = 'R' };

constexpr char ActionLetter(Action action) { return static_cast<char>(action); }

} // namespace kelvane
