#pragma once
// Advice for large fresh buffers of generated or parsed programs: on first write each 4 KiB page
// costs a fault, which on a virtual machine is tens of microseconds; with transparent huge pages
// the faults come one per 2 MiB. Below 8 MiB, or without the facility, nothing is done.
#include <cstddef>

void adviseHugePages(const void* data, size_t bytes);

// Makes the pages of a fresh range ready for writing in one call, instead of one fault a page as
// the writing reaches them; where the system cannot, the writing faults them in as before.
void populateForWrite(const void* data, size_t bytes);
