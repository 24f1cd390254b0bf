/*
 * Plays music and sound effects from lists read out of a JSON resource. The template fills the
 * lists, and Init then creates the audio sources, applies the stored volumes and builds the full
 * names that sound lookups compare against, so it must run before sounds are played by name.
 * Effects share a small pool of sources, while music has one source whose changes go through a
 * fade. The static play calls go through the main instance and do nothing without one.
 */
#include "framework/audio/AudioAssistant.h"

#include "framework/utils/CollectionUtil.h"
#include "framework/utils/WaitForSecondsCache.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {

constexpr const char* musicVolumeKey = "Music Volume";
constexpr const char* sfxVolumeKey = "SFX Volume";

engine::TemplateRegistration audioAssistantTemplate("AudioAssistant", [](engine::GameObject& root) {
    auto* assistant = root.AddComponent<AudioAssistant>();
    const nlohmann::json* data = engine::Resources::LoadJson("Audio/AudioAssistant");
    // Missing or malformed data leaves the component in place with empty lists, so later lookups
    // simply find nothing.
    if (!data || !data->is_object())
        return;
    if (auto list = data->find("sounds"); list != data->end() && list->is_array())
        for (const auto& entry : *list) {
            if (!entry.is_object())
                continue;
            AudioAssistant::Sound& sound = assistant->sounds.emplace_back();
            sound.name = entry.value("name", std::string());
            sound.path = entry.value("path", std::string());
            if (auto clips = entry.find("clips"); clips != entry.end() && clips->is_array())
                for (const auto& clip : *clips)
                    if (clip.is_string())
                        sound.clips.push_back(engine::AudioClip::Load(clip.get<std::string>()));
        }
    if (auto list = data->find("musics"); list != data->end() && list->is_array())
        for (const auto& entry : *list) {
            if (!entry.is_object())
                continue;
            AudioAssistant::MusicTrack& track = assistant->musics.emplace_back();
            track.name = entry.value("name", std::string());
            track.path = entry.value("path", std::string());
            track.track = engine::AudioClip::Load(entry.value("track", std::string()));
        }
});

// A path "UI" and a name "Click" give "UI/Click"; an empty path gives the bare name, without a
// leading slash.
std::string FullName(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
}

engine::AudioSource* MakeSource(engine::GameObject& parent, std::string name, bool loop) {
    auto* go = engine::GameObject::Create(std::move(name), &parent.transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    return source;
}

} // namespace

// May be called again: existing sources and a running clock are kept, while volumes and full names
// are refreshed.
void AudioAssistant::Init() {
    if (!musicSource) {
        musicSource = MakeSource(gameObject(), "MusicSource", true);
        musicSource->SetVolume(musicVolume());
    }
    if (soundSources.empty())
        for (int i = 1; i <= soundSourceCount; ++i)
            soundSources.emplace_back(MakeSource(gameObject(), "SoundSource" + std::to_string(i), false));
    // A second Init must not start a second clock: the buffer would empty twice as often.
    if (!mixBufferRoutine.IsRunning())
        mixBufferRoutine = StartCoroutine(MixBufferRoutine());
    // Writing the stored values back also applies them to the sources, which is how the newly made
    // effect sources get their volume.
    SetMusicVolume(musicVolume());
    SetSoundVolume(soundVolume());
    for (Sound& sound : sounds)
        sound.fullName = FullName(sound.path, sound.name);
    for (MusicTrack& track : musics)
        track.fullName = FullName(track.path, track.name);
}

// Empties the list of recently played names at a fixed interval in unscaled time, so it keeps
// working while the game is paused. The whole list goes at once: a name added just before a clear
// is held back only briefly, one added just after it for nearly the full delay.
engine::Routine AudioAssistant::MixBufferRoutine() {
    float t = 0.f;
    while (true) {
        if (t >= mixBufferClearDelay) {
            mixBuffer.clear();
            t = 0.f;
        }
        t += engine::Time::unscaledDeltaTime;
        co_await engine::NextFrame{};
    }
}

engine::AudioSource* AudioAssistant::IdleSource() const {
    for (const auto& source : soundSources)
        if (source && !source->isPlaying())
            return source.get();
    // With every source busy the first one is shared; null comes back when the pool has not been
    // created.
    return soundSources.empty() ? nullptr : soundSources.front().get();
}

const AudioAssistant::Sound* AudioAssistant::FindSound(std::string_view fullName) const {
    for (const Sound& sound : sounds)
        if (sound.fullName == fullName)
            return &sound;
    return nullptr;
}

// Returns the clip's length in seconds, or 0 when nothing was played.
float AudioAssistant::PlaySound(std::string_view fullName) {
    AudioAssistant* self = main.get();
    const Sound* sound = self ? self->FindSound(fullName) : nullptr;
    // A name still in the buffer is dropped, so several requests in quick succession give one
    // sound instead of a loud stack.
    if (!sound || sound->clips.empty() || std::ranges::find(mixBuffer, fullName) != mixBuffer.end())
        return 0.f;
    mixBuffer.emplace_back(fullName);
    engine::AudioClipPtr clip = CollectionUtil::GetRandom(sound->clips);
    engine::AudioSource* source = self->IdleSource();
    if (!clip || !source)
        return 0.f;
    source->PlayOneShot(clip);
    return clip->length();
}

float AudioAssistant::PlaySound(engine::AudioClipPtr clip, float delay) {
    AudioAssistant* self = main.get();
    if (!clip || !self)
        return 0.f;
    // The length is read before the clip is moved into the coroutine, which leaves the local
    // pointer empty.
    float length = clip->length();
    self->StartCoroutine(self->DelayedPlay(std::move(clip), delay));
    return length;
}

engine::Routine AudioAssistant::DelayedPlay(engine::AudioClipPtr clip, float delay) {
    co_await WaitForSecondsCache::Get(delay);
    // The source is picked after the delay, since one idle at the time of the request may be busy
    // by now.
    if (engine::AudioSource* source = IdleSource())
        source->PlayOneShot(clip);
}

// Loops one random clip of the named sound until the condition turns false. It shares the repeat
// buffer with PlaySound, so either call can hold back the other.
void AudioAssistant::PlaySoundWhile(std::string_view fullName, std::function<bool()> condition) {
    AudioAssistant* self = main.get();
    const Sound* sound = self ? self->FindSound(fullName) : nullptr;
    if (!sound || sound->clips.empty() || std::ranges::find(mixBuffer, fullName) != mixBuffer.end())
        return;
    mixBuffer.emplace_back(fullName);
    self->StartLoop(CollectionUtil::GetRandom(sound->clips), std::move(condition));
}

void AudioAssistant::PlaySoundWhile(engine::AudioClipPtr clip, std::function<bool()> condition) {
    if (AudioAssistant* self = main.get())
        self->StartLoop(std::move(clip), std::move(condition));
}

void AudioAssistant::StartLoop(engine::AudioClipPtr clip, std::function<bool()> condition) {
    engine::AudioSource* source = IdleSource();
    // An empty condition is refused here because calling it in LoopWhile would throw.
    if (!clip || !source || !condition)
        return;
    source->SetLoop(true);
    source->SetClip(std::move(clip));
    source->Play();
    StartCoroutine(LoopWhile(engine::Ref<engine::AudioSource>(source), std::move(condition)));
}

// Asks the condition once a frame. The source is held through a Ref and tested afterwards, as it
// may be destroyed during the wait.
engine::Routine AudioAssistant::LoopWhile(engine::Ref<engine::AudioSource> source,
                                          std::function<bool()> condition) {
    while (condition())
        co_await engine::NextFrame{};
    if (source) {
        source->Stop();
        // Clearing the clip and the loop flag returns the source to the pool ready for one-shot
        // sounds.
        source->SetClip(nullptr);
        source->SetLoop(false);
    }
}

void AudioAssistant::StopSound() {
    for (const auto& source : soundSources)
        if (source)
            source->Stop();
}

// Matches the track's short name, not its full name. Returns the track's length, or 0 when that
// name is already current, no track matches or the track has no clip.
float AudioAssistant::PlayMusic(std::string_view name) {
    if (name == currentMusic)
        return 0.f;
    currentMusic = std::string(name);
    for (const MusicTrack& track : musics)
        if (track.name == name) {
            // One fade at a time: a fade left running would fight the new one over the volume.
            StopCoroutine(fadeRoutine);
            fadeRoutine = StartCoroutine(FadeTo(track.track));
            return track.track ? track.track->length() : 0.f;
        }
    return 0.f;
}

// Fades out what is playing, swaps the clip and fades in. In both loops r is a time in seconds and
// also the volume factor. With a music volume of 0.5, the way out starts at 0.05 and lasts about
// 0.1 s; the way in climbs from 0 to about 0.15 over 0.3 s, and the last line then sets 0.5.
engine::Routine AudioAssistant::FadeTo(engine::AudioClipPtr clip) {
    if (!musicSource)
        co_return;
    if (musicSource->clip()) {
        float r = 0.1f;
        while (r > 0.f) {
            musicSource->SetVolume(r * musicVolume());
            r -= engine::Time::unscaledDeltaTime;
            co_await engine::NextFrame{};
            // The source can be destroyed while the coroutine waits, so it is tested after each
            // frame.
            if (!musicSource)
                co_return;
        }
    }
    // A new clip replaces what the source played, so the track below starts from its beginning.
    if (musicSource->clip() != clip)
        musicSource->Stop();
    musicSource->SetClip(clip);
    if (!clip) {
        // This also clears the current name, so the same track can be requested again.
        StopMusic();
        co_return;
    }
    float r = 0.f;
    // When the same clip is still playing it carries on from where it was, and only its volume is
    // ramped.
    if (!musicSource->isPlaying())
        musicSource->Play();
    while (r < 0.3f) {
        musicSource->SetVolume(r * musicVolume());
        r += engine::Time::unscaledDeltaTime;
        co_await engine::NextFrame{};
        if (!musicSource)
            co_return;
    }
    musicSource->SetVolume(musicVolume());
}

void AudioAssistant::StopMusic() {
    if (musicSource)
        musicSource->Stop();
    // Without this, PlayMusic would take the stopped track for the current one and ignore a
    // request for it.
    currentMusic.clear();
}

// The name is taken by value because the coroutine outlives the caller's string.
void AudioAssistant::ShotDelay(std::string fullName, float delay) {
    StartCoroutine(ShotDelayRoutine(std::move(fullName), delay));
}

engine::Routine AudioAssistant::ShotDelayRoutine(std::string fullName, float delay) {
    co_await WaitForSecondsCache::Get(delay);
    // The lookup and the repeat check happen now, after the delay, not when the shot was
    // requested.
    PlaySound(fullName);
}

float AudioAssistant::musicVolume() const {
    // Read from the preferences on each call, with full volume as the default, so a running fade
    // follows a changed setting.
    return engine::PlayerPrefs::GetFloat(musicVolumeKey, 1.f);
}

void AudioAssistant::SetMusicVolume(float value) {
    engine::PlayerPrefs::SetFloat(musicVolumeKey, value);
    if (musicSource)
        musicSource->SetVolume(value);
}

float AudioAssistant::soundVolume() const {
    return engine::PlayerPrefs::GetFloat(sfxVolumeKey, 1.f);
}

void AudioAssistant::SetSoundVolume(float value) {
    engine::PlayerPrefs::SetFloat(sfxVolumeKey, value);
    ChangeSoundVolume(value);
}

// Changes only the source and leaves the stored setting alone, so musicVolume still returns the
// player's value.
void AudioAssistant::ChangeMusicVolume(float value) {
    if (musicSource)
        musicSource->SetVolume(value);
}

// Applies a volume to the pool without storing it; SetSoundVolume stores the value first and then
// calls this.
void AudioAssistant::ChangeSoundVolume(float value) {
    for (const auto& source : soundSources)
        if (source)
            source->SetVolume(value);
}
