/*
 * Passes jobs from the posting threads to one worker thread through a single slot, which the mutex
 * guards together with the finishing flag.
 */
#include <VoxmereStorage/CoalescingWorker.h>

namespace VoxmereStorage {

CoalescingWorker::~CoalescingWorker() { finish(); }

void CoalescingWorker::post(std::function<void()> job)
{
    std::lock_guard lock(mutex);
    if (finishing) {
        return;
    }
    waiting = std::move(job);
    if (!thread.joinable()) {
        thread = std::thread([this] { run(); });
    }
    changed.notify_one();
}

void CoalescingWorker::finish()
{
    {
        std::lock_guard lock(mutex);
        finishing = true;
        changed.notify_one();
    }
    if (thread.joinable()) {
        thread.join();
    }
}

void CoalescingWorker::run()
{
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return waiting || finishing; });
        // The slot is checked before the flag, so a job still waiting when finishing is set runs
        // first.
        if (!waiting) {
            return;
        }
        auto job = std::move(waiting);
        // A moved-from function may still hold something, which would wake the loop again.
        waiting = nullptr;
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace VoxmereStorage
