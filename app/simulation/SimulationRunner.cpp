#include "simulation/SimulationRunner.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace kelvane {

SimulationRunner::SimulationRunner(QObject* parent)
    : QObject(parent), alive_(std::make_shared<std::atomic<bool>>(true))
{
    qRegisterMetaType<std::shared_ptr<const kelvane::SimulationResult>>();
}

SimulationRunner::~SimulationRunner()
{
    alive_->store(false);
    stop_ = true;
    Join();
}

void SimulationRunner::Join()
{
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool SimulationRunner::Start(SimulationConfig config)
{
    if (running_) {
        return false;
    }
    Join(); // the last run's thread has posted its result and is ending
    running_ = true;
    stop_ = false;
    const QPointer<SimulationRunner> self(this);
    const auto alive = alive_;
    const int64_t total = config.rounds;
    config.stop = &stop_;
    config.progress = [self, alive, total](int64_t done) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, alive, done, total] {
                if (alive->load() && self) {
                    emit self->progressed(done, total);
                }
            },
            Qt::QueuedConnection);
    };
    worker_ = std::thread([self, alive, config = std::move(config)] {
        auto result = std::make_shared<const SimulationResult>(RunSimulation(config));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, alive, result] {
                if (alive->load() && self) {
                    self->running_ = false;
                    emit self->finished(result);
                }
            },
            Qt::QueuedConnection);
    });
    return true;
}

void SimulationRunner::Cancel()
{
    stop_ = true;
}

} // namespace kelvane
