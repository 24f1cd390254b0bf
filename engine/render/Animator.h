#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AnimationClipInfo {
    std::string name;
    float length = 0.f;
};

struct AnimatorStateInfo {
    std::string name;
    float length = 0.f;
    // Whole plays done plus the share of the current one.
    float normalizedTime = 0.f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

// Named states with lengths, played by name. A state may scale its object from one value to
// another over its length (the open and close of popups) or fade the object's canvas group.
class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    struct State {
        std::string name;
        float length = 0.f;
        bool loop = false;
        std::optional<Vector3> scaleFrom, scaleTo;
        std::optional<float> alphaFrom, alphaTo;
    };

    void AddState(State state);
    bool HasState(std::string_view name) const;
    // Starts the state from the beginning (or a share of it); unknown names log a warning.
    void Play(std::string_view name, int layer = 0, float normalizedTime = 0.f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The clip the layer plays: empty before anything has played.
    std::vector<AnimationClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    const std::string& currentState() const { return current_; }

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    UpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode m) { updateMode_ = m; }

    // Parameters the animation set-up reads.
    void SetBool(std::string_view name, bool v) { bools_[std::string(name)] = v; }
    bool GetBool(std::string_view name) const;

    void Update() override;
    std::string DumpInfo() const override;

private:
    const State* Find(std::string_view name) const;
    void Apply();

    std::vector<State> states_;
    std::string current_;
    float time_ = 0.f;
    float speed_ = 1.f;
    UpdateMode updateMode_ = UpdateMode::Normal;
    std::map<std::string, bool, std::less<>> bools_;
};

} // namespace engine
