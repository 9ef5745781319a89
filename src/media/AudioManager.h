#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ListenerList.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "media/AudioClipKey.h"
#include "media/ISoundState.h"

// A pooled sound source and when it last took a clip (device clock, epoch milliseconds).
struct AudioBean {
    Engine::Ref<Engine::AudioSource> audioSource;
    int64_t playTime = 0;
};

// Background music on one looping source, sound effects on a pool of at most three sources, the music
// and sound switches (read from the UI settings store at start-up), pausing on focus loss, and the
// sound-switch listeners.
//
//   AudioManager::Build();                                   // the scene object, clips from "Audio/"
//   AudioManager::PlayAudioFromKey(AudioClipKey::GE_click);
//   AudioManager::PlaySound(mySource, myClip, true);         // a map object's own source, muted with the
//   switch
//
// The manager never writes the switches; the settings window does, and calls FixPlay...State.
class AudioManager : public Engine::Component {
public:
    static constexpr float BGM_VOLUME = 0.15f;
    static constexpr float UI_VOLUME = 0.3f;
    static constexpr float GAME_VOLUME = 0.4f;  // kept for the name; nothing uses it
    static constexpr size_t PoolSize = 3;

    // Set on the scene object before it wakes.
    Engine::Ref<Engine::AudioSource> MusicPlayer;
    Engine::Ref<Engine::GameObject> m_soundObj;  // pooled sources are added here
    std::shared_ptr<Engine::AudioClip> bgm;
    std::shared_ptr<Engine::AudioClip> GE_click, GE_receive_coin, reception_order_finished, reception_click,
        marketing_click, SE_fgm_award, Se_Build, SE_Carton, Se_Diamond, Se_Extension, SE_Irongrating,
        Se_Upgrade, Se_Comeout, Se_Mining;

    std::vector<AudioBean> m_audioSource;
    bool canPlaySound = true;  // the sound-effect switch
    bool canPlayBgm = true;    // the music switch

    static inline Engine::Ref<AudioManager> Am;
    static inline ListenerList<ISoundState*, ListenerPass::AddedHeardInPass> _soundStates;
    static inline bool isPlayedMusic = false;

    // Makes the scene object: a music source, the pool host and every clip loaded by its key's name
    // from "Audio/" (the music from "Audio/bgm"); then the manager starts. A missing clip is logged by
    // the loader and its key plays nothing.
    static AudioManager* Build();

    // --- Static operations, on the instance Am (nothing without one) ---
    static void PlayAudioFromKey(AudioClipKey key, bool loop = false);
    static void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, bool loop);
    // A caller-owned source: plays, at volume 0 while sound is off or there is no manager.
    static void PlaySound(Engine::AudioSource* source, const std::shared_ptr<Engine::AudioClip>& clip,
                          bool loop);
    static void StopSound();  // pauses every playing pooled source
    static void StopSoundFromKey(AudioClipKey key);
    static void StopSound(const std::shared_ptr<Engine::AudioClip>& clip);
    static void StopSound(Engine::AudioSource* source);
    static void StopMusic();
    static void PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip);
    static void FixPlayBgmState(bool canPlay);
    static void FixPlaySoundState(bool canPlay);
    // The sound-effect switch, despite the name.
    static bool IsPlayMusic();
    // The music switch.
    static bool IsPlayBgm();
    static void AddSoundStateCallback(ISoundState* state);
    static void RemoveSoundStateCallback(ISoundState* state);
    static void OnCallBackISoundState(bool state);

    // --- Instance operations ---
    void PlayAudio(AudioClipKey key, bool loop);
    // The key's clip; none for BGM_lobby and values outside the enum.
    std::shared_ptr<Engine::AudioClip> GetAudioClipKey(AudioClipKey key) const;
    void PlayAudioSound(const std::shared_ptr<Engine::AudioClip>& clip, bool loop);
    // The pool entry for the next sound: an idle source (the first in the pool), else a new source while
    // the pool has room, else the first playing one-shot, else the looping sound that started first.
    AudioBean* GetAudioBean();
    void StopAllSound();
    void StopSound(AudioClipKey key);
    void StopAudioClip(const std::shared_ptr<Engine::AudioClip>& clip);

    bool HasFocus() const { return hasFocus_; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void PauseMusic();
    void PausePlayingSounds();
    AudioBean& AddPooledSource();

    bool hasFocus_ = true;
};
