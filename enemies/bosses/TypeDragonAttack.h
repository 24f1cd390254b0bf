#pragma once

#include <cstdint>

// Which boss-mode attack comes next.
enum class TypeDragonAttack : std::int32_t { AttackNear = 0, AttackFar = 1 };
