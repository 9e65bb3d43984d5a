#pragma once
// Counts the heap allocations of each thread of the benchmark process: malloc and its kin are
// replaced in this program by counting forwarders to the C library's own. A benchmark reads the
// count of a thread by its name, before and after the work it measures.
#include <cstdint>
#include <string>

namespace benchalloc {

// Allocations made so far by the thread of that name (the first one found), or by the main
// thread for an empty name; -1 when no such thread runs.
std::int64_t allocationsOf(const std::string& threadName);

} // namespace benchalloc
