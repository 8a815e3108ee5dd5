#pragma once

#include <QFrame>

#include "rules/Action.h"

class QPushButton;

namespace kelvane {

// The row of the four action buttons under the seat whose turn it is, and
// under them the Surrender button while surrender is offered. Its place on
// the table is set by the table view; the buttons only report which action
// was asked for.
class ActionBar : public QFrame {
    Q_OBJECT

public:
    explicit ActionBar(QWidget* parent = nullptr);

    QPushButton* button(Action action) const;
    // Enables each button; `ready` false disables all of them. The Surrender
    // button shows only while `surrender` is offered.
    void SetEnabled(bool ready, bool hit, bool stand, bool doubleDown, bool split, bool surrender);
    // Lays the buttons out for a frame scaled by `scale` from its 173 x 28 design.
    void ScaleTo(double scale);

signals:
    void actionRequested(kelvane::Action action);

private:
    QPushButton* hit_;
    QPushButton* stand_;
    QPushButton* double_;
    QPushButton* split_;
    QPushButton* surrender_;
};

} // namespace kelvane
