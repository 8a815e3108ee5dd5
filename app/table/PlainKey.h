#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace kelvane {

// The key press of event when it is a plain key (no Control, Alt or Meta)
// aimed at a widget of window other than its menu bar; otherwise nothing.
// Windows that see every key through an application-wide filter use it to
// take only the keys meant for them.
inline const QKeyEvent* PlainKeyFor(const QWidget* window, QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window || qobject_cast<QMenuBar*>(widget) != nullptr) {
        return nullptr;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return nullptr;
    }
    return key;
}

} // namespace kelvane
