#pragma once
// Orders points by their rounded coordinates on the sweep's grid: y, then x, then index.
#include <cstdint>
#include <vector>

namespace GridOrder {

struct GridKey
{
    double y;
    double x;
};

// One unsigned number per key that compares as (y, x) does, equal for equal keys; false when a
// coordinate is not a whole number of grid steps within 31 bits (then out is undefined).
bool integerKeys(const std::vector<GridKey>& keys, std::vector<uint64_t>& out);

// The indices of the keys sorted by key, equal keys by index.
std::vector<int> byKey(const std::vector<uint64_t>& keys);

// The sort's working room, for a caller that sorts again and again to keep.
struct SortRoom
{
    struct Entry
    {
        uint64_t key;
        int index;
    };
    std::vector<Entry> entries;
    std::vector<Entry> other;
};

// As byKey, into `order`, in the room given.
void byKey(const std::vector<uint64_t>& keys, std::vector<int>& order, SortRoom& room);

} // namespace GridOrder
