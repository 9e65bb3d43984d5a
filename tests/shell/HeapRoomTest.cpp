#include "shell/HeapRoom.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

qint64 anonHugePagesKb()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("AnonHugePages:"))
            return line.mid(14).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Whether the system gives a huge page to a fresh advised mapping now.
bool systemGivesHugePages()
{
    constexpr size_t kHuge = size_t(2) << 20;
    void* map = mmap(nullptr, 2 * kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED)
        return false;
    auto* aligned = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(map) + kHuge - 1) & ~(kHuge - 1));
    const qint64 before = anonHugePagesKb();
    bool given = false;
    if (madvise(aligned, kHuge, MADV_HUGEPAGE) == 0) {
        aligned[0] = 1;
        given = anonHugePagesKb() > before;
    }
    munmap(map, 2 * kHuge);
    return given;
}

} // namespace

// The blocks of a burst come from the room, in huge pages: far fewer first touches than one a
// 4 KiB page, which is what a room handed back, or advised after the allocator touched it, gives.
TEST(HeapRoom, ABurstOfSmallBlocksFaultsOncePerHugePage)
{
    constexpr size_t kBurst = size_t(48) << 20;
    constexpr size_t kBlock = 200;
    std::vector<char*> blocks;
    blocks.reserve(kBurst / kBlock);
    long faults = 0;
    {
        const vg::HeapRoom room(size_t(64) << 20);
        if (room.advisedBytes() < kBurst || !systemGivesHugePages())
            GTEST_SKIP() << "transparent huge pages are not given on advice here, or too few are free";
        const long before = minorFaults();
        for (size_t i = 0; i < kBurst / kBlock; ++i) {
            auto* block = static_cast<char*>(std::malloc(kBlock));
            block[0] = 1;
            block[kBlock - 1] = 1;
            blocks.push_back(block);
        }
        faults = minorFaults() - before;
    }
    for (char* block : blocks)
        std::free(block);
    EXPECT_LT(faults, long(kBurst / 4096 / 4)) << "the burst's blocks did not come from the room's huge pages";
}
