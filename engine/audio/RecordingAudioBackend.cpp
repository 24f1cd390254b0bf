/*
 * Keeps a history of starts, a map of the voices sounding now and a list of explicitly stopped
 * clips. Play writes the first two, Stop moves a clip's name to the third, and Finished drops the
 * voice without a trace there.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void RecordingAudioBackend::Play(int voice, const AudioClip& clip, const VoiceParams& params) {
    Played p{clip.name(),    params.source,  params.volume,      params.pitch,    params.loop,
             params.oneShot, clip.hasFile(), Time::unscaledTime, Time::frameCount};
    played_.push_back(p);
    // A separate copy: later volume changes touch this one, and the history keeps the starting
    // volume.
    sounding_[voice] = p;
}

void RecordingAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = sounding_.find(voice); it != sounding_.end())
        it->second.volume = volume;
}

void RecordingAudioBackend::Stop(int voice) {
    if (auto it = sounding_.find(voice); it != sounding_.end()) {
        stopped_.push_back(it->second.clip);
        sounding_.erase(it);
    }
}

void RecordingAudioBackend::Finished(int voice) {
    sounding_.erase(voice);
}

int RecordingAudioBackend::CountPlayed(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(played_.begin(), played_.end(), [&](const Played& p) { return p.clip == clip; }));
}

} // namespace engine
