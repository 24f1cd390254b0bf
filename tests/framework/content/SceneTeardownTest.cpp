/*
 * Checks that loading a scene clears the live copies of the scene being left. A pooled registry
 * with one coin template is set up in the first scene, several copies are spawned, and the scene
 * is loaded again. The static live list and the query bucket must be empty right after the load,
 * and the objects themselves are checked one step later.
 */
#include "framework/content/ContentPoolable.h"

#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

using Mirel_Game::Item;
using Talven::GameCore::ContentPoolable;
using Talven::GameCore::ILiveContent;

namespace {

engine::TemplateRegistration coin("TeardownTest.Coin", [](engine::GameObject& root) {
    auto* item = root.AddComponent<Item>();
    item->id = ItemID::coin_follow_1;
    item->isQuery = true;
    item->queryIndexs = {QueryID::Player};
});

void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
        engine::Runtime::Step(1.0 / 60);
}

void AddRegistry() {
    engine::BuildScope scope;
    auto* registry = engine::GameObject::Create("Content")->AddComponent<ContentPoolable>();
    registry->cItems.emplace_back(&engine::Templates::Get("TeardownTest.Coin"));
}

} // namespace

TEST(SceneTeardown, LeavingTheGameSceneKillsEveryLiveCopy) {
    engine::SceneManager::LoadScene("GameScene");
    AddRegistry();
    Step();
    // Held as Refs because the load may destroy the objects, and a raw pointer couldn't show that.
    std::vector<engine::Ref<engine::GameObject>> spawned;
    for (int i = 0; i < 3; ++i)
        spawned.emplace_back(&ContentPoolable::Emit(ItemID::coin_follow_1)->gameObject());
    // A fourth copy is killed beforehand, so the scene is left with three live copies and one
    // already despawned.
    ContentPoolable::Emit(ItemID::coin_follow_1)->Kill();
    Step();
    ASSERT_EQ(ILiveContent::all.size(), 3u);
    ASSERT_EQ(ILiveContentPoolable::GetAll<Item>(QueryID::Player).size(), 3u);

    engine::SceneManager::LoadScene("GameScene");
    EXPECT_TRUE(ILiveContent::all.empty());
    EXPECT_TRUE(ILiveContentPoolable::queryContent[static_cast<size_t>(QueryID::Player)].empty());
    Step();
    // Accepts either outcome for an object: destroyed, or kept but inactive.
    for (const auto& go : spawned)
        EXPECT_TRUE(!go || !go->activeInHierarchy());
}
