#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the world figure (on a Behaviour) and its UI variant (on a Graphic) share: skeleton data,
// the posed skeleton and its animation state, advanced once a frame in Update on scaled time (or
// unscaled) times timeScale. Animation events reach their listeners during that update, after the
// new pose is applied.
template <class Base> class SkeletonFigure : public Base {
public:
    ~SkeletonFigure() override;

    // Builds the skeleton and the animation state from the data (dropping any previous ones), in
    // its set-up pose, wearing initialSkinName when set, playing startingAnimation when set.
    void SetSkeletonData(std::shared_ptr<const skeletal::SkeletonData> data);
    // The same by name (data/Skeleton/<name>.json); false, with an error line, when it cannot load.
    bool SetSkeletonData(std::string_view name);
    const std::shared_ptr<const skeletal::SkeletonData>& skeletonData() const { return data_; }
    // Rebuilds from the current data; with overwrite false, does nothing once built.
    void Initialize(bool overwrite);
    bool valid() const { return skeleton_ != nullptr; }

    // Valid once data is set; throws otherwise.
    skeletal::Skeleton& skeleton() const;
    skeletal::AnimationState& animationState() const;

    float timeScale = 1.f;
    bool unscaledTime = false;
    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = false;

    // A bone's position in world space (x and y from the skeleton, z of this object).
    std::optional<Vector3> BoneWorldPosition(std::string_view bone) const;
    // The world angle about z, in degrees, that a bone's x axis points along.
    std::optional<float> BoneWorldRotation(std::string_view bone) const;

    // Binds the aim constraint of that name to an object of the scene: from then on, each update
    // turns the constraint's bone toward the object's position; null unbinds it. The binding is
    // kept by name across new skeleton data. False (with a warning) for a constraint the data
    // lacks. A target that is destroyed leaves the bone to the animation.
    bool SetAimTarget(std::string_view constraint, GameObject* target);

    void Update() override;
    std::string DumpInfo() const override;

private:
    struct AimBinding {
        std::string constraint;
        Ref<GameObject> target;
    };
    void UpdateAimTargets();

    std::vector<AimBinding> aimBindings_;
    std::shared_ptr<const skeletal::SkeletonData> data_;
    std::unique_ptr<skeletal::Skeleton> skeleton_;
    std::unique_ptr<skeletal::AnimationState> state_;
    bool inUpdate_ = false;
};

extern template class SkeletonFigure<Behaviour>;
extern template class SkeletonFigure<Graphic>;

} // namespace engine
