/*
 * Maps nonzero pair keys to 32-bit values in one flat array whose size stays a power of two.
 * Lookups start at the key's hashed home cell and walk on, wrapping around, until they meet the
 * key or an empty cell.
 */
#include "engine/physics/PairTable.h"

namespace engine {

size_t PairTable::Home(uint64_t key) const {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<size_t>(key) & (cells_.size() - 1);
}

uint32_t& PairTable::FindOrAdd(uint64_t key, uint32_t value, bool& added) {
    // Kept at most half full, so probing finds an empty cell and stops: 64 cells hold 32 entries,
    // and the next call doubles them first. Growing invalidates references returned earlier.
    if ((count_ + 1) * 2 > cells_.size())
        Grow();
    size_t mask = cells_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        Cell& cell = cells_[i];
        if (cell.key == key) {
            added = false;
            return cell.value;
        }
        if (cell.key == 0) {
            cell = {key, value};
            ++count_;
            added = true;
            return cell.value;
        }
    }
}

void PairTable::Set(uint64_t key, uint32_t value) {
    bool added = false;
    FindOrAdd(key, value, added) = value;
}

void PairTable::Erase(uint64_t key) {
    size_t mask = cells_.size() - 1;
    size_t i = Home(key);
    while (cells_[i].key != key) {
        if (cells_[i].key == 0)
            return;
        i = (i + 1) & mask;
    }
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    for (size_t j = (i + 1) & mask; cells_[j].key != 0; j = (j + 1) & mask) {
        size_t home = Home(cells_[j].key);
        // An entry may stay if its home lies cyclically after the hole i and up to j. With i = 3
        // and j = 5, home 4 stays, while home 2 moves back, or its probe would stop at the hole.
        bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
        if (!between) {
            cells_[i] = cells_[j];
            i = j;
        }
    }
    cells_[i] = Cell{};
    --count_;
}

void PairTable::Grow() {
    std::vector<Cell> old(cells_.size() * 2);
    old.swap(cells_);
    count_ = 0;
    for (const Cell& cell : old)
        if (cell.key != 0)
            Set(cell.key, cell.value);
}

} // namespace engine
