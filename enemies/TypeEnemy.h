#pragma once

// An enemy's kind; 4 and 5 are the boss kinds.
enum class TypeEnemy : int {
    Enemy_Basic = 0,
    Enemy_Tank = 1,
    Enemy_Fly = 2,
    Enemy_Motobike = 3,
    Boss_Normal = 4,
    Boss_World = 5
};

constexpr bool IsBoss(TypeEnemy t) {
    return t == TypeEnemy::Boss_Normal || t == TypeEnemy::Boss_World;
}
