#pragma once

#include "engine/core/Routine.h"

#include <map>

// Shared wait objects for routines: one object per length, made on first request and kept for the
// run. A shared real-time wait counts once for every routine waiting on it at the same moment.
class WaitForSecondsCache final {
public:
    static inline const engine::WaitForSeconds WAIT_ONE{1.f};
    static inline const engine::WaitForSeconds WAIT_TWO{2.f};
    static inline engine::WaitForSecondsRealtime WAIT_REAL_ONE{1.f};
    static inline engine::WaitForSecondsRealtime WAIT_REAL_TWO{2.f};

    // Scaled time. The reference stays valid for the run.
    static const engine::WaitForSeconds& Get(float seconds);
    // Unscaled time. The reference stays valid for the run.
    static engine::WaitForSecondsRealtime& GetRealTime(float seconds);

private:
    static inline std::map<float, engine::WaitForSeconds> waits;
    static inline std::map<float, engine::WaitForSecondsRealtime> realtimeWaits;
};
