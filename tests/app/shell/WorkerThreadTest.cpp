#include "app/shell/WorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Gives the worker a task that holds it until released, so later posts stay queued.
struct WorkerBlocker
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool opened = false;
    ~WorkerBlocker() { open(); }
    void open()
    {
        if (!opened)
            release.set_value();
        opened = true;
    }
    // Returns once the worker runs the holding task, so that later posts stay queued.
    void block(WorkerThread& worker)
    {
        auto released_ = released;
        std::promise<void> running;
        auto started = running.get_future();
        worker.post([released_, &running] {
            running.set_value();
            released_.wait();
        }, false);
        started.wait();
    }
};

} // namespace

TEST(WorkerThread, RunsPostedFunctionsInOrderOneAtATime)
{
    WorkerThread worker;
    std::vector<char> order;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    for (char name : {'A', 'B', 'C'}) {
        worker.post([&, name] {
            if (++running > 1)
                overlapped = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            order.push_back(name);
            --running;
        });
    }
    worker.post([] {}, true);
    EXPECT_EQ(order, (std::vector<char>{'A', 'B', 'C'}));
    EXPECT_FALSE(overlapped);
}

TEST(WorkerThread, WaitReturnsAfterTheEffectAndRunsOnTheWorker)
{
    WorkerThread worker;
    int value = 0;
    std::thread::id ranOn;
    worker.post([&] { value = 42; ranOn = std::this_thread::get_id(); }, true);
    EXPECT_EQ(value, 42);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(WorkerThread, PostFromInsideATaskRunsInline)
{
    WorkerThread worker;
    std::string trace;
    worker.post([&] {
        trace += 'a';
        worker.post([&] { trace += 'b'; }, true);
        worker.post([&] { trace += 'c'; }, false);
        worker.stop(); // ignored: the worker cannot wait for itself
        trace += 'd';
    }, true);
    EXPECT_EQ(trace, "abcd");
    EXPECT_TRUE(worker.isRunning());
}

TEST(WorkerThread, ClearTasksReleasesAWaitingCallerWithoutRunningItsFunction)
{
    WorkerThread worker;
    WorkerBlocker blocker;
    blocker.block(worker);
    std::atomic<bool> ran{false};
    auto waiter = std::async(std::launch::async, [&] { worker.post([&] { ran = true; }, true); });
    // Should the waiter queue its task only after a clear, the next clear releases it just the same.
    do
        worker.clearTasks();
    while (waiter.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
    blocker.open();
    worker.post([] {}, true);
    EXPECT_FALSE(ran);
}

TEST(WorkerThread, StopAndRestart)
{
    WorkerThread worker;
    worker.stop(); // never ran: returns at once
    EXPECT_FALSE(worker.isRunning());
    worker.post(std::function<void()>(), true); // an empty function runs nothing and returns
    EXPECT_TRUE(worker.isRunning());
    worker.stop();
    EXPECT_FALSE(worker.isRunning());
    int value = 0;
    worker.post([&] { value = 1; }, true);
    EXPECT_EQ(value, 1);
}

TEST(WorkerThread, TasksLeftQueuedAtStopRunFirstAfterRestart)
{
    WorkerThread worker;
    WorkerBlocker blocker;
    blocker.block(worker);
    std::vector<int> order;
    worker.post([&] { order.push_back(1); });
    // The stop is asked for while the first task runs; the queued one stays behind.
    auto releaser = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        blocker.open();
    });
    worker.stop();
    releaser.get();
    EXPECT_FALSE(worker.isRunning());
    EXPECT_TRUE(order.empty());
    worker.post([&] { order.push_back(2); }, true);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(WorkerThread, DestructionDiscardsQueuedTasksAndEndsTheThread)
{
    auto* worker = new WorkerThread;
    WorkerBlocker blocker;
    blocker.block(*worker);
    std::atomic<bool> ran{false};
    worker->post([&] { ran = true; });
    auto destroyer = std::async(std::launch::async, [&] { delete worker; });
    EXPECT_EQ(destroyer.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout); // the running task ends first
    blocker.open();
    EXPECT_EQ(destroyer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(ran);
}
