#pragma once

#include <QObject>

class QWidget;

namespace kelvane {

// Some window managers keep minimise and maximise buttons on every dialog
// whatever the window asks for (openbox does; the window says no minimise,
// no maximise, no close), and minimising a dialog that belongs to the table
// takes the table off the screen with it. A window given to Keep() is never
// left minimised or maximised: it comes straight back as it was.
class NeverMinimised : public QObject {
    Q_OBJECT

  public:
    static void Keep(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using QObject::QObject;
};

} // namespace kelvane
