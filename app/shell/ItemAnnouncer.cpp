/*
 * Passes an announced object on through one process-wide signal source.
 */
#include "app/shell/ItemAnnouncer.h"

ItemAnnouncer& ItemAnnouncer::instance()
{
    static ItemAnnouncer announcer;
    return announcer;
}

void ItemAnnouncer::announce(QObject* item)
{
    emit announced(item);
}
