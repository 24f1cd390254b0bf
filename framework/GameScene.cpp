#include "framework/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

GameScene* GameScene::main() {
    if (!_main)
        _main = dynamic_cast<GameScene*>(Vardo::Core::BaseScene::Instance());
    return _main.get();
}

namespace {

engine::SceneRegistration scene("GameScene", [](engine::Scene& s) {
    engine::GameObject* root = engine::GameObject::Create("GameScene");
    root->AddComponent<GameScene>()->sceneName = SceneName::GameScene;
    s.SetController(root);
});

} // namespace
