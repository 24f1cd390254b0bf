#pragma once

#include <functional>

namespace engine {

// A few threads that draw the bands of a frame beside the main thread. Started on first use, stopped at
// exit.
class BandPool final {
public:
    // Threads that can work at once, the caller included.
    static int width();
    // Runs job(0) .. job(count - 1), spread over the threads and the caller; returns when all are done.
    // Jobs must not touch what another job touches.
    static void Run(int count, const std::function<void(int)>& job);
};

} // namespace engine
