#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kelvane {

struct TableSettings;

// Play Options: sounds, count display, peek device, error recording, the
// tutors, the hands-down game, hand totals on the table, the true count in the
// caption (with its resolution and rounding), whether the computer seats keep
// the house rules, and the four delays.
// "Display Count" acts at once (showCount is told at every change and when
// the box is filled); everything else is written into the edited settings
// on OK, and only when every delay box holds a number it accepts. Either
// tutor forces error recording on.
class OptionsDialog : public QDialog {
    Q_OBJECT

  public:
    enum Check {
        CasinoSounds,
        ActionSounds,
        DisplayCount,
        PeekDevice,
        RecordErrors,
        BettingTutor,
        PlayingTutor,
        HandsDown,
        HandTotals,
        TrueCount,
        SeatsKeepRules,
        kChecks
    };
    enum Delay { Shuffle, Deal, Play, Collect, kDelays };

    OptionsDialog(TableSettings& edited, bool countShown, std::function<void(bool)> showCount,
                  QWidget* parent = nullptr);

    QCheckBox* check(Check which) const { return checks_[which]; }
    QLineEdit* delayBox(Delay which) const { return delays_[which]; }
    QPushButton* okButton() const { return ok_; }
    // The true count's resolution (Full Deck, Half Deck) and rounding (Floor,
    // Truncate, Nearest), in the order of their enums.
    QComboBox* resolutionBox() const { return resolution_; }
    QComboBox* roundingBox() const { return rounding_; }

  public slots:
    void reject() override;

  protected:
    // The window manager's close button, where one is shown: OK.
    void closeEvent(QCloseEvent* event) override;

  private:
    void Load();
    void OnDisplayCount(bool ticked);
    void OnOk();

    TableSettings& edit_;
    bool countShown_;
    std::function<void(bool)> showCount_;
    QPushButton* ok_;
    QCheckBox* checks_[kChecks];
    QComboBox* resolution_;
    QComboBox* rounding_;
    QLineEdit* delays_[kDelays];
    QString loadedDelays_[kDelays];
};

} // namespace kelvane
