#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

// Plays one clip at a time on the runtime's sound. A music source plays on the one music channel: the
// music source that plays last has it. Disabling the source stops it; enabling it plays its clip again
// when playOnAwake is set.
class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);  // the settings; a copy starts silent
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip (or none) stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // The clip by asset name ("Audio/GE_click"); empty for none.
    std::string clipName() const { return clip_ ? clip_->name() : std::string(); }
    void SetClipName(const std::string& name);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }  // applies from the next Play
    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1, applies at once
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool music() const { return music_; }
    void SetMusic(bool music) { music_ = music; }  // applies from the next Play

    // Starts the clip from its beginning (again, when it plays). Nothing without a clip.
    void Play();
    // Holds playback where it is; UnPause carries on from there. Stop ends it.
    void Pause();
    void UnPause();
    void Stop();
    // Sounding now: false once paused or stopped, and once a one-shot clip has played to its end.
    bool isPlaying() const;
    bool isPaused() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    VoiceId LiveVoice() const;

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = true;
    bool music_ = false;
    VoiceId voice_ = 0;
    uint64_t generation_ = 0;  // of the back end the voice belongs to
};

}  // namespace Engine
