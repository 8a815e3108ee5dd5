#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "progress/ProgressRecords.h"
#include "progress/ProgressStore.h"

namespace kelvane {

// A queue in front of the progress store, so the table never waits for the
// disk: the store is opened and every record written on a thread of its
// own, in the order posted, and every Post returns at once. The destructor
// writes what is still queued (without waiting for another program's lock)
// and joins the thread.
//
// Reads go through the same thread, after every record posted before them:
// Read hands the store to a function there and returns at once; Query waits
// for it (never call that from a window's thread).
class ProgressWriter {
public:
    // Told on the writer's thread: what to tell the user about the opening
    // (once, when there is something) and about records lost (once for each
    // kind of trouble).
    using NoticeHandler = std::function<void(const Text&)>;
    // How long a record waits for another program's lock on the file before
    // it is lost.
    static constexpr int kBusyWaitMs = 250;

    // Opens (or makes) the store in folder on the writer's thread.
    explicit ProgressWriter(const std::filesystem::path& folder, NoticeHandler onNotice = {},
                            int busyWaitMs = kBusyWaitMs);
    ~ProgressWriter();
    ProgressWriter(const ProgressWriter&) = delete;
    ProgressWriter& operator=(const ProgressWriter&) = delete;

    // False until the store is open, and when it cannot be used.
    [[nodiscard]] bool available() const { return available_; }
    // What the opening had to tell, once it is open.
    [[nodiscard]] Text notice() const;

    // Ends the session open, if any, and begins a new one.
    void BeginSession(const SessionRecord& session);
    void EndSession(int64_t endedAt);
    void Post(RoundRecord round);
    void Post(CountingDrillRun run);
    void Post(PlayingDrillAnswer answer);
    void Post(EstimationAnswer answer);
    void Post(TrueCountAnswer answer);
    void Post(DeviationDrillAnswer answer);
    void Post(SimulationRunRecord run);

    // Runs read against the store on the writer's thread after every record
    // posted so far is written; returns at once.
    void Read(std::function<void(const ProgressStore&)> read);
    // The same, and returns when it has run.
    void Query(const std::function<void(const ProgressStore&)>& read);
    // Returns when every record posted so far is written.
    void Flush();

private:
    using Job = std::function<void(ProgressStore&)>;
    void Enqueue(Job job);
    void Run();

    void Tell(const Text& text) const;

    std::filesystem::path folder_;
    NoticeHandler onNotice_;
    int busyWaitMs_;
    std::unique_ptr<ProgressStore> store_; // made on the writer's thread
    std::atomic<bool> available_ = false;
    std::atomic<bool> unusable_ = false; // opened, and no history can be kept
    Text notice_;                        // under mutex_
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace kelvane
