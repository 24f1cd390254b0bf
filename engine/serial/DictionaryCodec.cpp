/*
 * Derives a dictionary's bucket count from its item count by replaying growth from the smallest
 * listed prime, each step doubling the size and rounding up through the table.
 */
#include "engine/serial/DictionaryCodec.h"

#include <array>

namespace engine::serial {
namespace {

// The platform's table of bucket counts.
constexpr std::array<size_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

size_t PrimeAtLeast(size_t n) {
    for (size_t p : kPrimes) {
        if (p >= n)
            return p;
    }
    // Past the table the result is still at least n, so the doubling loop below keeps growing.
    return n | 1;
}

} // namespace

size_t DictionaryHashSize(size_t count) {
    // Without this, an empty dictionary would get 3 buckets.
    if (count == 0)
        return 0;
    size_t size = kPrimes[0];
    // The result depends on the growth path, not on the nearest prime: 10 items go 3, 7, 17,
    // although 11 would hold them.
    while (size < count)
        size = PrimeAtLeast(2 * size);
    return size;
}

} // namespace engine::serial
