/*
 * Finds shared waits by exact float length; map nodes never move, so references survive later
 * insertions.
 */
#include "framework/utils/WaitForSecondsCache.h"

const engine::WaitForSeconds& WaitForSecondsCache::Get(float seconds) {
    return waits.try_emplace(seconds, seconds).first->second;
}

engine::WaitForSecondsRealtime& WaitForSecondsCache::GetRealTime(float seconds) {
    return realtimeWaits.try_emplace(seconds, seconds).first->second;
}
