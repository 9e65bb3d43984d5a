#include "app/shell/WorkerThread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

// One posted function, shared by the queue, the worker and a waiting caller.
struct WorkerTaskInfo
{
    std::function<void()> function;
    std::mutex mutex;
    std::condition_variable doneCondition;
    bool finished = false;
};

class WorkerThreadPrivate
{
public:
    std::atomic<bool> quit{false};
    std::deque<std::shared_ptr<WorkerTaskInfo>> tasks;
    std::mutex mutex;
    std::condition_variable wakeCondition;
};

WorkerThread::WorkerThread(QObject* parent) : QThread(parent), d(std::make_shared<WorkerThreadPrivate>()) {}

WorkerThread::~WorkerThread()
{
    d->quit = true;
    clearTasks();
    stop();
}

void WorkerThread::post(std::function<void()> function, bool wait)
{
    if (!isRunning()) {
        d->quit = false;
        start(QThread::InheritPriority);
    }
    if (QThread::currentThread() == this) {
        if (function)
            function();
        return;
    }
    auto task = std::make_shared<WorkerTaskInfo>();
    task->function = std::move(function);
    std::unique_lock<std::mutex> queueLock(d->mutex);
    d->tasks.push_back(task);
    d->wakeCondition.notify_all();
    if (!wait)
        return;
    // The task's lock is taken before the queue is released, so the worker cannot finish the task
    // and signal before this caller waits.
    std::unique_lock<std::mutex> taskLock(task->mutex);
    queueLock.unlock();
    task->doneCondition.wait(taskLock, [&task] { return task->finished; });
}

void WorkerThread::stop()
{
    if (!isRunning() || QThread::currentThread() == this)
        return;
    d->quit = true;
    // The wake is repeated: a worker that was just about to wait still sees quit within 10 ms.
    while (isRunning()) {
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            d->wakeCondition.notify_all();
        }
        wait(10);
    }
}

void WorkerThread::clearTasks()
{
    std::lock_guard<std::mutex> queueLock(d->mutex);
    while (!d->tasks.empty()) {
        const std::shared_ptr<WorkerTaskInfo> task = d->tasks.front();
        d->tasks.pop_front();
        std::lock_guard<std::mutex> taskLock(task->mutex);
        task->finished = true;
        task->doneCondition.notify_all();
    }
    d->wakeCondition.notify_all();
}

void WorkerThread::run()
{
    while (!d->quit) {
        std::unique_lock<std::mutex> queueLock(d->mutex);
        if (d->tasks.empty()) {
            d->wakeCondition.wait(queueLock);
            continue;
        }
        const std::shared_ptr<WorkerTaskInfo> task = d->tasks.front();
        d->tasks.pop_front();
        queueLock.unlock();

        std::lock_guard<std::mutex> taskLock(task->mutex);
        if (task->function)
            task->function();
        task->finished = true;
        task->doneCondition.notify_all();
    }
}
