#pragma once

#include "profile/ItemID.h"

#include "engine/math/Vector2.h"

#include <string>

class CharacterAnim;
class EnemyBase;

namespace engine {
class GameObject;
class SkeletonAnimation;
class Transform;
} // namespace engine

// The parts every boss template shares: its figure, the body the bullets meet and the bar above it.
namespace BossFigure {

struct Look {
    const char* skeleton;
    const char* skin;
    float scale;
    // The body collider and the bar, in figure units before the scale.
    engine::Vector2 body;
    float bodyY;
    float barY;
};

// The figure under `root`: its skeleton, renderer, skin table and animation player.
CharacterAnim& Figure(engine::GameObject& root, const Look& look, ItemID id,
                      engine::SkeletonAnimation*& skeleton);
// The enemy's body collider, hit anchor and health bar, and its figure wired to it.
void Body(engine::GameObject& root, EnemyBase& boss, CharacterAnim& anim, const Look& look);
// A health bar under `root` at that height, hidden.
engine::GameObject& Bar(engine::GameObject& root, float y, float width);
// A point riding on a bone of the figure.
engine::Transform& OnBone(engine::GameObject& root, engine::SkeletonAnimation& skeleton, const char* bone,
                          const std::string& name);

} // namespace BossFigure
