#pragma once
// Runs a record-store algorithm, written as if every exchange answered at once, without waiting
// for the engraver. The algorithm runs against the replies gathered so far; the first command it
// asks that has no reply yet goes to the engraver, and once that reply is in, the algorithm runs
// again from the start. So the engraver sees the same commands in the same order as a waiting run
// would send, and the algorithm's last run, the one that found every reply, gives the result.
// An unanswered command reads as silence (an empty reply), which fails a read and a write: the
// algorithm must stop at its first failed exchange and change nothing before it has them all.
#include "camera/DeviceRecordStore.h"

#include <QString>
#include <functional>

class RecordReplay
{
public:
    using Reply = std::function<void(const QString& reply)>;
    // Sends a command and calls back once with its reply (empty when nothing answered).
    using Link = std::function<void(const QString& command, Reply done)>;
    using Algorithm = std::function<int(DeviceRecordStore& store)>;

    // done gets the result of the algorithm's last run, through the link's callbacks.
    static void run(Link link, Algorithm algorithm, std::function<void(int result)> done);
};
