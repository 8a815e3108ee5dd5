#pragma once

#include <QObject>

class QWidget;

namespace kelvane {

// Shows a top-level window once it has painted itself. A compositing desktop
// otherwise shows a freshly mapped window as a black box until its first
// frame arrives: the window is mapped fully transparent and made opaque right
// after its first paint (or after a short while at the latest). Desktops
// without compositing ignore the opacity and show the window as usual.
class FirstPaintReveal : public QObject {
    Q_OBJECT

public:
    // Shows `window` (raised and activated); does nothing more when it is
    // already on the screen.
    static void Show(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstPaintReveal(QWidget* window);
    void Reveal();

    QWidget* window_;
    bool revealed_ = false;
};

} // namespace kelvane
