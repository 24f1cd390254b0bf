#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {

// Plays clips on its object. Play restarts the source's own clip from the beginning; PlayOneShot
// layers a clip over whatever plays. Deactivating or destroying the object stops its sounds.
class AudioSource final : public Behaviour {
public:
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    void Play();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);
    void Stop();
    // True while its clip or one of its one-shots sounds.
    bool isPlaying() const;
    // Seconds into its own clip.
    float time() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string DumpInfo() const override;

private:
    struct OneShot {
        int voice;
        float scale;
    };
    float Loudness(float scale) const { return mute_ ? 0.f : volume_ * scale; }
    void ApplyVolume();
    void Prune();

    AudioClipPtr clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    int voice_ = 0;
    mutable std::vector<OneShot> oneShots_;
};

} // namespace engine
