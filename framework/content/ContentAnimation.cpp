/*
 * Plays an object's animation clips under the entry names of a list. PutAnimations copies the
 * filled entries into _clips and registers each clip with the animation under the clip's own name.
 * Play therefore takes an entry name, lets Find turn it into a clip, and addresses the animation
 * by the clip's name, while current_clip remembers the entry name. Completion and PlayAfter are
 * coroutines that look again each frame, and Update moves the current clip on during a pause.
 */
#include "framework/content/ContentAnimation.h"

#include "framework/content/IAnimated.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Talven::GameCore {

ContentAnimation::Clip* ContentAnimation::operator[](std::string_view name) {
    for (Clip& entry : clips)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

// The result points into _clips, so it holds only until PutAnimations rebuilds that list.
const engine::AnimationClip* ContentAnimation::Find(std::string_view name) const {
    for (const auto& [entry, clip] : _clips)
        if (entry == name)
            return &clip;
    return nullptr;
}

void ContentAnimation::Awake() {
    anim = GetComponent<engine::Animation>();
    try {
        PutAnimations();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

void ContentAnimation::PutAnimations() {
    anim = GetComponent<engine::Animation>();
    _clips.clear();
    for (const Clip& entry : clips) {
        // Entries without a clip are skipped before the test for repeats, so an empty entry may
        // share its name with a filled one.
        if (!entry.clip)
            continue;
        // The throw comes before any clip is handed to the animation, but _clips keeps the entries
        // copied so far.
        if (Find(entry.name))
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        entry.name);
        _clips.emplace_back(entry.name, *entry.clip);
    }
    if (!anim)
        return;
    for (const auto& [entry, clip] : _clips)
        anim->AddClip(clip, clip.name);
}

std::vector<std::string> ContentAnimation::GetClipNames() const {
    std::vector<std::string> names;
    for (const auto& component : gameObject().components())
        if (const auto* animated = dynamic_cast<const IAnimated*>(component.get()))
            for (std::string& name : animated->GetAnimationNames())
                names.push_back(std::move(name));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void ContentAnimation::Play(std::string_view name) {
    const engine::AnimationClip* clip = Find(name);
    if (!clip)
        return;
    current_clip = std::string(name);
    if (anim)
        anim->Play(clip->name);
}

engine::WaitWhile ContentAnimation::PlayAndWait(std::string_view name) {
    const engine::AnimationClip* clip = Find(name);
    if (!anim || !clip)
        return engine::WaitWhile([] { return false; });
    Play(name);
    // By its place in the list: a wait condition may not own the clip's name.
    size_t index = 0;
    // The search needs no bound: Find returned a pointer into this same list, and Play doesn't
    // change it.
    while (&_clips[index].second != clip)
        ++index;
    // The wait may outlast the component or a rebuild of the list, so every check tests the
    // reference, the animation and the index before it uses them.
    return engine::WaitWhile([self = engine::Ref<ContentAnimation>(this), index] {
        return self && self->anim && index < self->_clips.size() &&
               self->anim->IsPlaying(self->_clips[index].second.name);
    });
}

void ContentAnimation::Stop(std::string_view name) {
    if (const engine::AnimationClip* clip = Find(name); clip && anim)
        anim->Stop(clip->name);
    current_clip.clear();
}

void ContentAnimation::Stop() {
    if (anim)
        anim->Stop(current_clip);
    current_clip.clear();
}

void ContentAnimation::Complete(std::string_view name) {
    // The coroutine gets its own copy of the name, since it can run on after the caller's text is
    // gone.
    if (Find(name) && gameObject().activeInHierarchy())
        StartCoroutine(Completion(std::string(name)));
}

void ContentAnimation::CompleteAndPlay(std::string_view name) {
    if (Find(name) && gameObject().activeInHierarchy())
        StartCoroutine(PlayAfter(std::string(name)));
}

bool ContentAnimation::IsPlaying(std::string_view name) const {
    const engine::AnimationClip* clip = Find(name);
    return clip && anim && anim->IsPlaying(clip->name);
}

bool ContentAnimation::IsPlaying() const {
    return anim && anim->isPlaying();
}

engine::Routine ContentAnimation::Completion(std::string name) {
    // Copied out of _clips, because the list may be rebuilt while the coroutine waits between
    // frames.
    const std::string clipName = Find(name)->name;
    // The state is looked up afresh at each use, so a clip or animation that has gone ends the
    // wait instead of leaving an old pointer.
    auto state = [this, &clipName]() -> engine::AnimationClipState* {
        return anim ? (*anim)[clipName] : nullptr;
    };
    while (engine::AnimationClipState* s = state()) {
        // fmod gives the place within the cycle: for a clip of length 1, time 2.35 gives 0.35 and
        // waits on, while 3.05 gives 0.05 and leaves the loop. The negated test also leaves it for
        // a length of 0, where fmod yields NaN and any comparison is false.
        if (!(std::fmod(s->time, s->length()) > kCompleteWindow))
            break;
        co_await engine::NextFrame{};
    }
    if (engine::AnimationClipState* s = state())
        s->time = 0.f;
    // The rewind comes a frame before the stop, so the clip still has one frame at its start.
    co_await engine::NextFrame{};
    if (anim)
        anim->Stop(clipName);
    current_clip.clear();
}

engine::Routine ContentAnimation::PlayAfter(std::string name) {
    // This waits for whatever is playing, not for one clip, so a looping clip holds it back until
    // something stops it.
    while (anim && anim->isPlaying())
        co_await engine::NextFrame{};
    if (anim)
        anim->Play(name);
}

void ContentAnimation::Update() {
    // Only a full pause is made up for. At a scale such as 0.5 the animation keeps its own time,
    // and nothing is added here.
    if (!ignoreTimeScale || engine::Time::timeScale != 0.f || !IsPlaying())
        return;
    const engine::AnimationClip* clip = Find(current_clip);
    if (engine::AnimationClipState* s = clip ? (*anim)[clip->name] : nullptr)
        s->time += engine::Time::unscaledDeltaTime;
}

} // namespace Talven::GameCore
