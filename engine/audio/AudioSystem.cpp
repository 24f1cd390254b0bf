/*
 * Holds the table of sounding voices and forwards each change to the backend. Start adds an entry,
 * Stop and the per-frame Update remove it, and being in the table is what IsSounding reports.
 * Positions are summed from frame time, not asked of the backend, so when a voice ends does not
 * depend on which backend is in use.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <cmath>
#include <map>

namespace engine {
namespace {

struct Voice {
    AudioClipPtr clip;
    float pitch;
    bool loop;
    double position = 0.0;
};

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
    std::map<int, Voice> voices;
    int nextVoice = 1;
};

State& S() {
    static State state;
    return state;
}

HookRegistration advanceAudio(FramePhase::PostLateUpdate, 0, [] { AudioSystem::Update(); });

} // namespace

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    auto& s = S();
    // The old backend must hear of its voices' end before it is replaced, as the new one knows
    // none of these numbers.
    for (auto& [id, _] : s.voices)
        s.backend->Stop(id);
    s.voices.clear();
    s.backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

bool AudioSystem::UseMixer() {
    auto mixer = MixerAudioBackend::Open();
    if (!mixer)
        return false;
    SetBackend(std::move(mixer));
    return true;
}

RecordingAudioBackend* AudioSystem::recording() {
    return dynamic_cast<RecordingAudioBackend*>(S().backend.get());
}

int AudioSystem::Start(const AudioClipPtr& clip, const VoiceParams& params) {
    if (!clip)
        return 0;
    auto& s = S();
    int id = s.nextVoice++;
    s.backend->Play(id, *clip, params);
    // The backend gets Play first even here, so the start is still seen; the returned number is
    // then already silent.
    if (clip->length() <= 0.f && !params.loop) {
        s.backend->Finished(id);
        return id;
    }
    s.voices[id] = Voice{clip, params.pitch, params.loop};
    return id;
}

void AudioSystem::SetVolume(int voice, float volume) {
    if (S().voices.contains(voice))
        S().backend->SetVolume(voice, volume);
}

void AudioSystem::Stop(int voice) {
    auto& s = S();
    if (s.voices.erase(voice) > 0)
        s.backend->Stop(voice);
}

bool AudioSystem::IsSounding(int voice) {
    return S().voices.contains(voice);
}

float AudioSystem::Position(int voice) {
    auto it = S().voices.find(voice);
    return it == S().voices.end() ? 0.f : static_cast<float>(it->second.position);
}

void AudioSystem::Update() {
    auto& s = S();
    const double dt = Time::unscaledDeltaTime;
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        Voice& v = it->second;
        const double length = v.clip->length();
        // The absolute value lets a negative pitch advance as well: 0.02 s at pitch -1.5 adds 0.03
        // s.
        v.position += dt * std::fabs(v.pitch);
        // Start keeps a clip without length just when it loops; the remainder below would be NaN
        // for it.
        if (length <= 0.0) {
            v.position = 0.0;
        } else if (v.loop) {
            // The overshoot carries into the next round: 2.2 s in a 2 s clip becomes 0.2 s.
            v.position = std::fmod(v.position, length);
        } else if (v.position >= length) {
            s.backend->Finished(it->first);
            // erase already returns the next entry, so the increment is skipped.
            it = s.voices.erase(it);
            continue;
        }
        ++it;
    }
}

void AudioSystem::Reset() {
    SetBackend(nullptr);
    S().nextVoice = 1;
}

} // namespace engine
