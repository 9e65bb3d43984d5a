/*
 * Maps ids to living objects and counts the calls running in each. One lock guards the map and the
 * counts, and is free during a visited call, so a destructor can wait for that call to end.
 */
#include "vg_av/IAVObject.h"

#include <condition_variable>
#include <map>

namespace {

struct Registry
{
    std::mutex mutex;
    std::condition_variable released;
    std::map<int, IAVObject*> objects;
    int nextId = 0;
};

Registry& registry()
{
    // Built on first use, so it is there for whichever object is constructed first.
    static Registry instance;
    return instance;
}

} // namespace

IAVObject::IAVObject()
{
    std::lock_guard<std::mutex> lock(registry().mutex);
    if (m_id == -1)
        m_id = registry().nextId++;
    registry().objects[m_id] = this;
}

IAVObject::~IAVObject()
{
    unregisterObject();
}

std::mutex& IAVObject::registryMutex()
{
    return registry().mutex;
}

IAVObject* IAVObject::objectById(int id)
{
    const auto found = registry().objects.find(id);
    return found == registry().objects.end() ? nullptr : found->second;
}

void IAVObject::unregisterObject()
{
    std::unique_lock<std::mutex> lock(registry().mutex);
    // Erased before the wait, so no new visit can find the object while the running ones finish.
    // An object must not be destroyed inside its own visit, as the wait would not end.
    registry().objects.erase(m_id);
    registry().released.wait(lock, [this] { return m_inUse == 0; });
}

void IAVObject::acquire(IAVObject* object)
{
    // Called with the registry lock held, as is release.
    ++object->m_inUse;
}

void IAVObject::release(IAVObject* object)
{
    if (--object->m_inUse == 0)
        registry().released.notify_all();
}
