#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The headless backend: plays nothing and remembers what played, when and how loud, so tests and
// scripted runs can check the game's sounds.
class RecordingAudioBackend final : public AudioBackend {
public:
    struct Played {
        std::string clip;
        std::string source;
        float volume;
        float pitch;
        bool loop;
        bool oneShot;
        bool hasFile;
        float time; // unscaled seconds when it started
        int64_t frame;
    };

    void Play(int voice, const AudioClip& clip, const VoiceParams& params) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    void Finished(int voice) override;

    // Every sound started, in order.
    const std::vector<Played>& played() const { return played_; }
    // How many times a clip of that name was started.
    int CountPlayed(std::string_view clip) const;
    // The voices sounding now, by voice number, with their current volume.
    const std::map<int, Played>& sounding() const { return sounding_; }
    // Explicit stops, in order, by clip name (ends by themselves are not stops).
    const std::vector<std::string>& stopped() const { return stopped_; }

private:
    std::vector<Played> played_;
    std::map<int, Played> sounding_;
    std::vector<std::string> stopped_;
};

} // namespace engine
