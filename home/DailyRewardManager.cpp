#include "home/DailyRewardManager.h"

void DailyRewardManager::Init() {}
