#include "assets/SuitShapes.h"

#include <QTransform>

#include <algorithm>

namespace kelvane {
namespace {

// All symbols are designed in a unit box from -0.5 to 0.5 on both axes, y pointing down.

// Union of two outlines. Boolean operations flatten curves with a fixed absolute
// tolerance, so they are done at a large scale to keep the result smooth.
QPainterPath Union(const QPainterPath& a, const QPainterPath& b)
{
    constexpr double k = 2000.0;
    const QPainterPath big = QTransform::fromScale(k, k).map(a).united(QTransform::fromScale(k, k).map(b));
    return QTransform::fromScale(1.0 / k, 1.0 / k).map(big);
}

QPainterPath HeartUnit()
{
    QPainterPath p;
    p.moveTo(0.0, 0.5);
    p.cubicTo(-0.12, 0.32, -0.5, 0.1, -0.5, -0.2);
    p.cubicTo(-0.5, -0.4, -0.37, -0.5, -0.24, -0.5);
    p.cubicTo(-0.1, -0.5, -0.02, -0.41, 0.0, -0.3);
    p.cubicTo(0.02, -0.41, 0.1, -0.5, 0.24, -0.5);
    p.cubicTo(0.37, -0.5, 0.5, -0.4, 0.5, -0.2);
    p.cubicTo(0.5, 0.1, 0.12, 0.32, 0.0, 0.5);
    p.closeSubpath();
    return p;
}

QPainterPath DiamondUnit()
{
    QPainterPath p;
    p.moveTo(0.0, -0.5);
    p.quadTo(0.16, -0.22, 0.4, 0.0);
    p.quadTo(0.16, 0.22, 0.0, 0.5);
    p.quadTo(-0.16, 0.22, -0.4, 0.0);
    p.quadTo(-0.16, -0.22, 0.0, -0.5);
    p.closeSubpath();
    return p;
}

QPainterPath StemUnit()
{
    QPainterPath p;
    p.moveTo(-0.045, 0.16);
    p.cubicTo(-0.04, 0.36, -0.12, 0.46, -0.24, 0.5);
    p.lineTo(0.24, 0.5);
    p.cubicTo(0.12, 0.46, 0.04, 0.36, 0.045, 0.16);
    p.closeSubpath();
    return p;
}

QPainterPath SpadeUnit()
{
    QPainterPath body;
    body.moveTo(0.0, -0.5);
    body.cubicTo(-0.1, -0.34, -0.5, -0.12, -0.5, 0.12);
    body.cubicTo(-0.5, 0.3, -0.37, 0.38, -0.25, 0.38);
    body.cubicTo(-0.13, 0.38, -0.05, 0.31, 0.0, 0.22);
    body.cubicTo(0.05, 0.31, 0.13, 0.38, 0.25, 0.38);
    body.cubicTo(0.37, 0.38, 0.5, 0.3, 0.5, 0.12);
    body.cubicTo(0.5, -0.12, 0.1, -0.34, 0.0, -0.5);
    body.closeSubpath();
    return Union(body, StemUnit());
}

QPainterPath ClubUnit()
{
    const double r = 0.215;
    QPainterPath top;
    top.addEllipse(QPointF(0.0, -0.28), r, r);
    QPainterPath left;
    left.addEllipse(QPointF(-0.27, 0.08), r, r);
    QPainterPath right;
    right.addEllipse(QPointF(0.27, 0.08), r, r);
    QPainterPath core;
    core.addEllipse(QPointF(0.0, 0.0), 0.13, 0.15);
    return Union(Union(Union(top, left), Union(right, core)), StemUnit());
}

}  // namespace

QPainterPath SuitPath(Suit suit, const QRectF& box, bool upsideDown)
{
    QPainterPath unit;
    switch (suit) {
    case Suit::Clubs: unit = ClubUnit(); break;
    case Suit::Diamonds: unit = DiamondUnit(); break;
    case Suit::Hearts: unit = HeartUnit(); break;
    case Suit::Spades: unit = SpadeUnit(); break;
    }
    const double size = std::min(box.width(), box.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    if (upsideDown) {
        t.rotate(180.0);
    }
    t.scale(size, size);
    return t.map(unit);
}

QColor SuitColor(Suit suit)
{
    if (suit == Suit::Hearts || suit == Suit::Diamonds) {
        return QColor(200, 22, 30);
    }
    return QColor(20, 20, 24);
}

}  // namespace kelvane
