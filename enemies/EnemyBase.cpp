#include "enemies/EnemyBase.h"

#include <string>

std::string EnemyBase::DumpInfo() const {
    return "enemy state " + std::to_string(static_cast<int>(enemyState));
}
