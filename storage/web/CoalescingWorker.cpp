#include <VoxmereStorage/CoalescingWorker.h>

namespace VoxmereStorage {

// A web page built without threads runs each job at once, on the main thread.
CoalescingWorker::~CoalescingWorker() { finish(); }

void CoalescingWorker::post(std::function<void()> job)
{
    if (finishing) {
        return;
    }
    job();
}

void CoalescingWorker::finish() { finishing = true; }

} // namespace VoxmereStorage
