/*
 * Forwards calls to the sleep module through its function table. The table is looked up once and
 * the result kept, even a null one. Only inhibit creates an inhibition, and only with a table at
 * hand, so a non-null m_inhibition tells the other methods that the table is there.
 */
#include "app/shell/SleepInhibitor.h"

#include "app/shell/SleepInhibitorTable.h"
#include "source/tools/ModuleEntry.h"

#include <utility>

namespace {

const SleepInhibitorTable* sleepModule()
{
    // Never unloaded: an answer still due after an inhibitor is gone runs the module's code.
    static const SleepInhibitorTable* const loaded = codecs::moduleTable<SleepInhibitorTable>(
        SCORVANE_SLEEP_MODULE, SCORVANE_SLEEP_MODULE_NAME, sleepInhibitorTableSymbol, sleepInhibitorTableVersion,
        "keeping the computer awake while an engraver works");
    return loaded;
}

} // namespace

SleepInhibitor::SleepInhibitor(QString reason, QString busAddress)
    : m_reason(std::move(reason)), m_busAddress(std::move(busAddress))
{
}

SleepInhibitor::~SleepInhibitor()
{
    // Without an inhibition there is nothing to end, and the module is not loaded just for that.
    if (m_inhibition)
        sleepModule()->destroy(m_inhibition);
}

void SleepInhibitor::inhibit()
{
    const SleepInhibitorTable* calls = sleepModule();
    if (!calls)
        return;
    if (!m_inhibition)
        m_inhibition = calls->create(m_reason, m_busAddress);
    calls->inhibit(m_inhibition);
}

void SleepInhibitor::release()
{
    if (m_inhibition)
        sleepModule()->release(m_inhibition);
}

bool SleepInhibitor::isInhibited() const
{
    return m_inhibition && sleepModule()->isInhibited(m_inhibition);
}
