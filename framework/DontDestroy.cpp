/*
 * Hands its own object to the engine's keep-alive call at Start.
 */
#include "framework/DontDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void DontDestroy::Start() {
    engine::DontDestroyOnLoad(gameObject());
}
