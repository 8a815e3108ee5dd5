#pragma once

#include <QRectF>

class QPainter;

namespace kelvane {

// Draws card picture `picture` (100 back, 101..152 faces) into rect. Kept in
// its own file because the card artwork's header and the table layout both
// name the card size kCardWidth / kCardHeight, with different types.
void DrawCardPicture(QPainter& painter, const QRectF& rect, int picture);

} // namespace kelvane
