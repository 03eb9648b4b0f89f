#include <utility>

#include "jijyu.h"

void sort_comb(std::vector<int>& idx, const std::vector<double>& key) {
    // The gap sequence decides the order of equal keys, and with it the order
    // of the division lines in the report.
    const int count = static_cast<int>(idx.size());
    int gap = count;
    bool swapped;
    do {
        gap = static_cast<int>(gap / 1.3);
        if (gap == 0) {
            gap = 1;
        } else if (gap == 9 || gap == 10) {
            gap = 11;
        }
        swapped = false;
        for (int i = 0; i + gap < count; ++i) {
            if (key[idx[i]] > key[idx[i + gap]]) {
                std::swap(idx[i], idx[i + gap]);
                swapped = true;
            }
        }
    } while (swapped || gap > 1);
}
