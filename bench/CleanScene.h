#pragma once

#include "engine/core/SceneManager.h"

// Benchmarks share one process: each starts from, and leaves, an empty world, so one's objects
// never run in another's frames.
class CleanScene final {
public:
    CleanScene() { engine::SceneManager::UnloadAll(); }
    ~CleanScene() { engine::SceneManager::UnloadAll(); }
    CleanScene(const CleanScene&) = delete;
    CleanScene& operator=(const CleanScene&) = delete;
};
