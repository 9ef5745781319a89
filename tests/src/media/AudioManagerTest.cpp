/*
 * Drives AudioManager through its static calls on a silent back end and reads the outcome from its
 * audio sources: one for music and a pool of up to three for sounds. Make stores the two switches,
 * builds a manager and swaps in test clips; Play then starts sounds at distinct times on a fixed
 * clock. PoolClips and PoolPlaying turn the pool into short values, in pool order, that the tests
 * compare after each step. The manager pointer, listener list and music flag are static, so the
 * fixture resets the list and the flag around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/StartupFailure.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/io/WallClock.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "media/AudioManager.h"
#include "save/UIData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Brenlow::database::UIData;
using Engine::AudioClip;
using Engine::AudioSource;

// The length follows from the sample count: 0.5 seconds at 8000 samples a second gives 4000
// samples on one channel.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds) {
    Engine::PcmSound s;
    s.frequency = 8000;
    s.channels = 1;
    s.samples.assign(static_cast<size_t>(seconds * 8000.0f), 1000);
    return AudioClip::Create(name, std::move(s));
}

// Keeps each notification in order, so a test sees a missing or doubled call as well as a wrong
// value.
struct Listener : ISoundState {
    std::vector<bool> heard;
    void OnSoundStateChange(bool open) override { heard.push_back(open); }
};

// A manager built as the program builds it, on the silent back end with a fixed clock; the sound keys
// get long test clips so that nothing ends by itself unless a test wants it to.
class AudioManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::UseFixed(1'700'000'000'000);
        AudioManager::_soundStates.Clear();
        AudioManager::isPlayedMusic = false;
    }
    // The listeners are locals of the tests and are already gone here, so the static list is
    // emptied before the engine is taken down and before another test could notify them.
    void TearDown() override {
        AudioManager::_soundStates.Clear();
        AudioManager::isPlayedMusic = false;
        EngineTest::TearDown();
        Engine::WallClock::UseSystem();
    }

    // The switches must be stored before Build, which decides from them whether the music starts.
    // The clips are replaced after it, because Build fills in its own. Note the store's naming:
    // SetBgmState is the music, SetMusicState the sounds.
    AudioManager* Make(bool music = true, bool sound = true) {
        UIData::SetBgmState(music);
        UIData::SetMusicState(sound);
        AudioManager* am = AudioManager::Build();
        am->GE_click = click;
        am->Se_Mining = mining;
        am->reception_click = reception;
        am->GE_receive_coin = coin;
        am->Se_Upgrade = upgrade;
        return am;
    }
    // Plays a sound a millisecond after the previous one.
    void Play(AudioClipKey key, bool loop) {
        // The pool ranks playing sources by playTime in milliseconds. On a clock that stood still,
        // successive sounds would tie and the tests couldn't tell which started first.
        Engine::WallClock::Advance(1);
        AudioManager::PlayAudioFromKey(key, loop);
    }
    // An entry whose source is gone or has no clip is shown as "-", so positions in the list still
    // match the pool.
    static std::vector<std::string> PoolClips(const AudioManager* am) {
        std::vector<std::string> names;
        for (const AudioBean& b : am->m_audioSource) {
            const AudioSource* s = b.audioSource.Get();
            names.push_back(s && s->clip() ? s->clip()->name() : "-");
        }
        return names;
    }
    // One digit per entry, so the length of the string also shows the pool's size: "10" is two
    // entries with the first playing.
    static std::string PoolPlaying(const AudioManager* am) {
        std::string s;
        for (const AudioBean& b : am->m_audioSource) s += b.audioSource->isPlaying() ? '1' : '0';
        return s;
    }
    // The cast to a reference throws std::bad_cast if another back end is in use, rather than
    // giving a null to trip over later.
    Engine::SilentAudioBackend& Silent() {
        return dynamic_cast<Engine::SilentAudioBackend&>(Engine::AudioService::Get().backend());
    }

    // The click is short enough for one step of 0.6 seconds to end it. The others last 10 seconds,
    // longer than the time any test here lets pass.
    std::shared_ptr<AudioClip> click = Tone("click", 0.5f), mining = Tone("mining", 10.0f),
                               reception = Tone("reception", 10.0f), coin = Tone("coin", 10.0f),
                               upgrade = Tone("upgrade", 10.0f);
};

TEST_F(AudioManagerTest, BuildLoadsEveryKeyAndStartsTheMusic) {
    AudioManager* am = Make();
    ASSERT_EQ(AudioManager::Am.Get(), am);
    // The build's placeholder sounds (before the test clips replaced some of them).
    AudioManager* fresh = AudioManager::Build();
    // Keys 0 to 14 are tried in turn. BGM_lobby alone must give no clip, since the music is held
    // in the bgm field instead.
    for (int k = 0; k <= 14; ++k) {
        const auto key = static_cast<AudioClipKey>(k);
        EXPECT_EQ(fresh->GetAudioClipKey(key) != nullptr, key != AudioClipKey::BGM_lobby) << ToString(key);
    }
    // One past the last key: an unknown value gives null.
    EXPECT_FALSE(fresh->GetAudioClipKey(static_cast<AudioClipKey>(15)));
    ASSERT_TRUE(fresh->bgm);
    AudioSource* music = fresh->MusicPlayer.Get();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), AudioManager::BGM_VOLUME);
    EXPECT_EQ(music->clip(), fresh->bgm);
    EXPECT_TRUE(AudioManager::isPlayedMusic);
    EXPECT_TRUE(AudioManager::IsPlayBgm());
    EXPECT_TRUE(AudioManager::IsPlayMusic());
}

TEST_F(AudioManagerTest, TheBootBuildsTheManagerAndAcceptedClicksPlayTheClickSound) {
    TestSupport::LogCapture quiet;
    // The failure record outlives a test, so it is cleared before the boot, to judge this boot
    // alone, and again at the end.
    StartupFailure::Reset();
    GameStartup::Boot();
    ASSERT_FALSE(StartupFailure::Failed());
    AudioManager* am = AudioManager::Am.Get();
    ASSERT_TRUE(am);
    EXPECT_TRUE(am->MusicPlayer->isPlaying());
    Engine::WallClock::Advance(1000);
    // CanClickBtn is more than a question: when it accepts a click it also plays the click sound,
    // which is why one call leaves one pool entry.
    ASSERT_TRUE(GameManager::I()->CanClickBtn());
    ASSERT_EQ(am->m_audioSource.size(), 1u);
    EXPECT_EQ(am->m_audioSource[0].audioSource->clip(), am->GE_click);
    EXPECT_TRUE(am->m_audioSource[0].audioSource->isPlaying());
    StartupFailure::Reset();
}

TEST_F(AudioManagerTest, SwitchesComeFromTheSettingsStoreAndIsPlayMusicIsTheSoundSwitch) {
    AudioManager* am = Make(/*music=*/false, /*sound=*/true);
    EXPECT_TRUE(AudioManager::IsPlayMusic());
    EXPECT_FALSE(AudioManager::IsPlayBgm());
    EXPECT_FALSE(am->MusicPlayer->isPlaying());
    // The flag tells whether the music has been started yet. With the switch off, Build leaves it
    // false, and the first switching on has to start the clip rather than resume it.
    EXPECT_FALSE(AudioManager::isPlayedMusic);
    // Switching music on starts it for the first time.
    AudioManager::FixPlayBgmState(true);
    EXPECT_TRUE(am->MusicPlayer->isPlaying());
    EXPECT_TRUE(AudioManager::isPlayedMusic);
    // The manager never writes the store.
    EXPECT_FALSE(UIData::IsBgmState());
}

// Together the steps show the order in which a full pool gives up a source: an idle one, then a
// playing one-shot, then the loop with the smallest playTime. Counting from the start, the first
// three loops are stamped 1, 2 and 3.
TEST_F(AudioManagerTest, AFourthSoundTakesTheRightSourceOfAFullPool) {
    AudioManager* am = Make();
    Play(AudioClipKey::Se_Mining, true);
    Play(AudioClipKey::reception_click, true);
    Play(AudioClipKey::GE_receive_coin, true);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"mining", "reception", "coin"}));
    for (const AudioBean& b : am->m_audioSource) {
        EXPECT_FLOAT_EQ(b.audioSource->volume(), AudioManager::UI_VOLUME);
        EXPECT_FALSE(b.audioSource->playOnAwake());
    }
    // Three loops: the one that started first gives way.
    Play(AudioClipKey::Se_Upgrade, false);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"upgrade", "reception", "coin"}));
    // A reused source is stamped anew, otherwise it would still count as the oldest.
    EXPECT_EQ(am->m_audioSource[0].playTime, Engine::WallClock::UtcNowMs());
    EXPECT_EQ(PoolPlaying(am), "111");
    // A playing one-shot goes before any loop.
    Play(AudioClipKey::Se_Mining, true);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"mining", "reception", "coin"}));
    // Now the oldest loop is the second; an idle source goes before everything.
    am->m_audioSource[2].audioSource->Pause();
    // The paused third source is taken even though "reception", stamped 2, is the oldest loop.
    Play(AudioClipKey::Se_Upgrade, true);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"mining", "reception", "upgrade"}));
    // The stamps are now 5, 2 and 6, so the second entry gives way.
    Play(AudioClipKey::GE_receive_coin, true);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"mining", "coin", "upgrade"}));
    EXPECT_EQ(am->m_audioSource.size(), 3u);
}

TEST_F(AudioManagerTest, PoolChoiceBeforeItIsFullAndOnTies) {
    AudioManager* am = Make();
    // Two entries, the first playing and the second idle: the second is taken and the pool does not grow.
    Play(AudioClipKey::Se_Mining, true);
    Play(AudioClipKey::GE_click, false);
    Step(1, 0.6f);  // the click has ended
    EXPECT_EQ(PoolPlaying(am), "10");
    Play(AudioClipKey::GE_receive_coin, true);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"mining", "coin"}));
    // Loops started in the same millisecond: the first in the pool gives way.
    Engine::WallClock::Advance(5);
    // Both sources are playing and the pool has room, so a third entry is added.
    AudioManager::PlayAudioFromKey(AudioClipKey::reception_click, true);
    // Equal stamps are forced here, because the order of starting would otherwise decide.
    for (AudioBean& b : am->m_audioSource) b.playTime = 42;
    AudioManager::PlayAudioFromKey(AudioClipKey::Se_Upgrade, false);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"upgrade", "coin", "reception"}));
    // Two idle sources: the first in the pool.
    am->m_audioSource[1].audioSource->Pause();
    am->m_audioSource[2].audioSource->Pause();
    Play(AudioClipKey::Se_Mining, false);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"upgrade", "mining", "reception"}));
    // A key without a clip plays nothing and stops nothing.
    Play(AudioClipKey::BGM_lobby, false);
    AudioManager::StopSoundFromKey(AudioClipKey::BGM_lobby);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"upgrade", "mining", "reception"}));
}

TEST_F(AudioManagerTest, SoundSwitchPausesAndTellsListenersButNeverResumes) {
    AudioManager* am = Make();
    Listener first, second;
    AudioManager::AddSoundStateCallback(&first);
    AudioManager::AddSoundStateCallback(&second);
    // The same listener is added twice on purpose; the single entry per change checked below shows
    // that the repeat is ignored.
    AudioManager::AddSoundStateCallback(&first);
    Play(AudioClipKey::Se_Mining, true);
    Play(AudioClipKey::GE_receive_coin, false);
    AudioManager::FixPlaySoundState(false);
    EXPECT_EQ(PoolPlaying(am), "00");
    EXPECT_FALSE(AudioManager::IsPlayMusic());
    EXPECT_TRUE(am->MusicPlayer->isPlaying()) << "the music has its own switch";
    // While off, a sound takes an entry and its clip but stays silent.
    Play(AudioClipKey::Se_Upgrade, false);
    // Both sources were paused by the switch, so the first idle one takes the new clip.
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"upgrade", "coin"}));
    EXPECT_EQ(PoolPlaying(am), "00");

    AudioManager::FixPlaySoundState(true);
    EXPECT_EQ(PoolPlaying(am), "00");
    Play(AudioClipKey::reception_click, true);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"reception", "coin"}));
    EXPECT_EQ(PoolPlaying(am), "10");
    EXPECT_EQ(first.heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(second.heard, (std::vector<bool>{false, true}));
    AudioManager::RemoveSoundStateCallback(&first);
    // Notifies the listeners without touching the switch. One removal was enough for the listener
    // that was added twice.
    AudioManager::OnCallBackISoundState(false);
    EXPECT_EQ(first.heard.size(), 2u);
    EXPECT_EQ(second.heard.size(), 3u);
}

TEST_F(AudioManagerTest, FocusLossPausesMusicAndSoundsAndRegainResumesTheMusicOnly) {
    AudioManager* am = Make();
    Listener listener;
    AudioManager::AddSoundStateCallback(&listener);
    Play(AudioClipKey::Se_Mining, true);
    // Ten frames of 0.1 seconds put the music at about 1.0, so a restart from 0 can be told from a
    // resume.
    Step(10, 0.1f);
    runtime->SendApplicationFocus(false);
    EXPECT_FALSE(am->MusicPlayer->isPlaying());
    EXPECT_TRUE(am->MusicPlayer->isPaused());
    EXPECT_EQ(PoolPlaying(am), "0");
    const Engine::VoiceId music = Silent().musicVoice();
    const float pausedAt = Silent().Position(music);
    EXPECT_NEAR(pausedAt, 1.0f, 0.05f);
    // Away: a new sound stays silent.
    Play(AudioClipKey::GE_receive_coin, false);
    // The new sound took over the paused source, so there is still one entry, and it doesn't play.
    EXPECT_EQ(PoolPlaying(am), "0");
    // Another second passes while away; the position compared below must not have moved.
    Step(10, 0.1f);

    runtime->SendApplicationFocus(true);
    EXPECT_TRUE(am->MusicPlayer->isPlaying());
    // The voice id and the position are checked together: the same voice at the same place means
    // the clip was continued.
    EXPECT_EQ(Silent().musicVoice(), music) << "resumed, not started over";
    EXPECT_NEAR(Silent().Position(music), pausedAt, 1e-4f);
    EXPECT_EQ(PoolPlaying(am), "0") << "paused sounds stay paused";
    // The loss of focus sends nothing; the single true comes from its return.
    EXPECT_EQ(listener.heard, (std::vector<bool>{true}));
    Play(AudioClipKey::Se_Upgrade, false);
    EXPECT_EQ(PoolPlaying(am), "1");
}

TEST_F(AudioManagerTest, FocusLeavesTheMusicAloneWhileItsSwitchIsOff) {
    AudioManager* am = Make(/*music=*/true, /*sound=*/false);
    Listener listener;
    AudioManager::AddSoundStateCallback(&listener);
    AudioManager::FixPlayBgmState(false);
    EXPECT_TRUE(am->MusicPlayer->isPaused());
    runtime->SendApplicationFocus(false);
    // Regaining focus must not resume the music by itself, because here it was the switch that
    // paused it.
    runtime->SendApplicationFocus(true);
    EXPECT_TRUE(am->MusicPlayer->isPaused());
    EXPECT_FALSE(am->MusicPlayer->isPlaying());
    EXPECT_TRUE(listener.heard.empty()) << "sound is off: focus tells nobody";
    // Music back on: it carries on from where it paused.
    AudioManager::FixPlayBgmState(true);
    EXPECT_TRUE(am->MusicPlayer->isPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchedOnAfterANewClipWhileOffIsNotSilent) {
    AudioManager* am = Make();
    AudioManager::FixPlayBgmState(false);
    // A new clip while off stops the old one; switching on must start the new one.
    AudioManager::PlayMusic(mining);
    EXPECT_FALSE(am->MusicPlayer->isPlaying());
    // There is nothing paused to resume for the new clip, so an unpause alone would leave the
    // music silent with its switch on.
    AudioManager::FixPlayBgmState(true);
    EXPECT_TRUE(am->MusicPlayer->isPlaying());
    EXPECT_EQ(am->MusicPlayer->clip(), mining);
    AudioManager::StopMusic();
    // StopMusic pauses; it doesn't rewind or drop the clip.
    EXPECT_TRUE(am->MusicPlayer->isPaused());
}

TEST_F(AudioManagerTest, CallerOwnedSourcesAndStops) {
    auto* own = Engine::GameObject::Create("truck")->AddComponent<AudioSource>();
    own->SetPlayOnAwake(false);
    own->SetVolume(0.8f);
    // No manager yet: plays at volume 0.
    AudioManager::PlaySound(own, mining, true);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_FLOAT_EQ(own->volume(), 0.0f);
    // A null source is accepted, with or without a manager.
    AudioManager::PlaySound(nullptr, mining, true);

    AudioManager* am = Make();
    // The play without a manager left the volume at 0, so it is set again before the next check.
    own->SetVolume(0.8f);
    AudioManager::PlaySound(own, coin, false);
    EXPECT_TRUE(own->loop() == false && own->clip() == coin);
    EXPECT_FLOAT_EQ(own->volume(), 0.8f) << "with sound on the owner keeps its volume";
    AudioManager::FixPlaySoundState(false);
    AudioManager::PlaySound(own, mining, true);
    // A caller's source is muted but does run while sound is off, unlike a pooled one, which isn't
    // started at all.
    EXPECT_TRUE(own->isPlaying());
    EXPECT_FLOAT_EQ(own->volume(), 0.0f);
    AudioManager::StopSound(own);
    // Stopping a caller's source also takes its clip away.
    EXPECT_FALSE(own->clip());
    AudioManager::StopSound(static_cast<AudioSource*>(nullptr));
    AudioManager::FixPlaySoundState(true);

    // Stops by key and by clip clear the clip of every pooled source that has it; StopSound pauses.
    Play(AudioClipKey::Se_Mining, true);
    Play(AudioClipKey::GE_receive_coin, true);
    AudioManager::PlaySound(mining, false);
    // The clip was already looping in the first entry, yet it gets an entry of its own: a clip may
    // be in the pool more than once.
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"mining", "coin", "mining"}));
    AudioManager::StopSoundFromKey(AudioClipKey::Se_Mining);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"-", "coin", "-"}));
    AudioManager::StopSound(std::shared_ptr<AudioClip>());
    AudioManager::StopSound(coin);
    EXPECT_EQ(PoolClips(am), (std::vector<std::string>{"-", "-", "-"}));
    Play(AudioClipKey::Se_Upgrade, true);
    AudioManager::StopSound();
    EXPECT_EQ(PoolPlaying(am), "000");
    // Without an argument the sources are paused and keep their clips.
    EXPECT_EQ(PoolClips(am)[0], "upgrade");
}

}  // namespace
