#pragma once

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
// disk: every Post returns at once and a thread of its own writes the
// records in the order posted. The destructor writes what is still queued
// and joins the thread.
//
// Reads go through the same thread: Query waits until every record posted
// before it is written, then runs the read there and returns, so a read
// always sees what was posted before it.
class ProgressWriter {
public:
    // Opens (or makes) the store in folder on the calling thread.
    explicit ProgressWriter(const std::filesystem::path& folder);
    ~ProgressWriter();
    ProgressWriter(const ProgressWriter&) = delete;
    ProgressWriter& operator=(const ProgressWriter&) = delete;

    [[nodiscard]] bool available() const { return available_; }
    [[nodiscard]] const std::string& notice() const { return notice_; }

    // Ends the session open, if any, and begins a new one.
    void BeginSession(const SessionRecord& session);
    void EndSession(int64_t endedAt);
    void Post(RoundRecord round);
    void Post(CountingDrillRun run);
    void Post(PlayingDrillAnswer answer);
    void Post(EstimationAnswer answer);
    void Post(TrueCountAnswer answer);

    // Runs read against the store on the writer's thread after every record
    // posted so far is written; returns when it has run.
    void Query(const std::function<void(const ProgressStore&)>& read);
    // Returns when every record posted so far is written.
    void Flush();

private:
    using Job = std::function<void(ProgressStore&)>;
    void Enqueue(Job job);
    void Run();

    std::unique_ptr<ProgressStore> store_;
    bool available_ = false;
    std::string notice_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace kelvane
