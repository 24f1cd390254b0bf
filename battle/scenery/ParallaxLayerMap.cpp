/*
 * Swaps the renderer's sprite on each map setup event heard while enabled.
 */
#include "battle/scenery/ParallaxLayerMap.h"

#include "battle/GameManager.h"

#include "framework/GameEvent.h"

#include "engine/render/SpriteLibrary.h"

void ParallaxLayerMap::OnEnable() {
    // Removing first keeps one subscription even if this runs twice in a row.
    GameEvent::OnSetupMap.RemoveListener(this, &ParallaxLayerMap::OnSetupMap);
    GameEvent::OnSetupMap.AddListener(this, &ParallaxLayerMap::OnSetupMap);
}

void ParallaxLayerMap::OnDisable() {
    GameEvent::OnSetupMap.RemoveListener(this, &ParallaxLayerMap::OnSetupMap);
}

void ParallaxLayerMap::OnSetupMap() {
    GameManager* director = GameManager::Instance();
    engine::SpriteRenderer* r = render.get();
    if (!director || !r || sprites.empty())
        return;
    const auto theme = static_cast<std::size_t>(director->mapNumber);
    // The index is clamped: with two sprites, map number 5 shows the last one.
    r->SetSprite(engine::SpriteLibrary::Get(sprites[std::min(theme, sprites.size() - 1)]));
}
