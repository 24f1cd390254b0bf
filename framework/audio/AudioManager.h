#pragma once

#include "framework/audio/SoundXinHonSaoundCu.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

// The main sound player: one source per named record, played and stopped by name. The template
// "AudioManager" builds it over the records of "Audio/AudioManager".
class AudioManager : public engine::Behaviour {
public:
    std::vector<SoundXinHonSaoundCu> sounds;

    // The first player that woke; a later one destroys itself.
    static inline engine::Ref<AudioManager> instance;

    void Awake() override;
    void Start() override;

    // From the start; a name no record has is ignored. Only the first record of a name counts.
    void Play(std::string_view name);
    // Once more over whatever the record plays, at `volumeScale` of its current loudness: the one
    // sound is quieter or louder, while its source, the other records and the player's mute and
    // volume choices stay as they are.
    void PlayAtVolume(std::string_view name, float volumeScale);
    void Stop(std::string_view name);
    // Mutes or unmutes every record whose type is named so ("Music" or "Sound").
    void MuteAdio(bool mute, std::string_view typeName);
    // Each source's volume becomes its record's volume times the factor of its type.
    void VolumBySlider(float soundFactor, float musicFactor);

private:
    SoundXinHonSaoundCu* Find(std::string_view name);
};
