#include "drills/DrillWindow.h"

#include <QApplication>
#include <QCloseEvent>

#include "table/PlainKey.h"

namespace kelvane {

DrillWindow::DrillWindow(ProgressWriter* progress, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), progress_(progress)
{
}

DrillWindow::~DrillWindow()
{
    if (tableKeys_) {
        qApp->removeEventFilter(this);
    }
}

void DrillWindow::PlaceOver(const QWidget& /*table*/) {}

void DrillWindow::Exit()
{
    if (leaving_) {
        return;
    }
    leaving_ = true;
    Leave();
    emit finished();
    close();
}

// Escape ends the drill like its close button.
void DrillWindow::reject() { Exit(); }

void DrillWindow::closeEvent(QCloseEvent* event)
{
    Exit();
    event->accept();
}

bool DrillWindow::AnswerKey(int /*key*/) { return false; }

void DrillWindow::TakeTableKeys()
{
    if (!tableKeys_) {
        tableKeys_ = true;
        qApp->installEventFilter(this);
    }
}

bool DrillWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QKeyEvent* key = tableKeys_ ? PlainKeyFor(this, watched, event) : nullptr;
    if (key == nullptr) {
        return QDialog::eventFilter(watched, event);
    }
    if (AnswerKey(key->key())) {
        return true;
    }
    if (key->key() == Qt::Key_C) {
        emit countKeyPressed();
        return true;
    }
    // No other letter or digit does anything here.
    if ((key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) || (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kelvane
