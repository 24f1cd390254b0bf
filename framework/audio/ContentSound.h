#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Maps the local sound names of a content object (a pooled effect's "hit", "spawn") to the audio
// assistant's full names, so the object's code names its sounds and its data chooses them.
class ContentSound final : public engine::Behaviour {
public:
    struct Sound {
        std::string name;
        std::string clip; // the assistant's full name
        bool operator==(const Sound& other) const { return name == other.name; }
    };

    std::vector<Sound> clips;
    bool onlyDuringSession = true;

    // Builds the name map from `clips`; a second entry of one name is left out with one error line.
    void Awake() override;

    // The mapped sound through the assistant; nothing for a name the map lacks.
    void Play(std::string_view name) const;
    void PlayWhile(std::string_view name, std::function<bool()> condition) const;

    // The names the object's other components report through ISounded, sorted, without repeats
    // (for the editing tools).
    std::vector<std::string> GetClipNames() const;

private:
    std::map<std::string, std::string, std::less<>> clipByName;
};
