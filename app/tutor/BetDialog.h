#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kelvane {

struct GameState;

// A human seat's wager: the seat's bet unit, a multiplier from 1X to 10X and
// a free wager box. While key preview is on, the digit keys pick the
// multiplier, C toggles the count, T asks the betting tutor for a proposal
// and F1 opens help; while the user has the focus in the wager box, keys go
// to the controls only. The dialog is not modal: the table's menus stay usable.
class BetDialog : public QDialog {
    Q_OBJECT

public:
    explicit BetDialog(GameState& state, QWidget* parent = nullptr);

    // Asks `seat` for its wager.
    void Open(int seat);
    int seat() const { return seat_; }
    int multiplierIndex() const { return multiplierIndex_; }
    bool keyPreview() const { return keyPreview_; }

    QComboBox* unitList() const { return unitList_; }
    QLineEdit* wagerBox() const { return wagerBox_; }
    QRadioButton* option(int index) const;
    QPushButton* okButton() const { return ok_; }
    QLabel* proposal() const { return proposal_; }

signals:
    // OK with a valid wager; the dialog has hidden itself and the seat's bet
    // unit is set in the settings.
    void confirmed(int wager);
    void toggleCountRequested();
    void helpRequested();

public slots:
    void reject() override;

protected:
    // The window manager's close button, where one is shown: OK.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int SelectedUnit() const;
    void SelectUnit(int unit);
    void ShowWager();
    void OnUnitChanged();
    void OnOptionSelected(int index);
    void HandleKey(const QString& text);
    void ShowBetProposal();
    void OnOk();

    GameState& gs_;
    int seat_ = 1;
    int multiplierIndex_ = 0;
    int wager_ = 0;
    bool keyPreview_ = true;
    bool loaded_ = false;

    QComboBox* unitList_;
    QLineEdit* wagerBox_;
    QButtonGroup* options_;
    QPushButton* ok_;
    QLabel* proposal_;
};

} // namespace kelvane
