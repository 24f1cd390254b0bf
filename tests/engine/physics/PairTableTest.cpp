/*
 * Runs the same random operations on the pair table and on a standard map, then compares every
 * possible key. The fixed seed makes a failure repeatable.
 */
#include "engine/physics/PairTable.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

using engine::PairTable;

// Random adds, updates and erases against a standard map, through several growths.
TEST(PairTable, AgreesWithAPlainMapThroughChurn) {
    std::mt19937_64 rng(5);
    PairTable table;
    std::unordered_map<uint64_t, uint32_t> model;
    for (int round = 0; round < 200000; ++round) {
        // Few distinct keys, so probe chains collide and erases shift often.
        uint64_t key = 1 + rng() % 3000;
        switch (rng() % 3) {
        case 0: {
            bool added = false;
            // The round number serves as the value, so a stale or misplaced entry shows up. For a
            // key already present the stored value must come back, not the one offered.
            uint32_t value = table.FindOrAdd(key, static_cast<uint32_t>(round), added);
            auto [it, inserted] = model.try_emplace(key, static_cast<uint32_t>(round));
            ASSERT_EQ(added, inserted) << round;
            ASSERT_EQ(value, it->second) << round;
            break;
        }
        case 1:
            table.Set(key, static_cast<uint32_t>(round));
            model[key] = static_cast<uint32_t>(round);
            break;
        default:
            table.Erase(key);
            model.erase(key);
            break;
        }
    }
    for (uint64_t key = 1; key <= 3000; ++key) {
        bool added = false;
        // The filler can't equal a stored round, which stays below 200000. Adding missing keys
        // here is harmless, as each key is asked for once.
        uint32_t value = table.FindOrAdd(key, 0xffffffffu, added);
        auto it = model.find(key);
        ASSERT_EQ(added, it == model.end()) << key;
        if (it != model.end()) {
            EXPECT_EQ(value, it->second) << key;
        }
    }
}
