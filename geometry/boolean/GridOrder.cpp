#include "geometry/boolean/GridOrder.h"

#include "geometry/boolean/Shape.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace GridOrder {

namespace {

// A grid coordinate as an unsigned number that sorts as the coordinate does.
bool biasedSteps(double v, uint64_t& out)
{
    const double steps = v * gridStepsPerUnit;
    constexpr double limit = 2147483647.0;
    if (!(std::fabs(steps) <= limit) || steps != std::floor(steps))
        return false;
    out = static_cast<uint64_t>(static_cast<int64_t>(steps) + 2147483648LL);
    return true;
}

} // namespace

bool byRoundedPosition(const std::vector<GridKey>& keys, std::vector<int>& order)
{
    struct Entry
    {
        uint64_t key;
        int index;
    };
    const size_t n = keys.size();
    std::vector<Entry> entries(n);
    std::array<std::array<uint32_t, 256>, 8> counts{};
    for (size_t i = 0; i < n; ++i) {
        uint64_t y = 0;
        uint64_t x = 0;
        if (!biasedSteps(keys[i].y, y) || !biasedSteps(keys[i].x, x))
            return false;
        const uint64_t key = (y << 32) | x;
        entries[i] = Entry{key, static_cast<int>(i)};
        for (int digit = 0; digit < 8; ++digit)
            ++counts[static_cast<size_t>(digit)][(key >> (8 * digit)) & 0xff];
    }
    // Least significant byte first; each pass keeps the order of equal bytes, so equal keys stay
    // in index order. A byte that all keys share needs no pass.
    std::vector<Entry> other(n);
    for (int digit = 0; digit < 8; ++digit) {
        std::array<uint32_t, 256>& count = counts[static_cast<size_t>(digit)];
        if (n == 0 || count[(entries[0].key >> (8 * digit)) & 0xff] == n)
            continue;
        uint32_t start = 0;
        for (uint32_t& c : count) {
            const uint32_t here = c;
            c = start;
            start += here;
        }
        for (const Entry& e : entries)
            other[count[(e.key >> (8 * digit)) & 0xff]++] = e;
        entries.swap(other);
    }
    order.resize(n);
    for (size_t k = 0; k < n; ++k)
        order[k] = entries[k].index;
    return true;
}

} // namespace GridOrder
