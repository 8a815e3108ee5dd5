#include "table/NeverMinimised.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kelvane {

namespace {

constexpr Qt::WindowStates kUnwanted = Qt::WindowMinimized | Qt::WindowMaximized;

} // namespace

void NeverMinimised::Keep(QWidget* window)
{
    window->installEventFilter(new NeverMinimised(window));
}

bool NeverMinimised::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->windowState() & kUnwanted) {
            // From the event loop: the window system is still busy with the
            // change it reports.
            QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
                if (window && (window->windowState() & kUnwanted)) {
                    window->setWindowState(window->windowState() & ~kUnwanted);
                    if (window->isVisible()) {
                        window->raise();
                        window->activateWindow();
                    }
                }
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kelvane
