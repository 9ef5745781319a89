/*
 * Plays the background music on one source and sound effects on a small pool of reused sources,
 * each governed by its own switch and by the application's focus. Static calls find the manager
 * through Am and do nothing to it when there is none, then hand over to instance methods that pick
 * a clip, pick a pool entry and play. Build must fill the fields before the object is activated,
 * because Awake uses them. Switch changes arrive through the two FixPlay methods, and the sound
 * one also tells the registered listeners.
 */
#include "media/AudioManager.h"

#include <algorithm>
#include <string>

#include "core/TimeUtil.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Runtime.h"
#include "save/UIData.h"

namespace {

AudioManager* Instance() {
    return AudioManager::Am.Get();
}

std::shared_ptr<Engine::AudioClip> LoadClip(const char* name) {
    return Engine::AudioService::Get().LoadClip(std::string("Audio/") + name);
}

}  // namespace

AudioManager* AudioManager::Build() {
    Engine::GameObject* go = Engine::GameObject::Create("AudioManager");
    if (!go) return nullptr;
    // Asleep until its fields are set, as a scene object would be.
    go->SetActive(false);
    auto* music = go->AddComponent<Engine::AudioSource>();
    music->SetMusic(true);
    music->SetPlayOnAwake(false);
    music->SetLoop(true);
    Engine::GameObject* pool = Engine::GameObject::Create("SoundObj", go->transform());
    auto* am = go->AddComponent<AudioManager>();
    am->MusicPlayer = music;
    am->m_soundObj = pool;
    am->bgm = LoadClip("bgm");
    am->GE_click = LoadClip("GE_click");
    am->GE_receive_coin = LoadClip("GE_receive_coin");
    am->reception_order_finished = LoadClip("reception_order_finished");
    am->reception_click = LoadClip("reception_click");
    am->marketing_click = LoadClip("marketing_click");
    am->SE_fgm_award = LoadClip("SE_fgm_award");
    am->Se_Build = LoadClip("Se_Build");
    am->SE_Carton = LoadClip("SE_Carton");
    am->Se_Diamond = LoadClip("Se_Diamond");
    am->Se_Extension = LoadClip("Se_Extension");
    am->SE_Irongrating = LoadClip("SE_Irongrating");
    am->Se_Upgrade = LoadClip("Se_Upgrade");
    am->Se_Comeout = LoadClip("Se_Comeout");
    am->Se_Mining = LoadClip("Se_Mining");
    // Only now may the manager wake: Awake sets the volume of MusicPlayer and starts bgm, so both
    // must be assigned before this call.
    go->SetActive(true);
    return am;
}

// The order matters. Am comes first, because the static calls below reach this object through it.
// The stored switches are applied next, so that PlayMusic at the end already knows whether it may
// start the clip or should only put it in place.
void AudioManager::Awake() {
    Am = this;
    if (Engine::AudioSource* music = MusicPlayer.Get()) music->SetVolume(BGM_VOLUME);
    FixPlayBgmState(Brenlow::database::UIData::IsBgmState());
    FixPlaySoundState(Brenlow::database::UIData::IsMusicState());
    PlayMusic(bgm);
}

void AudioManager::OnDestroy() {
    // The check keeps a manager that is destroyed late from clearing the reference to another one
    // that has taken its place.
    if (Am == this) Am.Reset();
}

// ---- Static operations ----

void AudioManager::PlayAudioFromKey(AudioClipKey key, bool loop) {
    if (AudioManager* am = Instance()) am->PlayAudio(key, loop);
}

void AudioManager::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, bool loop) {
    if (AudioManager* am = Instance()) am->PlayAudioSound(clip, loop);
}

void AudioManager::PlaySound(Engine::AudioSource* source, const std::shared_ptr<Engine::AudioClip>& clip,
                             bool loop) {
    if (!source) return;
    source->SetClip(clip);
    source->SetLoop(loop);
    source->Play();
    // Otherwise the owner keeps its own volume: it sets it from the switch and its distance to the screen.
    const AudioManager* am = Instance();
    // Play has already been called, so a muted loop keeps running and can be heard once its owner
    // raises the volume.
    if (!am || !am->canPlaySound) source->SetVolume(0.0f);
}

void AudioManager::StopSound() {
    if (AudioManager* am = Instance()) am->StopAllSound();
}

void AudioManager::StopSoundFromKey(AudioClipKey key) {
    if (AudioManager* am = Instance()) am->StopSound(key);
}

void AudioManager::StopSound(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (AudioManager* am = Instance()) am->StopAudioClip(clip);
}

void AudioManager::StopSound(Engine::AudioSource* source) {
    if (source) source->SetClip(nullptr);
}

void AudioManager::StopMusic() {
    if (AudioManager* am = Instance()) am->PauseMusic();
}

void AudioManager::PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip) {
    AudioManager* am = Instance();
    Engine::AudioSource* music = am ? am->MusicPlayer.Get() : nullptr;
    if (!music) return;
    if (music->isPlaying()) music->Pause();
    music->SetClip(clip);
    music->SetLoop(true);
    // With the switch off or the focus away, the new clip is only put in place. FixPlayBgmState
    // starts it when the switch is turned on or the focus returns.
    if (am->canPlayBgm && am->hasFocus_) {
        isPlayedMusic = true;
        music->Play();
    }
}

void AudioManager::FixPlayBgmState(bool canPlay) {
    AudioManager* am = Instance();
    if (!am) return;
    am->canPlayBgm = canPlay;
    if (!canPlay) {
        am->PauseMusic();
        return;
    }
    Engine::AudioSource* music = am->MusicPlayer.Get();
    if (!music) return;
    // Paused music goes on from where it stopped. Music that is already playing passes this test
    // and the one before Play below, so calling this again with true does not restart it.
    if (isPlayedMusic && music->isPaused()) {
        music->UnPause();
        return;
    }
    // First start, or music that a new clip stopped while it was switched off: start it over, so that
    // switching music on never leaves it silent.
    isPlayedMusic = true;
    if (!music->isPlaying()) music->Play();
}

void AudioManager::FixPlaySoundState(bool canPlay) {
    AudioManager* am = Instance();
    if (!am) return;
    // The switch is stored before the listeners run, so one that asks IsPlayMusic during its
    // callback gets the new value. Turning sound on does not resume pooled sources paused earlier;
    // they wait to be reused.
    am->canPlaySound = canPlay;
    OnCallBackISoundState(canPlay);
    if (!canPlay) am->PausePlayingSounds();
}

bool AudioManager::IsPlayMusic() {
    const AudioManager* am = Instance();
    return am && am->canPlaySound;
}

bool AudioManager::IsPlayBgm() {
    const AudioManager* am = Instance();
    return am && am->canPlayBgm;
}

void AudioManager::AddSoundStateCallback(ISoundState* state) {
    _soundStates.Add(state);
}

void AudioManager::RemoveSoundStateCallback(ISoundState* state) {
    _soundStates.Remove(state);
}

void AudioManager::OnCallBackISoundState(bool state) {
    // A listener added during the pass is told in the same pass.
    _soundStates.ForEach([&](ISoundState* s) { s->OnSoundStateChange(state); });
}

// ---- Instance operations ----

void AudioManager::PlayAudio(AudioClipKey key, bool loop) {
    // BGM_lobby yields no clip, so asking for it here plays nothing and takes no pool entry.
    if (auto clip = GetAudioClipKey(key)) PlayAudioSound(clip, loop);
}

std::shared_ptr<Engine::AudioClip> AudioManager::GetAudioClipKey(AudioClipKey key) const {
    switch (key) {
        case AudioClipKey::GE_click:
            return GE_click;
        case AudioClipKey::GE_receive_coin:
            return GE_receive_coin;
        case AudioClipKey::reception_order_finished:
            return reception_order_finished;
        case AudioClipKey::reception_click:
            return reception_click;
        case AudioClipKey::marketing_click:
            return marketing_click;
        case AudioClipKey::BGM_lobby:
            return nullptr;
        case AudioClipKey::SE_fgm_award:
            return SE_fgm_award;
        case AudioClipKey::Se_Build:
            return Se_Build;
        case AudioClipKey::SE_Carton:
            return SE_Carton;
        case AudioClipKey::Se_Diamond:
            return Se_Diamond;
        case AudioClipKey::Se_Extension:
            return Se_Extension;
        case AudioClipKey::SE_Irongrating:
            return SE_Irongrating;
        case AudioClipKey::Se_Upgrade:
            return Se_Upgrade;
        case AudioClipKey::Se_Comeout:
            return Se_Comeout;
        case AudioClipKey::Se_Mining:
            return Se_Mining;
    }
    return nullptr;
}

void AudioManager::PlayAudioSound(const std::shared_ptr<Engine::AudioClip>& clip, bool loop) {
    if (!clip) return;
    AudioBean* bean = GetAudioBean();
    Engine::AudioSource* source = bean ? bean->audioSource.Get() : nullptr;
    if (!source) return;
    source->SetClip(clip);
    source->SetLoop(loop);
    // The time is stamped even when the sound stays silent. GetAudioBean compares these stamps to
    // find the loop that started first.
    bean->playTime = Quorvel::Util::TimeUtil::GetCurTimeM();
    // Switched off or away: the source keeps the clip but stays silent.
    if (canPlaySound && hasFocus_) source->Play();
}

// The result points into m_audioSource, so it holds only until the pool next grows or drops an
// entry; callers use it at once and do not store it. Dead sources are removed first because the
// loops below use each source without a null check.
AudioBean* AudioManager::GetAudioBean() {
    // Sources that are gone (their object destroyed) leave the pool.
    std::erase_if(m_audioSource, [](const AudioBean& b) { return !b.audioSource; });
    for (AudioBean& b : m_audioSource)
        if (!b.audioSource->isPlaying()) return &b;  // a paused source counts as idle
    if (m_audioSource.size() < PoolSize) return &AddPooledSource();
    // Full and all playing: the first one-shot, else the looping sound that started first.
    AudioBean* oldestLoop = nullptr;
    for (AudioBean& b : m_audioSource) {
        // One-shots give way before loops, whatever their age. With three loops stamped 500, 300
        // and 900, the entry stamped 300 is returned; on equal stamps the earlier one in the pool
        // wins, since the comparison is strict.
        if (!b.audioSource->loop()) return &b;
        if (!oldestLoop || b.playTime < oldestLoop->playTime) oldestLoop = &b;
    }
    return oldestLoop;
}

AudioBean& AudioManager::AddPooledSource() {
    // Without a pool object the sources go on the manager's own object, beside the music source.
    // They still count as pooled, because only m_audioSource decides that.
    Engine::GameObject* host = m_soundObj ? m_soundObj.Get() : gameObject();
    auto* source = host->AddComponent<Engine::AudioSource>();
    source->SetVolume(UI_VOLUME);
    source->SetPlayOnAwake(false);
    // The stamp 0 is a placeholder that PlayAudioSound overwrites as soon as it has its entry.
    m_audioSource.push_back(AudioBean{source, 0});
    return m_audioSource.back();
}

void AudioManager::StopAllSound() {
    // The sources keep their clips but are paused, which makes them idle for GetAudioBean, so the
    // next sounds reuse them.
    PausePlayingSounds();
}

void AudioManager::StopSound(AudioClipKey key) {
    if (auto clip = GetAudioClipKey(key)) StopAudioClip(clip);
}

// Clips are matched by identity, not by name, and every pooled source holding this one loses it,
// paused sources included. The music source is not in the pool and is left alone.
void AudioManager::StopAudioClip(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!clip) return;
    for (AudioBean& b : m_audioSource)
        if (Engine::AudioSource* s = b.audioSource.Get(); s && s->clip() == clip) s->SetClip(nullptr);
}

void AudioManager::OnApplicationFocus(bool hasFocus) {
    // PlayMusic and PlayAudioSound read this flag, so sounds requested while the application is
    // away stay silent. The switches themselves are not changed by a loss of focus, which is how
    // the return knows what to bring back.
    hasFocus_ = hasFocus;
    if (canPlayBgm) {
        if (hasFocus)
            FixPlayBgmState(true);
        else
            PauseMusic();
    }
    if (canPlaySound) {
        if (hasFocus)
            FixPlaySoundState(true);  // listeners hear it; paused sounds stay paused
        else
            PausePlayingSounds();
    }
}

void AudioManager::PauseMusic() {
    // Only playing music is paused, so a source that never started is not taken for a paused one
    // when FixPlayBgmState chooses between resuming and starting.
    if (Engine::AudioSource* music = MusicPlayer.Get(); music && music->isPlaying()) music->Pause();
}

void AudioManager::PausePlayingSounds() {
    for (AudioBean& b : m_audioSource)
        if (Engine::AudioSource* s = b.audioSource.Get(); s && s->isPlaying()) s->Pause();
}

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] {
    // These statics outlive the manager object, so without the reset the next runtime would
    // inherit old listener pointers and a false record of music having started.
    AudioManager::_soundStates.Clear();
    AudioManager::isPlayedMusic = false;
});
}  // namespace
