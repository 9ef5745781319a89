#pragma once

#include <cstdint>

namespace Engine {

class AudioClip;

// Names one playback on a back end; 0 is none.
using VoiceId = uint32_t;

// Where sound goes. Sounds play on voices; one voice at a time may be the music channel (a new music
// voice ends the previous one). Called on the main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Starts the clip from its beginning; 0 when it cannot play.
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume, bool music) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // True while the voice sounds: started, not paused, not stopped, and (for a one-shot) not yet at its end.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Called once a frame with the real time that passed.
    virtual void Update(float /*dt*/) {}
};

}  // namespace Engine
