/*
 * Owns the back end that voices play on and a cache of clips by name. Construction installs the
 * silent back end and a per-frame system that updates whichever back end is current, so a
 * replacement needs no new registration. LoadClip fills the cache from WAV files and remembers the
 * names that failed.
 */
#include "engine/audio/AudioService.h"

#include "engine/assets/Resources.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/private/MixerAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"

namespace Engine {

AudioService::AudioService() : backend_(std::make_unique<SilentAudioBackend>()) {
    system_ = Runtime::Current().AddSystem(FramePhase::Update,
                                           [this] { backend_->Update(Time::unscaledDeltaTime()); });
}

AudioService::~AudioService() {
    // The system's lambda captures this, so it must not outlive the service.
    if (Runtime::Exists()) Runtime::Current().RemoveSystem(system_);
}

void AudioService::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    backend_ = std::move(backend);
    // Back ends number their voices from 1, so an old id could name another sound on the new one;
    // the new count makes sources drop theirs.
    ++generation_;
}

bool AudioService::OpenDevice() {
    std::string error;
    auto mixer = MixerAudioBackend::Open(error);
    if (!mixer) {
        Log::Info("Audio: no sound device (" + error + "); sound is silent");
        return false;
    }
    Log::Info("Audio: sound device open");
    UseBackend(std::move(mixer));
    return true;
}

std::shared_ptr<AudioClip> AudioService::LoadClip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    // A failed name is not tried again until AddClip supplies a clip for it.
    if (missing_.count(name)) return nullptr;
    std::optional<std::string> path = Resources::Resolve(name + ".wav");
    if (!path) path = Resources::Resolve(name);
    std::string error = "no such file";
    if (path) {
        if (auto bytes = FileSystem::ReadAllText(*path)) {
            PcmSound sound;
            if (WavFile::Decode(*bytes, sound, error)) {
                auto clip = AudioClip::Create(name, std::move(sound));
                clips_[name] = clip;
                return clip;
            }
        } else {
            error = "unreadable";
        }
    }
    Log::Error("Audio: cannot load clip " + name + ": " + error);
    missing_.insert(name);
    return nullptr;
}

void AudioService::AddClip(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    missing_.erase(clip->name());
    clips_[clip->name()] = std::move(clip);
}

}  // namespace Engine
