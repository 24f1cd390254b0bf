#pragma once

#include "engine/audio/AudioClip.h"

#include <string>

namespace engine {

// What one playing sound asks of the device.
struct VoiceParams {
    float volume = 1.f; // 0..1, already 0 when the source is muted
    float pitch = 1.f;
    bool loop = false;
    bool oneShot = false;
    std::string source; // the playing object's name, for logs and recordings
};

// The device side of audio. Voices are numbered by the audio system; the backend plays, adjusts
// and stops them. A backend never fails a call: what it cannot play stays silent.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(int voice, const AudioClip& clip, const VoiceParams& params) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
    // The voice reached its end by itself.
    virtual void Finished(int voice) { Stop(voice); }
};

} // namespace engine
