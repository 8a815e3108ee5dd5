#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace kelvane {

// The four suits in the order of the card encoding's suit blocks.
enum class Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

// Outline of a suit symbol fitted into box (centred, aspect ratio kept).
// With upsideDown the symbol is turned by 180 degrees about the box centre.
QPainterPath SuitPath(Suit suit, const QRectF& box, bool upsideDown = false);

// Ink colour of a suit: red for hearts and diamonds, near-black otherwise.
QColor SuitColor(Suit suit);

}  // namespace kelvane
