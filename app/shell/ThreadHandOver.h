#pragma once
// Hand-overs between threads that Qt 5 makes through its own locks (thread pool queue, queued and
// blocking calls, future waits, a contended QMutex): its QMutex is a futex ThreadSanitizer does
// not see, so in a ThreadSanitizer build each hand-over is marked by hand; in any other build the
// marks are empty.
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <utility>

#if defined(__SANITIZE_THREAD__)
#define VG_TSAN_ENABLED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VG_TSAN_ENABLED 1
#endif
#endif

#if defined(VG_TSAN_ENABLED)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
// What this thread did before is seen by a thread that later acquires the same address.
#define VG_TSAN_RELEASE(address) __tsan_release(const_cast<void*>(static_cast<const void*>(address)))
#define VG_TSAN_ACQUIRE(address) __tsan_acquire(const_cast<void*>(static_cast<const void*>(address)))
#else
#define VG_TSAN_RELEASE(address) static_cast<void>(address)
#define VG_TSAN_ACQUIRE(address) static_cast<void>(address)
#endif

namespace vg {

// A function object handed to another thread through Qt: whatever built it is seen where it runs,
// and whatever it did is seen where it is destroyed, on whichever thread drops Qt's last hold.
template<typename Function>
class HandedOver
{
public:
    explicit HandedOver(Function function) : m_function(std::move(function)) { VG_TSAN_RELEASE(this); }
    HandedOver(const HandedOver& other) : m_function(other.m_function) { VG_TSAN_RELEASE(this); }
    HandedOver(HandedOver&& other) noexcept : m_function(std::move(other.m_function)) { VG_TSAN_RELEASE(this); }
    HandedOver& operator=(const HandedOver&) = delete;
    HandedOver& operator=(HandedOver&&) = delete;
    ~HandedOver() { VG_TSAN_ACQUIRE(this); }

    template<typename... Arguments>
    decltype(auto) operator()(Arguments&&... arguments)
    {
        VG_TSAN_ACQUIRE(this);
        const Finished finished{this};
        return m_function(std::forward<Arguments>(arguments)...);
    }

private:
    struct Finished
    {
        const HandedOver* self;
        ~Finished() { VG_TSAN_RELEASE(self); }
    };

    Function m_function;
};

template<typename Function>
HandedOver<Function> handedOver(Function function)
{
    return HandedOver<Function>(std::move(function));
}

// QThread::wait() returns through a wait condition inside Qt: marked once on a new thread, what the
// thread did up to its finished() is seen after VG_TSAN_ACQUIRE(thread) behind its wait().
inline void markEndOf(QThread* thread)
{
#if defined(VG_TSAN_ENABLED)
    // Connected without a context, so the thread itself runs it as it finishes.
    QObject::connect(thread, &QThread::finished, [thread] { VG_TSAN_RELEASE(thread); });
#else
    static_cast<void>(thread);
#endif
}

// A QMutexLocker whose hand-over ThreadSanitizer sees when two threads meet at the lock (QMutex
// then waits on a futex inside Qt).
class VisibleMutexLocker
{
public:
    explicit VisibleMutexLocker(QMutex* mutex) : m_locker(mutex), m_mutex(mutex) { VG_TSAN_ACQUIRE(m_mutex); }
    ~VisibleMutexLocker()
    {
        if (m_locked)
            VG_TSAN_RELEASE(m_mutex);
    }
    VisibleMutexLocker(const VisibleMutexLocker&) = delete;
    VisibleMutexLocker& operator=(const VisibleMutexLocker&) = delete;

    void unlock()
    {
        VG_TSAN_RELEASE(m_mutex);
        m_locked = false;
        m_locker.unlock();
    }
    void relock()
    {
        m_locker.relock();
        m_locked = true;
        VG_TSAN_ACQUIRE(m_mutex);
    }

private:
    QMutexLocker m_locker;
    QMutex* m_mutex;
    bool m_locked = true;
};

} // namespace vg
