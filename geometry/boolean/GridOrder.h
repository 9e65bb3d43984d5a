#pragma once
// Orders points by their rounded coordinates on the sweep's grid: y, then x, then index.
#include <vector>

namespace GridOrder {

struct GridKey
{
    double y;
    double x;
};

// Fills order with the indices of keys sorted by (y, x, index) and returns true, or returns false
// when a coordinate is not a whole number of grid steps within 31 bits (then order is undefined).
bool byRoundedPosition(const std::vector<GridKey>& keys, std::vector<int>& order);

} // namespace GridOrder
