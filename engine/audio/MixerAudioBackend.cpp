/*
 * Plays clips through SDL_mixer, effects as chunks on a fixed set of channels and music on the
 * single music stream. A clip is encoded to WAV bytes on first use, and the resulting chunk or
 * music object is cached by clip id until the back end is destroyed. Effects and music draw voice
 * ids from one counter. A control call compares its id with the music voice first, then searches
 * the channels, and does nothing when neither matches.
 */
#include "engine/audio/private/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
// Scales 0..1 to SDL_mixer's range, whose maximum is 128: 0.5 gives 64, and 1.7 is clamped first
// and gives 128.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // Balances the successful init above, so a failed open does not leave the audio subsystem
        // running.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The count must match the size of channelVoice_, which is indexed by channel number.
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback is halted before the chunks and music it reads are freed, and both are freed before
    // the device closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (auto& [id, m] : musics_) Mix_FreeMusic(m.music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second;
    const std::string wav = WavFile::Encode(clip.sound());
    // The final 1 makes SDL_mixer close the stream itself. The chunk holds its own converted
    // samples, so the local WAV bytes may go away afterwards, unlike those of music.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log::Error("Audio: cannot prepare clip " + clip.name() + ": " + Mix_GetError());
        return nullptr;
    }
    chunks_[clip.id()] = chunk;
    return chunk;
}

MixerAudioBackend::Music* MixerAudioBackend::MusicFor(const AudioClip& clip) {
    if (auto it = musics_.find(clip.id()); it != musics_.end()) return &it->second;
    Music& m = musics_[clip.id()];  // in place: the stream reads these bytes while it plays
    m.bytes = WavFile::Encode(clip.sound());
    m.music = Mix_LoadMUS_RW(SDL_RWFromConstMem(m.bytes.data(), static_cast<int>(m.bytes.size())), 1);
    if (!m.music) {
        Log::Error("Audio: cannot prepare music " + clip.name() + ": " + Mix_GetError());
        musics_.erase(clip.id());
        return nullptr;
    }
    // An unordered_map does not move its elements when it grows, so this pointer and the bytes
    // behind it stay valid as more music is added.
    return &m;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    // 0 marks a channel without a voice, so searching for it would wrongly match a free channel.
    if (voice == 0) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[ch] == voice) return ch;
    return -1;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, bool loop, float volume, bool music) {
    if (music) {
        Music* m = MusicFor(clip);
        if (!m) return 0;
        Mix_HaltMusic();
        // Set before the start, so the music does not begin at the previous track's volume.
        Mix_VolumeMusic(MixVolume(volume));
        if (Mix_PlayMusic(m->music, loop ? -1 : 0) != 0) {
            Log::Error("Audio: cannot play music " + clip.name() + ": " + Mix_GetError());
            musicVoice_ = 0;
            return 0;
        }
        musicVoice_ = next_++;
        return musicVoice_;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = -1;
    // Mix_Playing also counts paused channels, so a paused voice keeps its channel and is not
    // overwritten.
    for (int ch = 0; ch < kChannels && channel < 0; ++ch)
        if (channelVoice_[ch] == 0 || !Mix_Playing(ch)) channel = ch;  // a finished voice frees its channel
    if (channel < 0) {
        if (!warnedFull_) Log::Warning("Audio: every mixer channel is busy; a sound was skipped");
        // Warns once in the back end's life, not for each skipped sound.
        warnedFull_ = true;
        return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Audio: cannot play " + clip.name() + ": " + Mix_GetError());
        // Forgets the finished voice that may still be recorded on this channel.
        channelVoice_[channel] = 0;
        return 0;
    }
    channelVoice_[channel] = next_++;
    return channelVoice_[channel];
}

void MixerAudioBackend::Pause(VoiceId voice) {
    if (voice != 0 && voice == musicVoice_) {
        Mix_PauseMusic();
    } else if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_Pause(ch);
    }
}

void MixerAudioBackend::Resume(VoiceId voice) {
    if (voice != 0 && voice == musicVoice_) {
        Mix_ResumeMusic();
    } else if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_Resume(ch);
    }
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (voice != 0 && voice == musicVoice_) {
        Mix_HaltMusic();
        musicVoice_ = 0;
    } else if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[ch] = 0;
    }
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (voice != 0 && voice == musicVoice_) {
        Mix_VolumeMusic(MixVolume(volume));
    } else if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_Volume(ch, MixVolume(volume));
    }
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    // Mix_PlayingMusic stays true during a pause, so the paused state has to be checked as well.
    if (voice != 0 && voice == musicVoice_) return Mix_PlayingMusic() && !Mix_PausedMusic();
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

bool MixerAudioBackend::IsPaused(VoiceId voice) const {
    if (voice != 0 && voice == musicVoice_) return Mix_PlayingMusic() && Mix_PausedMusic();
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) && Mix_Paused(ch);
}

}  // namespace Engine
