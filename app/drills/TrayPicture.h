#pragma once

#include <QWidget>

namespace kelvane {

// The discard tray as the table paints it, large, holding a number of cards
// of a shoe; beside it, if asked, a scale with a mark at each whole deck of
// discards (a real tray has none).
class TrayPicture : public QWidget {
    Q_OBJECT

public:
    explicit TrayPicture(QWidget* parent = nullptr);

    void SetTray(int cardsInTray, int decks);
    void SetMarksShown(bool shown);

    [[nodiscard]] int cardsInTray() const { return cards_; }
    [[nodiscard]] int decks() const { return decks_; }
    [[nodiscard]] bool marksShown() const { return marks_; }
    // How full the tray is, 0..1 of the shoe, as the table's tray fills.
    [[nodiscard]] double fill() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cards_ = 0;
    int decks_ = 1;
    bool marks_ = false;
};

} // namespace kelvane
