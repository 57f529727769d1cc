/*
 * Checks, by the numbers that jobs append to a shared list, that a worker runs them off the
 * caller's thread, keeps only the newest waiting one and drops those posted after finish().
 */
#include <VoxmereStorage/CoalescingWorker.h>

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

namespace {

class CoalescingWorkerTest : public testing::Test {
protected:
    std::function<void()> job(int number)
    {
        return [this, number] {
            std::lock_guard lock(mutex);
            ran.push_back(number);
        };
    }
    std::vector<int> ranJobs()
    {
        std::lock_guard lock(mutex);
        return ran;
    }

    std::mutex mutex;
    std::vector<int> ran;
    // Declared last, so it is destroyed before the list and the mutex its jobs use.
    VoxmereStorage::CoalescingWorker worker;
};

TEST_F(CoalescingWorkerTest, OnlyTheNewestOfTheJobsWaitingBehindARunningOneRuns)
{
    std::promise<void> started;
    std::promise<void> release;
    worker.post([&, gate = release.get_future().share()] {
        started.set_value();
        gate.wait();
        job(1)();
    });
    // Job 1 must be running by now, or a later job could replace it too.
    started.get_future().wait();
    worker.post(job(2));
    worker.post(job(3));
    worker.post(job(4));
    release.set_value();

    worker.finish();

    EXPECT_EQ(ranJobs(), std::vector<int>({ 1, 4 }));
}

TEST_F(CoalescingWorkerTest, FinishRunsTheWaitingJobAndLaterJobsAreDropped)
{
    worker.post(job(1));
    worker.finish();
    worker.post(job(2));
    worker.finish();

    EXPECT_EQ(ranJobs(), std::vector<int>({ 1 }));
}

} // namespace
