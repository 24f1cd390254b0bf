#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// Plays WAV and Ogg clips through SDL2_mixer in a window run. Clips without a file stay silent.
// SDL_mixer has no per-channel pitch, so pitch is not heard.
class MixerAudioBackend final : public AudioBackend {
public:
    // Null (logged) when the audio device cannot be opened.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    void Play(int voice, const AudioClip& clip, const VoiceParams& params) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    void Finished(int voice) override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* ChunkOf(const AudioClip& clip);

    struct Channel {
        int channel;
        Mix_Chunk* chunk;
    };
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, Channel> voices_;
};

} // namespace engine
