/*
 * Counts the processors this process may run on; a count of 0, meaning unknown, gives false.
 */
#include "app/shell/SecondProcessor.h"

#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

bool secondProcessorFree()
{
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        return CPU_COUNT(&allowed) > 1;
#endif
    return std::thread::hardware_concurrency() > 1;
}
