#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "table/Step.h"

namespace kelvane {

template <bool kScripted> class BasicEngine;
using Engine = BasicEngine<true>;
class SoundPlayer;
class TableView;

// Plays the engine's presentation script on the table window, one step at a
// time: applies each step to the view's table, repaints, starts sounds and
// runs pauses, chip flights and the balloon dissolve on timers. It never
// blocks; while a modal dialog is up it holds and resumes when the dialog
// goes away. When the queue runs dry it reports `drained()`, and the window
// decides what the waiting engine needs next.
class ScriptPlayer : public QObject {
    Q_OBJECT

public:
    ScriptPlayer(Engine& engine, TableView& view, SoundPlayer* sound, QObject* parent = nullptr);
    ~ScriptPlayer() override;

    // Multiplies every pause and animation time (tests speed the table up;
    // 1 plays at the pace the script asks for, 0 plays without waiting).
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double timeScale() const { return timeScale_; }

    // Takes the steps the engine has emitted since the last call and plays them.
    void Feed();
    // Runs `callback` once every step queued before it has been played.
    void QueueCallback(std::function<void()> callback);
    // Drops everything still queued and ends a running pause or animation,
    // leaving the table as the interrupted animation would have left it.
    void Clear();

    // Nothing queued and nothing running: the table shows all the engine said.
    bool idle() const { return queue_.empty() && running_ == Running::Nothing; }
    bool holding() const { return !holdOn_.isNull(); }
    std::size_t queued() const { return queue_.size(); }

signals:
    // The queue has run dry (after the last step has been shown).
    void drained();
    // The table changed: steps were applied.
    void tableChanged();
    // A chip flight moved or a dissolve went a step further (the view has
    // already asked to repaint the part that changed).
    void animationFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Running { Nothing, Pause, Flight, Dissolve };
    using Item = std::variant<Step, std::function<void()>>;

    void Pump();
    void SchedulePump();
    // Plays one step; answers true when it started something that takes time.
    bool Play(const Step& step);
    void StartPause(double tenths);
    void StartFlight(const ChipFlight& flight);
    void StartDissolve(double seconds);
    void OnTimer();
    void FlightFrame();
    void DissolveTick();
    void Finish();
    bool HoldForModal();
    int Scaled(double ms) const;

    Engine& engine_;
    TableView& view_;
    SoundPlayer* sound_;
    std::deque<Item> queue_;
    double timeScale_ = 1.0;
    bool pumping_ = false;
    bool pumpScheduled_ = false;

    Running running_ = Running::Nothing;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 durationMs_ = 0;

    // Chip flight in progress.
    ChipFlight flight_;
    int frame_ = 0;
    int stepX_ = 0;
    int stepY_ = 0;

    // Balloon dissolve in progress.
    int picksDone_ = 0;
    QRandomGenerator random_;

    QPointer<QWidget> holdOn_;
};

} // namespace kelvane
