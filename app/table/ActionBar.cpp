/*
 * Builds the table's action bar, five buttons on a green felt frame, each click emitted as
 * actionRequested with its Action. SetEnabled gates every button by one shared ready flag and
 * shows Surrender only while offered. ScaleTo places the four main buttons in one row and
 * Surrender beneath Double and Split. The bar starts hidden, laid out at scale 1.
 */
#include "table/ActionBar.h"

#include <QPushButton>

#include <cmath>

#include "table/TableFonts.h"

namespace kelvane {

namespace {

constexpr int kButtonWidth = 44;
constexpr int kButtonHeight = 28;

} // namespace

ActionBar::ActionBar(QWidget* parent)
    : QFrame(parent), hit_(new QPushButton(tr("&Hit"), this)), stand_(new QPushButton(tr("&Stand"), this)),
      double_(new QPushButton(tr("&Double"), this)), split_(new QPushButton(tr("S&plit"), this)),
      surrender_(new QPushButton(tr("Su&rrender"), this))
{
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(tr("Actions"));
    setAutoFillBackground(true);
    QPalette felt = palette();
    felt.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(felt);
    const std::pair<QPushButton*, Action> buttons[] = {
        {hit_, Action::Hit},     {stand_, Action::Stand},         {double_, Action::Double},
        {split_, Action::Split}, {surrender_, Action::Surrender}};
    for (const auto& [button, action] : buttons) {
        button->setFocusPolicy(Qt::NoFocus);
        // The init-capture copies the structured binding, which a lambda may not capture directly
        // before C++20.
        connect(button, &QPushButton::clicked, this, [this, action = action] { emit actionRequested(action); });
    }
    surrender_->hide();
    ScaleTo(1.0);
    hide();
}

QPushButton* ActionBar::button(Action action) const
{
    switch (action) {
    case Action::Hit:
        return hit_;
    case Action::Stand:
        return stand_;
    case Action::Double:
        return double_;
    case Action::Split:
        return split_;
    case Action::Surrender:
        return surrender_;
    }
    // Reached only for a value outside the enumeration, which gets a null answer.
    return nullptr;
}

void ActionBar::SetEnabled(bool ready, bool hit, bool stand, bool doubleDown, bool split, bool surrender)
{
    // Visibility follows the offer alone; ready only affects whether the button can be pressed.
    surrender_->setVisible(surrender);
    surrender_->setEnabled(ready && surrender);
    hit_->setEnabled(ready && hit);
    stand_->setEnabled(ready && stand);
    double_->setEnabled(ready && doubleDown);
    split_->setEnabled(ready && split);
}

void ActionBar::ScaleTo(double scale)
{
    QPushButton* const buttons[] = {hit_, stand_, double_, split_};
    for (int i = 0; i < 4; ++i) {
        // Both edges are rounded from cumulative positions, so neighbours touch without gaps: at
        // scale 1.3, button 1 spans 57..114 and button 2 spans 114..172.
        const int left = static_cast<int>(std::lround(i * kButtonWidth * scale));
        const int right = static_cast<int>(std::lround((i + 1) * kButtonWidth * scale));
        buttons[i]->setGeometry(left, 0, right - left, static_cast<int>(std::lround(kButtonHeight * scale)));
        buttons[i]->setFont(TableFont(8.25, false, scale));
    }
    // Surrender: a row of its own under the four, as wide as two of them,
    // under Double and Split.
    const int left = static_cast<int>(std::lround(2 * kButtonWidth * scale));
    const int right = static_cast<int>(std::lround(4 * kButtonWidth * scale));
    const int top = static_cast<int>(std::lround(kButtonHeight * scale));
    // The height reaches two button heights in total; at scale 1 that gives left 88, top 28, width
    // 88 and height 28.
    surrender_->setGeometry(left, top, right - left, static_cast<int>(std::lround(2 * kButtonHeight * scale)) - top);
    surrender_->setFont(TableFont(8.25, false, scale));
}

} // namespace kelvane
