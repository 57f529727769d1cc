#include <VoxmereStorage/CoalescingWorker.h>

#include <emscripten.h>

namespace VoxmereStorage {

// A web page built without threads runs each job at once, on the main thread, and then hands the written
// files to the page, which keeps them in the browser's storage.
CoalescingWorker::~CoalescingWorker() { finish(); }

void CoalescingWorker::post(std::function<void()> job)
{
    if (finishing) {
        return;
    }
    job();
    EM_ASM({
        if (Module.filesWritten) {
            Module.filesWritten();
        }
    });
}

void CoalescingWorker::finish() { finishing = true; }

} // namespace VoxmereStorage
