#pragma once
// Owns one QThread and one worker object moved into it. Stopping runs the worker's stop on its
// thread, releases the worker there, then ends the thread and waits for it.
#include "app/shell/ThreadHandOver.h"

#include <QMetaObject>
#include <QThread>
#include <memory>
#include <utility>

namespace vg::device {

template <typename Worker>
class ThreadHolder
{
public:
    ThreadHolder() = default;
    ThreadHolder(const ThreadHolder&) = delete;
    ThreadHolder& operator=(const ThreadHolder&) = delete;
    ~ThreadHolder() { stop(); }

    // Stops what it holds, then makes a new thread and a new worker moved into it.
    template <typename... Args>
    void create(Args&&... args)
    {
        stop();
        m_thread = std::make_unique<QThread>();
        m_worker = new Worker(std::forward<Args>(args)...);
        m_worker->moveToThread(m_thread.get());
    }

    void start()
    {
        if (m_thread && !m_thread->isRunning())
            m_thread->start(QThread::InheritPriority);
    }

    // Runs call(worker) on the worker's thread: at once when already there, else queued.
    template <typename Call>
    void invoke(Call call)
    {
        if (!m_worker)
            return;
        Worker* worker = m_worker;
        if (QThread::currentThread() == m_thread.get())
            call(worker);
        else
            QMetaObject::invokeMethod(worker, vg::handedOver([worker, call] { call(worker); }), Qt::QueuedConnection);
    }

    void stop()
    {
        if (m_worker) {
            Worker* worker = std::exchange(m_worker, nullptr);
            auto finish = [worker] {
                worker->stop();
                delete worker;
            };
            if (m_thread && m_thread->isRunning() && QThread::currentThread() != m_thread.get())
                QMetaObject::invokeMethod(worker, vg::handedOver(finish), Qt::BlockingQueuedConnection);
            else
                finish();
        }
        if (m_thread && m_thread->isRunning()) {
            m_thread->quit();
            m_thread->wait();
        }
        m_thread.reset();
    }

    Worker* worker() const { return m_worker; }
    QThread* thread() const { return m_thread.get(); }

private:
    std::unique_ptr<QThread> m_thread;
    Worker* m_worker = nullptr;
};

} // namespace vg::device
