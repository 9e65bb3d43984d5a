#include "geometry/boolean/GridOrder.h"

#include "geometry/boolean/Shape.h"

#include <array>
#include <cmath>

namespace GridOrder {

namespace {

// A grid coordinate as an unsigned number that sorts as the coordinate does.
bool biasedSteps(double v, uint64_t& out)
{
    const double steps = v * gridStepsPerUnit;
    constexpr double limit = 2147483647.0;
    if (!(std::fabs(steps) <= limit))
        return false;
    const auto whole = static_cast<int64_t>(steps);
    if (static_cast<double>(whole) != steps)
        return false;
    out = static_cast<uint64_t>(whole + 2147483648LL);
    return true;
}

} // namespace

bool integerKeys(const std::vector<GridKey>& keys, std::vector<uint64_t>& out)
{
    out.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        uint64_t y = 0;
        uint64_t x = 0;
        if (!biasedSteps(keys[i].y, y) || !biasedSteps(keys[i].x, x))
            return false;
        out[i] = (y << 32) | x;
    }
    return true;
}

std::vector<int> byKey(const std::vector<uint64_t>& keys)
{
    std::vector<int> order;
    SortRoom room;
    byKey(keys, order, room);
    return order;
}

void byKey(const std::vector<uint64_t>& keys, std::vector<int>& order, SortRoom& room)
{
    using Entry = SortRoom::Entry;
    const size_t n = keys.size();
    std::vector<Entry>& entries = room.entries;
    std::vector<Entry>& other = room.other;
    entries.resize(n);
    std::array<std::array<uint32_t, 256>, 8> counts{};
    for (size_t i = 0; i < n; ++i) {
        entries[i] = Entry{keys[i], static_cast<int>(i)};
        for (size_t digit = 0; digit < 8; ++digit)
            ++counts[digit][(keys[i] >> (8 * digit)) & 0xff];
    }
    // Least significant byte first; each pass keeps the order of equal bytes, so equal keys stay
    // in index order. A byte that all keys share needs no pass.
    other.resize(n);
    for (size_t digit = 0; digit < 8 && n > 0; ++digit) {
        std::array<uint32_t, 256>& count = counts[digit];
        if (count[(entries[0].key >> (8 * digit)) & 0xff] == n)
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
}

} // namespace GridOrder
