#pragma once
// In-place three-way quicksort over index ranges, for orders whose elements must be moved by
// an operation of their own (points carry their edges along) or whose comparison is not a
// strict weak order (directions compared within a tolerance band). Elements that compare
// equal keep no defined order.
#include <utility>

namespace BooleanSort {

// keyAt(i) copies the key of element i; before(a, b) tells whether key a sorts before key b;
// exchange(i, j) swaps elements i and j.
template <class KeyAt, class Before, class Exchange>
void quickSort(int lo, int hi, KeyAt keyAt, Before before, Exchange exchange)
{
    while (lo < hi) {
        if (hi - lo == 1) {
            if (before(keyAt(hi), keyAt(lo)))
                exchange(lo, hi);
            return;
        }
        const auto pivot = keyAt(lo + (hi - lo) / 2);
        int lt = lo;
        int i = lo;
        int gt = hi;
        while (i <= gt) {
            const auto k = keyAt(i);
            if (before(k, pivot)) {
                if (lt != i)
                    exchange(lt, i);
                ++lt;
                ++i;
            } else if (before(pivot, k)) {
                if (i != gt)
                    exchange(i, gt);
                --gt;
            } else {
                ++i;
            }
        }
        // Recurse on the smaller side so that the depth stays logarithmic.
        if (lt - lo < hi - gt) {
            quickSort(lo, lt - 1, keyAt, before, exchange);
            lo = gt + 1;
        } else {
            quickSort(gt + 1, hi, keyAt, before, exchange);
            hi = lt - 1;
        }
    }
}

} // namespace BooleanSort
