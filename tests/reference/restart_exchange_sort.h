// The plain exchange sort that restarts from the first record after every
// swap. It defines the order and the move count the merge sort must give;
// kept only to check and to measure the merge sort against (O(n^3) time).
#pragma once

#include <utility>
#include <vector>

#include "formats/standard_file.h"

inline long long restartExchangeSort(std::vector<StandardLine*>& records)
{
    long long moves = 0;
    std::size_t k = 0;
    while (k + 1 < records.size()) {
        if (records[k + 1]->start >= records[k]->start) {
            ++k;
        } else {
            std::swap(records[k], records[k + 1]);
            ++moves;
            k = 0;
        }
    }
    return moves;
}
