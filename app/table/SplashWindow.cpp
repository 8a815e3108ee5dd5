#include "table/SplashWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "assets/TableArt.h"

namespace kelvane {

namespace {

constexpr int kSize = 276;

} // namespace

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Kelvane BlackJack"));
    setWindowIcon(AppIcon());
    setFixedSize(kSize, kSize);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    if (QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - QPoint(kSize / 2, kSize / 2));
    }
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintSplashTitle(painter, QRectF(0, 0, kSize, kSize));
}

void SplashWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
}

void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys have no effect on the splash window.
    event->accept();
}

} // namespace kelvane
