/*
 * Plays named sounds through one audio source per record. The registered template fills the record
 * list from JSON, Awake gives each record its own source on the manager's object, and the calls by
 * name then look a record up and act on that source. Mute and volume settings go through the whole
 * list and choose by type. A record has no source until Awake has run, and the playing calls pass
 * over it until then.
 */
#include "framework/audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"

#include <algorithm>
#include <string>

namespace {

engine::TemplateRegistration audioManagerTemplate("AudioManager", [](engine::GameObject& root) {
    auto* manager = root.AddComponent<AudioManager>();
    const nlohmann::json* data = engine::Resources::LoadJson("Audio/AudioManager");
    // Missing or malformed data leaves a manager with an empty list, so calls by name find nothing
    // and do nothing.
    if (!data || !data->is_object() || !data->contains("sounds") || !(*data)["sounds"].is_array())
        return;
    for (const auto& entry : (*data)["sounds"]) {
        if (!entry.is_object())
            continue;
        SoundXinHonSaoundCu& sound = manager->sounds.emplace_back();
        sound.name = entry.value("name", std::string());
        // Only the exact text "Music" gives the music type; a missing or different value falls
        // back to a plain sound.
        sound.type =
            entry.value("type", std::string("Sound")) == "Music" ? TypeAudio::Music : TypeAudio::Sound;
        sound.clip = engine::AudioClip::Load(entry.value("clip", std::string()));
        sound.volume = entry.value("volume", 1.f);
        sound.pitch = entry.value("pitch", 1.f);
        sound.loop = entry.value("loop", false);
    }
});

std::string_view TypeName(TypeAudio type) {
    return type == TypeAudio::Music ? "Music" : "Sound";
}

} // namespace

void AudioManager::Awake() {
    // The check comes before any source is made, so a later manager neither adds sources nor
    // replaces the instance.
    if (instance) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    for (SoundXinHonSaoundCu& sound : sounds) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(sound.clip);
        source->SetVolume(sound.volume);
        source->SetPitch(sound.pitch);
        source->SetLoop(sound.loop);
        sound.source = source;
    }
}

void AudioManager::Start() {
    Play("Home");
}

SoundXinHonSaoundCu* AudioManager::Find(std::string_view name) {
    for (SoundXinHonSaoundCu& sound : sounds)
        if (sound.name == name)
            return &sound;
    return nullptr;
}

void AudioManager::Play(std::string_view name) {
    if (SoundXinHonSaoundCu* sound = Find(name); sound && sound->source)
        sound->source->Play();
}

// The scale is held to 0..1, so 1.5 plays like 1 and -0.2 like 0.
void AudioManager::PlayAtVolume(std::string_view name, float volumeScale) {
    if (SoundXinHonSaoundCu* sound = Find(name); sound && sound->source)
        sound->source->PlayOneShot(sound->clip, std::clamp(volumeScale, 0.f, 1.f));
}

void AudioManager::Stop(std::string_view name) {
    if (SoundXinHonSaoundCu* sound = Find(name); sound && sound->source)
        sound->source->Stop();
}

void AudioManager::MuteAdio(bool mute, std::string_view typeName) {
    for (SoundXinHonSaoundCu& sound : sounds)
        if (TypeName(sound.type) == typeName && sound.source)
            sound.source->SetMute(mute);
}

// Starts from the record's volume and not from the source's present one, so repeated calls don't
// add up: a record at 0.8 with a factor of 0.5 gives 0.4 each time.
void AudioManager::VolumBySlider(float soundFactor, float musicFactor) {
    for (SoundXinHonSaoundCu& sound : sounds)
        if (sound.source)
            sound.source->SetVolume(sound.volume *
                                    (sound.type == TypeAudio::Music ? musicFactor : soundFactor));
}
