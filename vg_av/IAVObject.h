#pragma once
// Every media object carries a process-unique id and stands in one process-wide registry under
// it, so that sources reach their sinks by id and never call into a destroyed one.
#include <QList>

#include <mutex>

class IAVObject
{
public:
    IAVObject();
    IAVObject(const IAVObject&) = delete;
    IAVObject& operator=(const IAVObject&) = delete;
    virtual ~IAVObject();

    int id() const { return m_id; }

    // The registry entry for the id, or null; the caller holds registryMutex().
    static IAVObject* objectById(int id);
    static std::mutex& registryMutex();

    // Calls visit on each object of ids that is still registered, in order, without holding the
    // registry lock during the call; an object being unregistered waits until its call returns.
    template <typename Visit>
    static void visit(const QList<int>& ids, Visit visit);

protected:
    // Leaves the registry and waits for calls in progress; derived objects call it before they
    // free state their calls use (the base destructor calls it again, harmlessly).
    void unregisterObject();

private:
    static void acquire(IAVObject* object);
    static void release(IAVObject* object);

    int m_id = -1;
    int m_inUse = 0; // guarded by the registry lock
};

template <typename Visit>
void IAVObject::visit(const QList<int>& ids, Visit visit)
{
    std::unique_lock<std::mutex> lock(registryMutex());
    for (const int id : ids) {
        IAVObject* object = objectById(id);
        if (!object)
            continue;
        acquire(object);
        lock.unlock();
        visit(object);
        lock.lock();
        release(object);
    }
}
