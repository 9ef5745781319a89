/*
 * Controls playback through a voice id stored with the back-end generation it was started under.
 * Pausing, stopping, volume changes and queries go through LiveVoice, which gives 0 once the back
 * end has been replaced, so a stale id does not reach the new one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
AudioService* Service() {
    // Can be null, so other methods use the result only after LiveVoice returned non-zero, which
    // implies that the service exists.
    return Runtime::Exists() ? Runtime::Current().FindService<AudioService>() : nullptr;
}
}  // namespace

// The voice and generation keep their defaults; copying them would let two sources control one
// voice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      playOnAwake_(other.playOnAwake_),
      music_(other.music_) {}

AudioSource::~AudioSource() {
    Stop();
}

VoiceId AudioSource::LiveVoice() const {
    AudioService* s = Service();
    return s && voice_ != 0 && generation_ == s->generation() ? voice_ : 0;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetClipName(const std::string& name) {
    // A name that fails to load gives null, which also stops playback and clears the previous
    // clip.
    SetClip(name.empty() ? nullptr : AudioService::Get().LoadClip(name));
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (const VoiceId v = LiveVoice()) Service()->backend().SetVolume(v, volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play " + clip_->name() + " on a disabled source");
        return;
    }
    Stop();
    AudioService& s = AudioService::Get();
    // The back end returns 0 when it cannot play, and the source then simply reads as not playing.
    voice_ = s.backend().Play(*clip_, loop_, volume_, music_);
    generation_ = s.generation();
}

void AudioSource::Pause() {
    if (const VoiceId v = LiveVoice()) Service()->backend().Pause(v);
}

void AudioSource::UnPause() {
    if (const VoiceId v = LiveVoice()) Service()->backend().Resume(v);
}

void AudioSource::Stop() {
    if (const VoiceId v = LiveVoice()) Service()->backend().Stop(v);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    const VoiceId v = LiveVoice();
    return v != 0 && Service()->backend().IsPlaying(v);
}

bool AudioSource::isPaused() const {
    const VoiceId v = LiveVoice();
    return v != 0 && Service()->backend().IsPaused(v);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Engine
