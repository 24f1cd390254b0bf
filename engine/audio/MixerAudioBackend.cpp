#include "engine/audio/MixerAudioBackend.h"

#include "engine/core/Debug.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kChannels = 64;
// The game's clips are 22050 Hz. A mixer at that rate loads them as they are; at 44100 Hz each clip
// was resampled on its first play, some 35 ms for a music loop at a battle's start. 512 frames keep
// the 23 ms latency that 1024 had at 44100 Hz.
constexpr int kRate = 22050;
constexpr int kBufferFrames = 512;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: no audio device (") + SDL_GetError() + "); sounds are silent");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        Debug::LogWarning(std::string("Audio: cannot open the mixer (") + Mix_GetError() +
                          "); sounds are silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [_, chunk] : chunks_)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkOf(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.name()); it != chunks_.end())
        return it->second;
    Mix_Chunk* chunk = nullptr;
    if (clip.file()) {
        chunk = Mix_LoadWAV(clip.file()->string().c_str());
        if (!chunk)
            Debug::LogWarning("Audio: cannot decode " + clip.file()->string() + " (" + Mix_GetError() + ")");
    }
    chunks_.emplace(clip.name(), chunk);
    return chunk;
}

void MixerAudioBackend::Play(int voice, const AudioClip& clip, const VoiceParams& params) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk)
        return;
    int channel = Mix_PlayChannel(-1, chunk, params.loop ? -1 : 0);
    if (channel < 0)
        return; // every channel busy: this sound is dropped
    Mix_Volume(channel, MixVolume(params.volume));
    // Voices that had this channel before have ended.
    std::erase_if(voices_, [channel](const auto& v) { return v.second.channel == channel; });
    voices_[voice] = {channel, chunk};
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice);
        it != voices_.end() && Mix_GetChunk(it->second.channel) == it->second.chunk)
        Mix_Volume(it->second.channel, MixVolume(volume));
}

void MixerAudioBackend::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end())
        return;
    // The channel may already serve a later sound once this one ended.
    if (Mix_Playing(it->second.channel) && Mix_GetChunk(it->second.channel) == it->second.chunk)
        Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

void MixerAudioBackend::Finished(int voice) {
    voices_.erase(voice);
}

} // namespace engine
