/*
 * Simulates playback with a table of voices whose positions advance by frame time. Update wraps
 * looping voices and stops the others at their clip's end, so a voice in the table is one that has
 * not finished. Controls ignore ids that are not in the table, and queries answer false or 0 for
 * them.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

VoiceId SilentAudioBackend::Play(const AudioClip& clip, bool loop, float volume, bool music) {
    if (music && music_) voices_.erase(music_);
    const VoiceId id = next_++;
    voices_[id] = Voice{clip.length(), 0.0f, volume, loop, false};
    if (music) music_ = id;
    return id;
}

void SilentAudioBackend::Pause(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentAudioBackend::Resume(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
    if (voice == music_) music_ = 0;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.paused;
}

bool SilentAudioBackend::IsPaused(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

void SilentAudioBackend::Update(float dt) {
    std::vector<VoiceId> ended;
    for (auto& [id, v] : voices_) {
        if (v.paused) continue;
        v.position += dt;
        if (v.position < v.length) continue;
        // A looping clip of 2 s at 1.9 s with a 0.3 s step reaches 2.2 and wraps to 0.2. A
        // zero-length loop ends instead, since fmod by zero gives NaN.
        if (v.loop && v.length > 0.0f) {
            v.position = std::fmod(v.position, v.length);
        } else {
            ended.push_back(id);
        }
    }
    // Stopped after the loop, because erasing the current entry would break the iteration; Stop
    // also clears music_ when the music ends.
    for (VoiceId id : ended) Stop(id);
}

float SilentAudioBackend::Position(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.position;
}

float SilentAudioBackend::Volume(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

}  // namespace Engine
