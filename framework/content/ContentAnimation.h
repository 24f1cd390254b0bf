#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Animation.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Talven::GameCore {

// Plays named clips on the clip-based animation of its own object: the names of its list map to
// clips, a looping clip may finish its cycle before it stops, and a clip may run on while the game
// is paused.
class ContentAnimation : public engine::Behaviour {
public:
    struct Clip {
        explicit Clip(std::string name_) : name(std::move(name_)) {}
        std::string name;
        std::optional<engine::AnimationClip> clip;
        bool operator==(const Clip& other) const { return name == other.name; }
    };

    std::vector<Clip> clips;
    // Keeps the current clip running while the time scale is 0.
    bool ignoreTimeScale = false;
    // The entry played last; cleared by the stops.
    std::string current_clip;
    engine::Ref<engine::Animation> anim;

    // The first entry of that name, or null.
    Clip* operator[](std::string_view name);
    // Registers the listed clips with the animation again. Two entries of one name throw
    // std::invalid_argument.
    void PutAnimations();
    // The names every IAnimated component of the object gives, sorted, without repeats.
    std::vector<std::string> GetClipNames() const;

    void Play(std::string_view name);
    // A wait that lasts while the clip plays; over at once for an unknown name or no animation.
    engine::WaitWhile PlayAndWait(std::string_view name);
    void Stop(std::string_view name);
    // Stops the animation's state named by current_clip.
    void Stop();
    // Stops the clip once its cycle comes round to its start.
    void Complete(std::string_view name);
    // Plays the clip once nothing is playing any more.
    void CompleteAndPlay(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    void Awake() override;
    void Update() override;

private:
    // Rewinds when the cycle is within this much of its start.
    static constexpr float kCompleteWindow = 0.1f;

    const engine::AnimationClip* Find(std::string_view name) const;
    engine::Routine Completion(std::string name);
    engine::Routine PlayAfter(std::string name);

    std::vector<std::pair<std::string, engine::AnimationClip>> _clips;
};

} // namespace Talven::GameCore
