#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace VoxmereStorage {

// Runs jobs on a thread of its own, one at a time, and keeps only the newest job that is waiting: a job
// posted while another waits replaces it. Meant for saves, where only the latest state is worth writing and
// the poster must not wait for the disk. The thread starts with the first job.
class CoalescingWorker {
public:
    CoalescingWorker() = default;
    // Finishes.
    ~CoalescingWorker();
    CoalescingWorker(const CoalescingWorker&) = delete;
    CoalescingWorker& operator=(const CoalescingWorker&) = delete;

    // Ignored once finished.
    void post(std::function<void()> job);
    // Runs the waiting job, if any, and stops the thread; returns when both are done. Later calls return
    // at once.
    void finish();

private:
    void run();

    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> waiting;
    bool finishing = false;
    std::thread thread;
};

} // namespace VoxmereStorage
