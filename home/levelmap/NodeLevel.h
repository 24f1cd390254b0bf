#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

// One level of a chapter on the level map: its label, its three stars and the tap that replays it.
class NodeLevel final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imageBgText;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Image> imgNode;
    std::vector<engine::Ref<engine::Image>> imagesStarNomal;
    const engine::Sprite* imgStarTrue = nullptr;
    // The unearned star the images show before a node's stars are set.
    const engine::Sprite* imgStarNomal = nullptr;
    engine::Ref<engine::Button> btnClick;
    const engine::Sprite* nodeOn = nullptr;
    const engine::Sprite* nodeOff = nullptr;
    std::int32_t level = 0;

    // The node's label for a 0-based level: each twelve levels hold ten numbered stages, a mini
    // boss sixth and a boss twelfth, and the numbers run on across chapters.
    static std::string LabelOf(std::int32_t level);

    void SetupNode(std::int32_t level);
    void RandomSetTrueStar();
    void OnClickNode();
};
