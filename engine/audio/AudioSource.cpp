/*
 * Turns a component's volume, mute, pitch and loop settings into AudioSystem voices, which it
 * holds by number alone. One number stands for the source's own clip, with 0 for none, and a list
 * holds the one-shots with their scales. A voice can end without the source being told, so a held
 * number may be stale and is checked with IsSounding before it counts as playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (voice_)
        AudioSystem::SetVolume(voice_, Loudness(1.f));
    // Each one-shot keeps its scale so its loudness can be worked out anew: volume 0.5 and scale
    // 0.4 give 0.2, and muting gives 0 without losing either number.
    for (const auto& s : oneShots_)
        AudioSystem::SetVolume(s.voice, Loudness(s.scale));
}

void AudioSource::Prune() {
    std::erase_if(oneShots_, [](const OneShot& s) { return !AudioSystem::IsSounding(s.voice); });
}

void AudioSource::Play() {
    if (voice_)
        AudioSystem::Stop(voice_);
    // Cleared before the checks, so a Play that cannot start still ends the old sound and leaves
    // no number behind.
    voice_ = 0;
    if (!clip_ || !gameObject().activeInHierarchy())
        return;
    voice_ = AudioSystem::Start(clip_, {Loudness(1.f), pitch_, loop_, false, name()});
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !gameObject().activeInHierarchy())
        return;
    Prune();
    int voice = AudioSystem::Start(clip, {Loudness(volumeScale), pitch_, false, true, name()});
    // A clip of no length has already ended when Start returns, so its number is not kept.
    if (AudioSystem::IsSounding(voice))
        oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    if (voice_)
        AudioSystem::Stop(voice_);
    voice_ = 0;
    for (const auto& s : oneShots_)
        AudioSystem::Stop(s.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (voice_ && AudioSystem::IsSounding(voice_))
        return true;
    std::erase_if(oneShots_, [](const OneShot& s) { return !AudioSystem::IsSounding(s.voice); });
    return !oneShots_.empty();
}

float AudioSource::time() const {
    return voice_ ? AudioSystem::Position(voice_) : 0.f;
}

void AudioSource::Awake() {
    if (playOnAwake_ && clip_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

std::string AudioSource::DumpInfo() const {
    std::string info = "audio " + (clip_ ? clip_->name() : std::string("(none)"));
    if (isPlaying())
        info += " playing";
    if (mute_)
        info += " muted";
    return info;
}

} // namespace engine
