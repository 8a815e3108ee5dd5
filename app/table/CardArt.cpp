/*
 * Wraps the card artwork's painter behind a table-side function.
 */
#include "table/CardArt.h"

#include "assets/CardPainter.h"

namespace kelvane {

void DrawCardPicture(QPainter& painter, const QRectF& rect, int picture) { PaintCard(painter, rect, picture); }

} // namespace kelvane
