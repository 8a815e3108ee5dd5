#pragma once

#include <QFrame>

#include "rules/Action.h"

class QPushButton;

namespace kelvane {

// The row of the four action buttons under the seat whose turn it is. Its
// place on the table is set by the table view; the buttons only report
// which action was asked for.
class ActionBar : public QFrame {
    Q_OBJECT

public:
    explicit ActionBar(QWidget* parent = nullptr);

    QPushButton* button(Action action) const;
    // Enables each button; `ready` false disables all of them.
    void SetEnabled(bool ready, bool hit, bool stand, bool doubleDown, bool split);
    // Lays the buttons out for a frame scaled by `scale` from its 173 x 28 design.
    void ScaleTo(double scale);

signals:
    void actionRequested(kelvane::Action action);

private:
    QPushButton* hit_;
    QPushButton* stand_;
    QPushButton* double_;
    QPushButton* split_;
};

} // namespace kelvane
