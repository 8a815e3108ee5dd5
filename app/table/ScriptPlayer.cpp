#include "table/ScriptPlayer.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cmath>

#include "assets/SoundPlayer.h"
#include "engine/Engine.h"
#include "table/TableView.h"

namespace kelvane {

namespace {

// Random picks of a balloon dissolve, as a multiple of its block count: the
// picture fills in quickly with a few gaps, and the last frame completes it.
constexpr int kDissolvePicksPerBlock = 2;
constexpr int kDissolveTickMs = 15;

// Nearest whole number, halves to the even neighbour.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace

ScriptPlayer::ScriptPlayer(Engine& engine, TableView& view, SoundPlayer* sound, QObject* parent)
    : QObject(parent), engine_(engine), view_(view), sound_(sound), random_(QRandomGenerator::securelySeeded())
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ScriptPlayer::OnTimer);
}

ScriptPlayer::~ScriptPlayer()
{
    if (holdOn_) {
        holdOn_->removeEventFilter(this);
    }
}

void ScriptPlayer::Feed()
{
    for (Step& step : engine_.presenter().TakeScript()) {
        queue_.emplace_back(std::move(step));
    }
    Pump();
}

void ScriptPlayer::QueueCallback(std::function<void()> callback)
{
    queue_.emplace_back(std::move(callback));
    Pump();
}

void ScriptPlayer::Clear()
{
    queue_.clear();
    timer_.stop();
    if (running_ == Running::Flight) {
        view_.SetFlight(false, 0, 0, 0);
    } else if (running_ == Running::Dissolve) {
        view_.EndDissolve();
        view_.UpdateBalloon();
    }
    running_ = Running::Nothing;
    if (holdOn_) {
        holdOn_->removeEventFilter(this);
        holdOn_ = nullptr;
    }
    emit tableChanged();
}

int ScriptPlayer::Scaled(double ms) const
{
    const double scaled = ms * timeScale_;
    return scaled <= 0 ? 0 : static_cast<int>(std::ceil(scaled));
}

void ScriptPlayer::SchedulePump()
{
    if (!pumpScheduled_) {
        pumpScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            pumpScheduled_ = false;
            Pump();
        });
    }
}

bool ScriptPlayer::HoldForModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return false;
    }
    if (holdOn_ != modal) {
        if (holdOn_) {
            holdOn_->removeEventFilter(this);
        }
        holdOn_ = modal;
        modal->installEventFilter(this);
        connect(modal, &QObject::destroyed, this, &ScriptPlayer::SchedulePump, Qt::UniqueConnection);
    }
    return true;
}

bool ScriptPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == holdOn_ && event->type() == QEvent::Hide) {
        holdOn_->removeEventFilter(this);
        holdOn_ = nullptr;
        SchedulePump();
    }
    return QObject::eventFilter(watched, event);
}

void ScriptPlayer::Pump()
{
    if (pumping_) {
        return;
    }
    pumping_ = true;
    bool changed = false;
    while (running_ == Running::Nothing && !queue_.empty()) {
        if (HoldForModal()) {
            break;
        }
        Item item = std::move(queue_.front());
        queue_.pop_front();
        if (auto* callback = std::get_if<std::function<void()>>(&item)) {
            if (changed) {
                emit tableChanged();
                changed = false;
            }
            (*callback)();
            continue;
        }
        changed = true;
        if (Play(std::get<Step>(item))) {
            break;
        }
    }
    pumping_ = false;
    if (changed) {
        emit tableChanged();
    }
    if (idle()) {
        emit drained();
    }
}

bool ScriptPlayer::Play(const Step& step)
{
    if (const auto* sound = std::get_if<PlaySoundStep>(&step)) {
        if (sound_ != nullptr) {
            sound_->Play(sound->id);
        }
        return false;
    }
    if (const auto* pause = std::get_if<Pause>(&step)) {
        if (pause->tenths <= 0) {
            return false;
        }
        StartPause(pause->tenths);
        return true;
    }
    if (const auto* flight = std::get_if<ChipFlight>(&step)) {
        if (flight->steps <= 0) {
            return false;
        }
        StartFlight(*flight);
        return true;
    }
    ApplyStepInPlace(view_.screen(), step);
    if (const auto* balloon = std::get_if<SetBalloon>(&step)) {
        if (balloon->visible && balloon->dissolveSeconds > 0) {
            StartDissolve(balloon->dissolveSeconds);
            return true;
        }
    }
    return false;
}

void ScriptPlayer::StartPause(double tenths)
{
    running_ = Running::Pause;
    durationMs_ = Scaled(tenths * 100.0);
    clock_.start();
    timer_.start(static_cast<int>(durationMs_));
}

void ScriptPlayer::StartFlight(const ChipFlight& flight)
{
    running_ = Running::Flight;
    flight_ = flight;
    stepX_ = RoundEven(static_cast<double>(flight.fromX - flight.toX) / flight.steps);
    stepY_ = RoundEven(static_cast<double>(flight.fromY - flight.toY) / flight.steps);
    frame_ = 0;
    view_.SetFlight(true, flight.sprite, flight.fromX, flight.fromY, flight.amount);
    emit animationFrame();
    timer_.start(Scaled(flight.frameMs));
}

void ScriptPlayer::StartDissolve(double seconds)
{
    running_ = Running::Dissolve;
    durationMs_ = Scaled(seconds * 1000.0);
    picksDone_ = 0;
    view_.BeginDissolve();
    clock_.start();
    timer_.start(std::min<int>(kDissolveTickMs, static_cast<int>(durationMs_)));
}

void ScriptPlayer::OnTimer()
{
    switch (running_) {
    case Running::Pause: {
        const qint64 left = durationMs_ - clock_.elapsed();
        if (left > 0) {
            timer_.start(static_cast<int>(left));
        } else {
            Finish();
        }
        break;
    }
    case Running::Flight:
        FlightFrame();
        break;
    case Running::Dissolve:
        DissolveTick();
        break;
    case Running::Nothing:
        break;
    }
}

void ScriptPlayer::FlightFrame()
{
    ++frame_;
    if (frame_ >= flight_.steps) {
        view_.SetFlight(false, 0, 0, 0);
        emit animationFrame();
        Finish();
        return;
    }
    view_.SetFlight(true, flight_.sprite, flight_.fromX - frame_ * stepX_, flight_.fromY - frame_ * stepY_,
                    flight_.amount);
    emit animationFrame();
    timer_.start(Scaled(flight_.frameMs));
}

void ScriptPlayer::DissolveTick()
{
    const qint64 elapsed = clock_.elapsed();
    const int blocks = TableView::kBalloonBlocks;
    const int total = kDissolvePicksPerBlock * blocks * blocks;
    const int target =
        durationMs_ <= 0 ? total : static_cast<int>(std::min<qint64>(total, total * elapsed / durationMs_));
    for (; picksDone_ < target; ++picksDone_) {
        view_.RevealBlock(random_.bounded(blocks), random_.bounded(blocks));
    }
    if (elapsed >= durationMs_) {
        view_.EndDissolve();
        view_.UpdateBalloon();
        emit animationFrame();
        Finish();
        return;
    }
    view_.UpdateBalloon();
    emit animationFrame();
    timer_.start(kDissolveTickMs);
}

void ScriptPlayer::Finish()
{
    running_ = Running::Nothing;
    timer_.stop();
    Pump();
}

} // namespace kelvane
