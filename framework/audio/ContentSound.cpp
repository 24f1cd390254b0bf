/*
 * Translates an object's local sound names into the assistant's full names and passes the request
 * on. Awake builds the map that both play calls read, so nothing plays before it has run.
 * GetClipNames doesn't use the map: it asks the object's other components which names they need.
 */
#include "framework/audio/ContentSound.h"

#include "framework/audio/AudioAssistant.h"
#include "framework/audio/ISounded.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <algorithm>

void ContentSound::Awake() {
    // Clearing first lets a repeated Awake rebuild the map without reporting its own old entries
    // as repeats.
    clipByName.clear();
    for (const Sound& sound : clips)
        if (!clipByName.emplace(sound.name, sound.clip).second)
            engine::Debug::LogError("ContentSound of " + gameObject().name() + ": a second sound named '" +
                                    sound.name + "' is left out");
}

void ContentSound::Play(std::string_view name) const {
    const auto it = clipByName.find(name);
    if (it != clipByName.end())
        AudioAssistant::PlaySound(it->second);
}

void ContentSound::PlayWhile(std::string_view name, std::function<bool()> condition) const {
    const auto it = clipByName.find(name);
    if (it != clipByName.end())
        AudioAssistant::PlaySoundWhile(it->second, std::move(condition));
}

std::vector<std::string> ContentSound::GetClipNames() const {
    std::vector<std::string> names;
    for (const auto& component : gameObject().components())
        if (const auto* sounded = dynamic_cast<const ISounded*>(component.get()))
            for (std::string& name : sounded->GetSoundNames())
                names.push_back(std::move(name));
    // unique removes only neighbouring repeats, so the names must be sorted first.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}
