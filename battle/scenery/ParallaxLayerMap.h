#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

// A background layer with one look per map theme, chosen when the director sets up the map.
class ParallaxLayerMap final : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> render;
    // Sprite paths, one per theme.
    std::vector<std::string> sprites;

    void OnEnable() override;
    void OnDisable() override;
    void OnSetupMap();
};
