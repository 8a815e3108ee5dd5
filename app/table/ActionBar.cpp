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
      double_(new QPushButton(tr("&Double"), this)), split_(new QPushButton(tr("S&plit"), this))
{
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(tr("Actions"));
    setAutoFillBackground(true);
    QPalette felt = palette();
    felt.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(felt);
    const std::pair<QPushButton*, char> buttons[] = {{hit_, 'H'}, {stand_, 'S'}, {double_, 'D'}, {split_, 'P'}};
    for (const auto& [button, letter] : buttons) {
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, letter = letter] { emit actionRequested(letter); });
    }
    ScaleTo(1.0);
    hide();
}

QPushButton* ActionBar::button(char letter) const
{
    switch (letter) {
    case 'H':
        return hit_;
    case 'S':
        return stand_;
    case 'D':
        return double_;
    case 'P':
        return split_;
    default:
        return nullptr;
    }
}

void ActionBar::SetEnabled(bool ready, bool hit, bool stand, bool doubleDown, bool split)
{
    hit_->setEnabled(ready && hit);
    stand_->setEnabled(ready && stand);
    double_->setEnabled(ready && doubleDown);
    split_->setEnabled(ready && split);
}

void ActionBar::ScaleTo(double scale)
{
    QPushButton* const buttons[] = {hit_, stand_, double_, split_};
    for (int i = 0; i < 4; ++i) {
        const int left = static_cast<int>(std::lround(i * kButtonWidth * scale));
        const int right = static_cast<int>(std::lround((i + 1) * kButtonWidth * scale));
        buttons[i]->setGeometry(left, 0, right - left, static_cast<int>(std::lround(kButtonHeight * scale)));
        buttons[i]->setFont(TableFont(8.25, false, scale));
    }
}

} // namespace kelvane
