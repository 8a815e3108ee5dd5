#pragma once

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "Simulation.h"

namespace kelvane {

// Runs one simulation at a time on worker threads (the simulator's own
// RunSimulation), so the window that starts it stays responsive. Progress and
// the result come as signals on the window's thread. Cancel stops the
// threads within a few thousand rounds; the result then covers the rounds
// played. The destructor cancels a run under way and waits for it.
class SimulationRunner : public QObject {
    Q_OBJECT

  public:
    explicit SimulationRunner(QObject* parent = nullptr);
    ~SimulationRunner() override;

    // False when a run is under way.
    bool Start(SimulationConfig config);
    void Cancel();
    bool running() const { return running_; }

  signals:
    // Rounds played so far (counted in blocks of some thousands) of total.
    void progressed(qint64 done, qint64 total);
    void finished(std::shared_ptr<const kelvane::SimulationResult> result);

  private:
    void Join();

    std::thread worker_;
    std::atomic<bool> stop_{false};
    bool running_ = false;
    // Shared with the worker: false once this runner is gone, so that nothing
    // is posted to it after.
    std::shared_ptr<std::atomic<bool>> alive_;
};

} // namespace kelvane
