#pragma once

#include "engine/core/Ref.h"
#include "framework/BaseScene.h"

// The controller of "GameScene", where the home face and every battle live.
class GameScene final : public Vardo::Core::BaseScene {
public:
    // The registered controller when it is a GameScene, else null.
    static GameScene* main();

    void Init() override {}

private:
    static inline engine::Ref<GameScene> _main;
};
