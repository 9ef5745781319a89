#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Plays nothing but keeps time like a device would: a one-shot voice ends after its clip's length of
// frame time. The back end when there is no sound device (headless runs, tests).
class SilentAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    VoiceId Play(const AudioClip& clip, bool loop, float volume, bool music) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    void Update(float dt) override;

    // For tests: the voice's position in its clip (seconds) and volume; live voices.
    float Position(VoiceId voice) const;
    float Volume(VoiceId voice) const;
    size_t voiceCount() const { return voices_.size(); }
    VoiceId musicVoice() const { return music_; }

private:
    struct Voice {
        float length = 0.0f, position = 0.0f, volume = 1.0f;
        bool loop = false, paused = false;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    VoiceId music_ = 0;
};

}  // namespace Engine
