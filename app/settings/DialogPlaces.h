#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <charconv>

#include "assets/PaletteColours.h"

namespace kelvane {

// A label in the dialog's own font (the desktop's), bold for a heading; a
// layout places it.
inline QLabel* DialogText(const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// A heading in the palette's heading colour.
inline QLabel* DialogHeading(const QString& text, QWidget* parent, bool bold = true)
{
    QLabel* label = DialogText(text, parent, bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, HeadingColour(palette));
    label->setPalette(palette);
    return label;
}

// Gives a box the name a screen reader reads for it; an editable list's
// text box gets the same name.
inline void NameBox(QWidget* box, const QString& name)
{
    box->setAccessibleName(name);
    if (auto* list = qobject_cast<QComboBox*>(box); list != nullptr && list->lineEdit() != nullptr) {
        list->lineEdit()->setAccessibleName(name);
    }
}

// A real as the settings file writes it: the shortest decimal form, without
// a point when it is whole (1000, 2.5).
inline QString PlainNumber(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, static_cast<int>(result.ptr - text));
}

} // namespace kelvane
