#include "progress/ProgressWriter.h"

#include <exception>
#include <utility>

namespace kelvane {

ProgressWriter::ProgressWriter(const std::filesystem::path& folder)
    : store_(std::make_unique<ProgressStore>(folder)), available_(store_->available()), notice_(store_->notice())
{
    thread_ = std::thread([this] { Run(); });
}

ProgressWriter::~ProgressWriter()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ProgressWriter::Enqueue(Job job)
{
    if (!available_) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void ProgressWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            return; // stopping, and everything is written
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        try {
            job(*store_);
        } catch (const std::exception&) {
            // A record that cannot be written (a full disk, a file gone bad
            // meanwhile) is lost on its own; the table goes on.
        }
        lock.lock();
    }
}

void ProgressWriter::BeginSession(const SessionRecord& session)
{
    Enqueue([session](ProgressStore& store) {
        store.EndSession(session.startedAt);
        store.BeginSession(session);
    });
}

void ProgressWriter::EndSession(int64_t endedAt)
{
    Enqueue([endedAt](ProgressStore& store) { store.EndSession(endedAt); });
}

void ProgressWriter::Post(RoundRecord round)
{
    Enqueue([round = std::move(round)](ProgressStore& store) { store.RecordRound(round); });
}

void ProgressWriter::Post(CountingDrillRun run)
{
    Enqueue([run](ProgressStore& store) { store.RecordCountingDrill(run); });
}

void ProgressWriter::Post(PlayingDrillAnswer answer)
{
    Enqueue([answer = std::move(answer)](ProgressStore& store) { store.RecordPlayingDrill(answer); });
}

void ProgressWriter::Post(EstimationAnswer answer)
{
    Enqueue([answer](ProgressStore& store) { store.RecordEstimation(answer); });
}

void ProgressWriter::Post(TrueCountAnswer answer)
{
    Enqueue([answer](ProgressStore& store) { store.RecordTrueCount(answer); });
}

void ProgressWriter::Query(const std::function<void(const ProgressStore&)>& read)
{
    if (!available_) {
        read(*store_);
        return;
    }
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    Enqueue([&](ProgressStore& store) {
        try {
            read(store);
        } catch (...) {
            // the reader sees what it gathered before the failure
        }
        {
            const std::lock_guard lock(doneMutex);
            done = true;
        }
        doneSignal.notify_all();
    });
    std::unique_lock lock(doneMutex);
    doneSignal.wait(lock, [&] { return done; });
}

void ProgressWriter::Flush()
{
    Query([](const ProgressStore&) {});
}

} // namespace kelvane
