#pragma once
// A dedicated thread that runs posted functions one after another, in posting order; a caller
// may block until its function has run.
#include <QThread>
#include <functional>
#include <memory>

class WorkerThreadPrivate;

class WorkerThread : public QThread
{
    Q_OBJECT
public:
    explicit WorkerThread(QObject* parent = nullptr);
    ~WorkerThread() override;

    // Starts the thread on first use; a function posted from the worker itself runs at once.
    void post(std::function<void()> function, bool wait = false);
    // Ends the thread and returns when it has ended; ignored when called from the worker itself.
    void stop();
    // Discards every queued function and releases the callers waiting for them.
    void clearTasks();

protected:
    void run() override;

private:
    std::shared_ptr<WorkerThreadPrivate> d;
};
