#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

// Sound through SDL2_mixer: effects on mixer channels, music on its music stream.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the default sound device; none, with the reason, when there is no device.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    const char* name() const override { return "SDL_mixer"; }
    VoiceId Play(const AudioClip& clip, bool loop, float volume, bool music) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;

private:
    MixerAudioBackend() = default;
    struct Music {
        std::string bytes;  // the stream reads from here while it plays
        _Mix_Music* music = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    Music* MusicFor(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;

    static constexpr int kChannels = 32;
    std::unordered_map<uint64_t, Mix_Chunk*> chunks_;
    std::unordered_map<uint64_t, Music> musics_;
    std::vector<VoiceId> channelVoice_ = std::vector<VoiceId>(kChannels, 0);
    VoiceId musicVoice_ = 0;
    VoiceId next_ = 1;
    bool warnedFull_ = false;
};

}  // namespace Engine
