/*
 * Drives the figure's animation state from the clip table that CharacterSkin holds. Init must run
 * first: it finds the state and skeleton and adds the event listener. PlayAnim by id draws a
 * variant and hands it to the overload that sets the clip, the speed and the effects, which run as
 * separate coroutines. The variant pointers handed out point into the skin's table, so they last
 * only until that table is rebuilt.
 */
#include "battle/characters/CharacterAnim.h"

#include "battle/characters/CharacterSkin.h"
#include "battle/characters/FxItem.h"

#include "framework/content/Content.h"
#include "framework/utils/CollectionUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace {

// Far beyond any clip: the entry never leaves its track by itself.
constexpr float kTrackEnd = 2147483648.f;

} // namespace

// Drops the old listener before binding anew, so a repeated call leaves one forwarder and not two.
// It is removed only if the figure still has the same animation state; a replaced state may be
// gone, so its pointer is compared and not followed. Without a valid figure, the state and
// skeleton stay null.
void CharacterAnim::Init() {
    if (skin)
        anim = skin->anim;
    engine::SkeletonAnimation* figure = anim.get();
    if (subscribed_ && figure && figure->valid() && &figure->animationState() == subscribed_)
        subscribed_->event.RemoveListener(forwarder_);
    subscribed_ = nullptr;
    animState = nullptr;
    skeleton = nullptr;
    curAnimID = AnimID::None;
    playing_ = nullptr;
    if (!figure || !figure->valid())
        return;
    animState = &figure->animationState();
    skeleton = &figure->skeleton();
    forwarder_ =
        animState->event.AddListener([this](engine::skeletal::TrackEntry&,
                                            const engine::skeletal::AnimationEvent& e) { Forward(e.name); });
    subscribed_ = animState;
}

void CharacterAnim::OnDestroy() {
    engine::SkeletonAnimation* figure = anim.get();
    if (subscribed_ && figure && figure->valid() && &figure->animationState() == subscribed_)
        subscribed_->event.RemoveListener(forwarder_);
    subscribed_ = nullptr;
}

// Writes the speed into all variants of the id, which live in the skin's table, so the values stay
// changed after the call.
AnimInfo* CharacterAnim::GetAnimInfo(AnimID id, float timeScale) {
    CharacterSkin* s = skin.get();
    AnimInfo* info = s ? s->GetAnimInfo(id) : nullptr;
    if (info)
        for (AnimData& d : info->animDatas)
            d.timeScale(timeScale);
    return info;
}

AnimData* CharacterAnim::GetAnimData(AnimID id, float timeScale) {
    AnimInfo* info = GetAnimInfo(id, timeScale);
    if (!info || info->animDatas.empty())
        return nullptr;
    // The size is passed as the upper bound, so the draw has to exclude it: three variants need an
    // index from 0 to 2.
    return &info->animDatas[static_cast<size_t>(
        CollectionUtil::RandomInt(0, static_cast<int>(info->animDatas.size())))];
}

AnimData* CharacterAnim::PlayAnim(AnimID id, bool loop, float timeScale, bool playEffect) {
    // Speed 1 goes to all variants first; the overload then gives the drawn one the requested
    // speed.
    AnimInfo* info = GetAnimInfo(id, 1.f);
    if (!info && id != AnimID::idle)
        info = GetAnimInfo(AnimID::idle, 1.f);
    if (!info || info->animDatas.empty())
        return nullptr;
    AnimData& data = info->animDatas[static_cast<size_t>(
        CollectionUtil::RandomInt(0, static_cast<int>(info->animDatas.size())))];
    return PlayAnim(data, loop, timeScale, playEffect);
}

// The speed applies to the whole figure, and the effects are started even when no clip could be
// set.
AnimData* CharacterAnim::PlayAnim(AnimData& data, bool loop, float timeScale, bool playEffect) {
    curAnimID = data.id;
    data.timeScale(timeScale);
    TimeScale(timeScale);
    if (animState && data.anim) {
        playing_ = &data;
        if (auto entry = animState->SetAnimation(0, *data.anim, loop))
            entry->trackEnd = kTrackEnd;
    }
    for (const AnimEffect& effect : data.effects)
        PlayEffect(data.id, playEffect, effect);
    return &data;
}

// A clip of length 2 at speed 2 gives 1; a speed of zero or below gives infinity, as the clip
// never reaches its end.
float CharacterAnim::PlayingDuration(float timeScale) const {
    if (!playing_ || !playing_->anim)
        return 0.f;
    if (timeScale <= 0.f)
        return std::numeric_limits<float>::infinity();
    return playing_->anim->duration / timeScale;
}

float CharacterAnim::TimeScale() const {
    const engine::SkeletonAnimation* figure = anim.get();
    return figure ? figure->timeScale : 1.f;
}

void CharacterAnim::TimeScale(float value) {
    if (engine::SkeletonAnimation* figure = anim.get())
        figure->timeScale = value;
}

void CharacterAnim::PlayEffect(AnimID, bool playEffect, const AnimEffect& effect) {
    if (playEffect)
        StartCoroutine(EffectRoutine(effect));
}

// Takes the effect by value because the coroutine outlives the caller's loop, and a reference
// could dangle after the delay. The bone is looked up after the wait, so the effect appears where
// the bone is by then.
engine::Routine CharacterAnim::EffectRoutine(AnimEffect effect) {
    if (effect.delay > 0.f)
        co_await engine::WaitForSeconds(effect.delay);
    if (effect.fxItems.empty() || effect.bone.empty())
        co_return;
    std::optional<engine::Vector3> at = GetBonePos(effect.bone);
    if (!at)
        co_return;
    const std::string name = CollectionUtil::GetRandom(effect.fxItems);
    FxItem* fx = Talven::GameCore::Content::GetPrefab<FxItem>(name);
    if (!fx) {
        engine::Debug::LogError("No effect template " + name + " for " + gameObject().name());
        co_return;
    }
    FxItem* live = Talven::GameCore::Content::Emit(fx);
    if (!live)
        co_return;
    engine::GameObject& go = live->gameObject();
    // A reused effect may still carry the follower from its last use, which would tie it to the
    // old bone.
    if (auto* stale = go.GetComponent<engine::BoneFollower>())
        engine::DestroyImmediate(stale);
    engine::SkeletonAnimation* figure = anim.get();
    if (effect.followBone && figure) {
        go.transform().SetParent(&figure->transform());
        go.AddComponent<engine::BoneFollower>()->SetTarget(*figure, effect.bone);
    } else {
        go.transform().SetParent(nullptr);
    }
    go.transform().SetPosition(*at);
    go.transform().SetLocalScale(engine::Vector3::one());
    go.transform().SetRotation(engine::Quaternion::identity());
}

// curAnimID keeps the last id, while playing_ becomes null and PlayingDuration returns 0.
void CharacterAnim::ClearTracks() {
    if (!animState || !skeleton)
        return;
    skeleton->SetToSetupPose();
    animState->ClearTracks();
    playing_ = nullptr;
}

// One flag serves all bone names, so after the first miss later ones return nullopt without a
// line; a missing figure counts as a miss.
std::optional<engine::Vector3> CharacterAnim::GetBonePos(std::string_view boneName) {
    engine::SkeletonAnimation* figure = anim.get();
    auto pos = figure ? figure->BoneWorldPosition(boneName) : std::nullopt;
    if (!pos && !missingBoneLogged_) {
        missingBoneLogged_ = true;
        engine::Debug::LogError("Bone " + std::string(boneName) + " is not in the skeleton of " +
                                gameObject().name());
    }
    return pos;
}

void CharacterAnim::UpdateLayer(int order) {
    if (engine::SkeletonRenderer* r = render.get()) {
        r->SetSortingLayerName("Character");
        r->SetSortingOrder(order);
    }
}

std::string CharacterAnim::DumpInfo() const {
    return "anim " + ToString(curAnimID);
}
