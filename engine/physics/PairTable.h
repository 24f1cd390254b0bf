#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Contact index by pair key: open addressing with linear probing, for the few hundred lookups of
// every step. Key 0 marks an empty cell (pair keys are never 0: instance ids start at 1).
class PairTable final {
public:
    // The value stored under `key`, or a new entry holding `value`; `added` tells which.
    uint32_t& FindOrAdd(uint64_t key, uint32_t value, bool& added);
    void Set(uint64_t key, uint32_t value);
    void Erase(uint64_t key);

private:
    struct Cell {
        uint64_t key = 0;
        uint32_t value = 0;
    };
    size_t Home(uint64_t key) const;
    void Grow();

    std::vector<Cell> cells_ = std::vector<Cell>(64);
    size_t count_ = 0;
};

} // namespace engine
