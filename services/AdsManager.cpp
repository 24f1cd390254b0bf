#include "services/AdsManager.h"

namespace MyGame {

void AdsManager::Init() {}

} // namespace MyGame
