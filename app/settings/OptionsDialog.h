#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kelvane {

struct GameState;

// Play Options: sounds, count display, peek device, error recording, the
// tutors, the hands-down game, hand totals on the table and the four delays.
// "Display Count" acts at once (the caption is written again through
// showCaption); everything else is written on OK, and only when every delay
// box holds a number it accepts. Either tutor forces error recording on.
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
        kChecks
    };
    enum Delay { Shuffle, Deal, Play, Collect, kDelays };

    OptionsDialog(GameState& state, std::function<void()> showCaption, QWidget* parent = nullptr);

    QCheckBox* check(Check which) const { return checks_[which]; }
    QLineEdit* delayBox(Delay which) const { return delays_[which]; }
    QPushButton* okButton() const { return ok_; }

  public slots:
    void reject() override;

  private:
    void Load();
    void OnDisplayCount(bool ticked);
    void OnOk();

    GameState& gs_;
    std::function<void()> showCaption_;
    QPushButton* ok_;
    QCheckBox* checks_[kChecks];
    QLineEdit* delays_[kDelays];
    QString loadedDelays_[kDelays];
};

} // namespace kelvane
