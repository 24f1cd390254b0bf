#pragma once

#include "framework/content/MonoBehaviourAssistant.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The second sound player: sounds by path name on a fixed pool of 20 sources, a random clip per
// sound, one start per name per tenth of a second, and one music source that fades between
// tracks. Volumes live in the preferences "Music Volume" and "SFX Volume". The template
// "AudioAssistant" builds it over the records of "Audio/AudioAssistant".
class AudioAssistant : public Talven::GameCore::MonoBehaviourAssistant<AudioAssistant> {
public:
    struct Sound {
        std::string name;
        std::string path;
        std::string fullName;
        std::vector<engine::AudioClipPtr> clips;
        int id = 0;
    };
    struct MusicTrack {
        std::string name;
        std::string path;
        std::string fullName;
        engine::AudioClipPtr track;
        int id = 0;
        float volumMussic = 1.f;
    };

    static constexpr int soundSourceCount = 20;

    engine::Ref<engine::AudioSource> musicSource;
    std::vector<engine::Ref<engine::AudioSource>> soundSources;
    std::vector<MusicTrack> musics;
    std::vector<Sound> sounds;
    static inline std::vector<std::string> mixBuffer;
    static inline float mixBufferClearDelay = 0.1f;
    std::string currentMusic;

    // Makes the sources, starts the mix buffer, applies the stored volumes, computes full names.
    void Init();

    // A random clip of the sound on the first idle source; its length, or 0 when nothing played.
    static float PlaySound(std::string_view fullName);
    // The clip once, after `delay` scaled seconds; its length at once (0 for no clip).
    static float PlaySound(engine::AudioClipPtr clip, float delay);
    // Loops the sound on one source until the condition turns false.
    static void PlaySoundWhile(std::string_view fullName, std::function<bool()> condition);
    static void PlaySoundWhile(engine::AudioClipPtr clip, std::function<bool()> condition);
    void StopSound();
    float PlayMusic(std::string_view name);
    void StopMusic();
    void ShotDelay(std::string fullName, float delay);

    float musicVolume() const;
    void SetMusicVolume(float value);
    float soundVolume() const;
    void SetSoundVolume(float value);
    void ChangeMusicVolume(float value);
    void ChangeSoundVolume(float value);

private:
    engine::AudioSource* IdleSource() const;
    const Sound* FindSound(std::string_view fullName) const;
    void StartLoop(engine::AudioClipPtr clip, std::function<bool()> condition);
    engine::Routine MixBufferRoutine();
    engine::Routine DelayedPlay(engine::AudioClipPtr clip, float delay);
    engine::Routine LoopWhile(engine::Ref<engine::AudioSource> source, std::function<bool()> condition);
    engine::Routine ShotDelayRoutine(std::string fullName, float delay);
    engine::Routine FadeTo(engine::AudioClipPtr clip);

    engine::Coroutine mixBufferRoutine;
    engine::Coroutine fadeRoutine;
};
