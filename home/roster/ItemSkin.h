#pragma once

#include "framework/content/Item.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
struct Sprite;
} // namespace engine
struct UserBot;

// One hero cell of the garage's roster (content "itemSkin"). The heroes popup spawns cells with no
// hero; such a cell shows its frame and ignores taps and picks.
class ItemSkin final : public Mirel_Game::Item {
public:
    static constexpr int kStars = 5;

    engine::Ref<engine::Image> BG;
    // [0] normal, [1] unused, [2] equipped.
    std::vector<const engine::Sprite*> bgs;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> block;
    std::shared_ptr<UserBot> bot;
    engine::Ref<engine::Image> imageSelect;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::Button> button;

    void OnEnable() override;
    void OnDisable() override;

    void SetUp(std::shared_ptr<UserBot> hero);
    void SetStar();
    void Select();
    void OnOtherSkinSlect(UserBot* hero);

private:
    void SetBG(int index);
};
