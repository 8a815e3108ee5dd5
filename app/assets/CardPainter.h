#pragma once

#include <QRectF>

class QPainter;

namespace kelvane {

// Card pictures: 100 is the back, 100 + cardId (101..152) a face, where
// cardId = suit block x 13 + rank (blocks clubs, diamonds, hearts, spades;
// rank 1 Ace, 11..13 Jack, Queen, King). The artwork is designed at
// 74 x 110 logical pixels and drawn as vector shapes scaled into rect, so
// it stays sharp at every device pixel ratio. Other picture numbers draw
// nothing. The painter's state is left as it was found.
void PaintCard(QPainter& painter, const QRectF& rect, int picture);

}  // namespace kelvane
