#include "progress/ProgressWriter.h"

#include <exception>
#include <utility>

namespace kelvane {

ProgressWriter::ProgressWriter(const std::filesystem::path& folder, NoticeHandler onNotice, int busyWaitMs)
    : folder_(folder), onNotice_(std::move(onNotice)), busyWaitMs_(busyWaitMs)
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

Text ProgressWriter::notice() const
{
    const std::lock_guard lock(mutex_);
    return notice_;
}

void ProgressWriter::Tell(const Text& text) const
{
    if (onNotice_ && !text.empty()) {
        onNotice_(text);
    }
}

void ProgressWriter::Enqueue(Job job)
{
    if (unusable_) {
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
    // A pipe or a file locked by another program in place of the history
    // can take its time; nobody waits for it but this thread.
    store_ = std::make_unique<ProgressStore>(folder_, busyWaitMs_);
    {
        const std::lock_guard lock(mutex_);
        notice_ = store_->notice();
        available_ = store_->available();
        unusable_ = !store_->available();
    }
    Tell(store_->notice());

    std::unique_lock lock(mutex_);
    bool patient = true;
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            return; // stopping, and everything is written
        }
        if (stopping_ && patient) {
            // The program is ending: what is left is written now or lost.
            patient = false;
            store_->SetBusyWait(0);
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        try {
            job(*store_);
        } catch (const std::exception& error) {
            // A record that cannot be written (a lock, a full disk, a file
            // gone bad meanwhile) is lost on its own; the table goes on, and
            // the user hears of each kind of trouble once.
            if (const auto text = store_->NoticeOfLostRecord(error)) {
                Tell(*text);
            }
        }
        lock.lock();
    }
}

void ProgressWriter::BeginSession(const SessionRecord& session)
{
    Enqueue([session](ProgressStore& store) {
        try {
            store.EndSession(session.startedAt);
        } catch (const std::exception&) {
            // the session before is lost with its end; the new one begins
        }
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

void ProgressWriter::Post(DeviationDrillAnswer answer)
{
    Enqueue([answer](ProgressStore& store) { store.RecordDeviationDrill(answer); });
}

void ProgressWriter::Post(SimulationRunRecord run)
{
    Enqueue([run = std::move(run)](ProgressStore& store) { store.RecordSimulationRun(run); });
}

void ProgressWriter::Read(std::function<void(const ProgressStore&)> read)
{
    // Reads are queued even without a history, so that the reader always
    // gets its answer (an empty one).
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back([read = std::move(read)](ProgressStore& store) {
            try {
                read(store);
            } catch (...) {
                // the reader sees what it gathered before the failure
            }
        });
    }
    wake_.notify_all();
}

void ProgressWriter::Query(const std::function<void(const ProgressStore&)>& read)
{
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    Read([&](const ProgressStore& store) {
        try {
            read(store);
        } catch (...) {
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
