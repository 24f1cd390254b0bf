/*
 * Starts an effect with one randomly drawn sound, or silently when it has none. OnValidate should
 * run beforehand, since it removes the empty names a draw could otherwise hit.
 */
#include "battle/characters/FxItem.h"

#include "framework/audio/AudioAssistant.h"
#include "framework/utils/CollectionUtil.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void FxItem::Initialize() {
    Mirel_Game::Item::Initialize();
    if (!clips.empty())
        AudioAssistant::PlaySound(CollectionUtil::GetRandom(clips));
}

void FxItem::OnValidate() {
    if (sortingGroup.empty())
        if (auto* r = gameObject().GetComponentInChildren<engine::Renderer>(true))
            sortingGroup = r->sortingLayerName();
    std::erase_if(clips, [](const std::string& c) { return c.empty(); });
}
