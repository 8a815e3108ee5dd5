#include "table/FirstPaintReveal.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kelvane {

namespace {

// The latest moment the window is made opaque, painted or not.
constexpr int kLatestRevealMs = 250;

} // namespace

void FirstPaintReveal::Show(QWidget* window)
{
    if (!window->isVisible()) {
        window->setWindowOpacity(0.0);
        new FirstPaintReveal(window);
        window->show();
    }
    window->raise();
    window->activateWindow();
}

FirstPaintReveal::FirstPaintReveal(QWidget* window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
    QTimer::singleShot(kLatestRevealMs, this, &FirstPaintReveal::Reveal);
}

bool FirstPaintReveal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && (event->type() == QEvent::Paint || event->type() == QEvent::Hide)) {
        // Opaque once the paint that is about to run has reached the screen.
        QTimer::singleShot(0, this, &FirstPaintReveal::Reveal);
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintReveal::Reveal()
{
    if (revealed_) {
        return;
    }
    revealed_ = true;
    window_->removeEventFilter(this);
    window_->setWindowOpacity(1.0);
    deleteLater();
}

} // namespace kelvane
