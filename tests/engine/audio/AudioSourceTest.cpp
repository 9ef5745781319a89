/*
 * Checks playback state by driving AudioSource over a silent back end, where time moves only as
 * far as the tests step it. The fixture supplies a one-second clip and a source that does not
 * start by itself; tests call Play, step frames and then ask the source or the back end's voices
 * what happened. Other tests cover loading clips by name, decoding WAV bytes built by hand, and
 * the mixer back end on SDL's dummy driver. The last one loads the sounds the game expects by name
 * and checks that they are long and loud enough.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/private/MixerAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/io/FileSystem.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {

// Samples are interleaved by channel, and the sine is shifted by the channel number so that
// swapped channels would not compare equal. The frame count is cut to a whole number: 0.25 s at
// 22050 Hz gives 5512 frames, or 11024 samples in stereo. That is why length checks need a
// tolerance.
PcmSound Tone(float seconds, int frequency = 8000, int channels = 1) {
    PcmSound s;
    s.frequency = frequency;
    s.channels = channels;
    const size_t frames = static_cast<size_t>(seconds * static_cast<float>(frequency));
    s.samples.resize(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s.samples[i * channels + c] = static_cast<int16_t>(8000.0 * std::sin(i * 0.3 + c));
    return s;
}

class AudioSourceTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base has to set up first, since the lines after it create engine objects.
        EngineTest::SetUp();
        oneSecond = AudioClip::Create("one", Tone(1.0f));
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        // Playing on awake is turned off so that a voice exists only once a test calls Play.
        source->SetPlayOnAwake(false);
    }
    // Looks up the current back end on each call, so it stays right after UseBackend. The cast is
    // to a reference and throws std::bad_cast if some other back end is installed.
    SilentAudioBackend& Silent() { return dynamic_cast<SilentAudioBackend&>(AudioService::Get().backend()); }

    std::shared_ptr<AudioClip> oneSecond;
    // Belongs to its game object, not to the fixture, so it must not be used once that object is
    // destroyed.
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnpauseGoesOn) {
    source->SetClip(oneSecond);
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Step(3, 0.1f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying()) << "a paused source does not count as playing";
    EXPECT_TRUE(source->isPaused());
    Step(20, 0.1f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
    Step(2, 0.1f);
    // 0.3 s before the pause and 0.2 s after it; the paused two seconds do not count.
    auto* silent = &Silent();
    // The back end is asked by voice id; the first Play in the test got voice 1, and pausing and
    // resuming keeps that same voice.
    EXPECT_NEAR(silent->Position(1), 0.5f, 1e-4f);
    // A looping clip goes round.
    Step(10, 0.1f);
    // One more second takes the position from 0.5 to 1.5, which wraps to 0.5 in the one-second
    // clip. The wider tolerance leaves room for rounding over the additional steps.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(silent->Position(1), 0.5f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
    source->UnPause();
    EXPECT_FALSE(source->isPlaying()) << "a stopped source does not resume";
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsLength) {
    source->SetClip(oneSecond);
    source->Play();
    // Nine steps reach 0.9 s and two more reach 1.1 s. Both checks stay clear of exactly 1.0 s,
    // where summed float steps could fall on either side.
    Step(9, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    Step(2, 0.1f);
    EXPECT_FALSE(source->isPlaying());
    // A voice that has run out is removed by the back end, not just marked as ended.
    EXPECT_EQ(Silent().voiceCount(), 0u);
    source->Play();  // plays again from the start
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ClipChangeStopsAndVolumeAppliesAtOnce) {
    source->SetClip(oneSecond);
    source->Play();
    source->SetVolume(0.3f);
    // Read without a Step in between: the new volume must reach the playing voice immediately.
    EXPECT_FLOAT_EQ(Silent().Volume(1), 0.3f);
    source->SetVolume(4.0f);
    // Values above 1 are clamped, so 4 is stored as 1.
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetClip(oneSecond);  // the same clip: nothing changes
    EXPECT_TRUE(source->isPlaying());
    source->SetClip(nullptr);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // without a clip: nothing
    EXPECT_EQ(Silent().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    source->SetClip(oneSecond);
    source->SetLoop(true);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    {
        // The inner scope limits the capture to this one Play call, which must warn and start
        // nothing.
        TestSupport::LogCapture log;
        source->Play();
        EXPECT_TRUE(log.Has(LogType::Warning, "disabled source"));
    }
    EXPECT_FALSE(source->isPlaying());
    source->SetPlayOnAwake(true);
    // Activating the object again starts the clip because play-on-awake was switched on while it
    // was inactive.
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    Object::Destroy(source->gameObject());
    // Destroy is completed by the step; after that the looping voice must be gone, or it would
    // sound on without an owner.
    Step();
    EXPECT_EQ(Silent().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, OneMusicChannel) {
    auto* other = GameObject::Create("radio")->AddComponent<AudioSource>();
    for (AudioSource* s : {source, other}) {
        s->SetClip(oneSecond);
        s->SetLoop(true);
        s->SetMusic(true);
    }
    // Order matters here: the source that plays last holds the music channel, and the earlier one
    // is stopped, not paused or mixed in.
    source->Play();
    other->Play();
    EXPECT_FALSE(source->isPlaying()) << "the newer music takes the channel";
    EXPECT_TRUE(other->isPlaying());
    // Effects play beside the music.
    auto* effect = GameObject::Create("fx")->AddComponent<AudioSource>();
    effect->SetClip(oneSecond);
    effect->Play();
    EXPECT_TRUE(other->isPlaying());
    EXPECT_TRUE(effect->isPlaying());
}

TEST_F(AudioSourceTest, ReplacedBackEndLeavesSourcesStopped) {
    source->SetClip(oneSecond);
    source->SetLoop(true);
    source->Play();
    // The source still remembers a voice from the old back end at this point, and must not report
    // it as playing in the new one.
    AudioService::Get().UseBackend(std::make_unique<SilentAudioBackend>());
    EXPECT_FALSE(source->isPlaying());
    source->Pause();  // harmless on a voice of the old back end
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ClipsLoadByNameFromTheAssetRoot) {
    const std::string previous = Resources::Root();
    const std::string root = dir.File("assets");
    ASSERT_TRUE(FileSystem::CreateDirectory(root + "/Audio"));
    ASSERT_TRUE(
        FileSystem::WriteAllText(root + "/Audio/GE_click.wav", WavFile::Encode(Tone(0.25f, 22050, 2))));
    ASSERT_TRUE(FileSystem::WriteAllText(root + "/Audio/broken.wav", "RIFF....WAVEjunk"));
    Resources::SetRoot(root);
    auto clip = AudioService::Get().LoadClip("Audio/GE_click");
    // The root is shared state that outlives the test, so it is put back before the ASSERT, which
    // would otherwise return early and leave the temporary folder in place for later tests.
    Resources::SetRoot(previous);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);
    // The root has already been switched back, so receiving the same pointer shows that the clip
    // is kept by name and not read again.
    EXPECT_EQ(AudioService::Get().LoadClip("Audio/GE_click"), clip) << "loaded once, shared";

    TestSupport::LogCapture log;
    Resources::SetRoot(root);
    EXPECT_FALSE(AudioService::Get().LoadClip("Audio/broken"));
    EXPECT_FALSE(AudioService::Get().LoadClip("Audio/none"));
    EXPECT_FALSE(AudioService::Get().LoadClip("Audio/none"));
    Resources::SetRoot(previous);
    // Three loads fail, but the second request for "Audio/none" stays quiet; the broken file
    // accounts for the other error.
    EXPECT_EQ(log.Count(LogType::Error), 2) << "one error per missing name";
}

TEST(WavFile, DecodesCommonSampleFormats) {
    PcmSound s = Tone(0.01f, 8000, 2);
    PcmSound back;
    std::string error;
    ASSERT_TRUE(WavFile::Decode(WavFile::Encode(s), back, error)) << error;
    EXPECT_EQ(back.samples, s.samples);

    // A hand-made 8-bit mono file with an odd-sized chunk before the data.
    std::string b = "RIFF";
    // WAV numbers are little-endian, so the lowest byte is written first, whatever the byte order
    // of the machine.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        b.push_back(static_cast<char>(v));
        b.push_back(static_cast<char>(v >> 8));
    };
    // The overall RIFF size is left at 0, and decoding must still succeed, so the decoder cannot
    // depend on it.
    put32(0);
    b += "WAVEfmt ";
    // The 16-byte format chunk: PCM, one channel, 11025 samples per second, 11025 bytes per
    // second, one byte per frame and 8 bits per sample.
    put32(16);
    put16(1);
    put16(1);
    put32(11025);
    put32(11025);
    put16(1);
    put16(8);
    b += "LIST";
    // The size counts the three bytes of text but not the padding byte that follows. A decoder
    // that skips only three bytes would start one byte early and not recognise the "data" chunk.
    put32(3);
    b += "abc";
    b.push_back(0);  // padding
    b += "data";
    // This chunk has an odd size as well, but no padding follows at the end of the file, and that
    // must be accepted.
    put32(3);
    b.push_back(static_cast<char>(0));
    b.push_back(static_cast<char>(128));
    b.push_back(static_cast<char>(255));
    ASSERT_TRUE(WavFile::Decode(b, back, error)) << error;
    EXPECT_EQ(back.frequency, 11025);
    // 8-bit samples are unsigned with 128 as silence, and widen as (v - 128) * 256: 0 becomes
    // -32768, 128 becomes 0 and 255 becomes 127 * 256 = 32512.
    EXPECT_EQ(back.samples, (std::vector<int16_t>{-32768, 0, 32512}));

    EXPECT_FALSE(WavFile::Decode("RIFF", back, error));
    std::string cut = WavFile::Encode(s);
    // The data chunk still declares its full size, which now reaches 10 bytes beyond the end of
    // the text.
    cut.resize(cut.size() - 10);
    EXPECT_FALSE(WavFile::Decode(cut, back, error));
    EXPECT_NE(error.find("past the end"), std::string::npos);
}

// The real back end on SDL's dummy driver: no sound hardware needed.
TEST(MixerAudioBackend, PlaysPausesAndStopsOnTheDummyDriver) {
    // Must come before Open, because SDL chooses its driver when audio is started. The variable
    // stays set for the rest of the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto mixer = MixerAudioBackend::Open(error);
    if (!mixer) GTEST_SKIP() << "no dummy audio driver: " << error;
    auto clip = AudioClip::Create("tone", Tone(2.0f, 22050, 1));
    const VoiceId v = mixer->Play(*clip, true, 0.5f, false);
    // Id 0 means that no voice was started, so the checks that follow would be pointless.
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(mixer->IsPlaying(v));
    mixer->Pause(v);
    EXPECT_FALSE(mixer->IsPlaying(v));
    EXPECT_TRUE(mixer->IsPaused(v));
    mixer->Resume(v);
    EXPECT_TRUE(mixer->IsPlaying(v));
    const VoiceId m = mixer->Play(*clip, true, 0.2f, true);
    ASSERT_NE(m, 0u);
    EXPECT_TRUE(mixer->IsPlaying(m));
    // The last argument marks a voice as music. Starting a second music voice ends the first,
    // whereas v was started as an effect and has its own life: stopping it below leaves the music
    // running.
    const VoiceId m2 = mixer->Play(*clip, false, 0.2f, true);
    EXPECT_FALSE(mixer->IsPlaying(m)) << "one music channel";
    EXPECT_TRUE(mixer->IsPlaying(m2));
    mixer->Stop(v);
    EXPECT_FALSE(mixer->IsPlaying(v));
    EXPECT_TRUE(mixer->IsPlaying(m2));
}

// The build synthesizes a clip for every sound key that has one, the music and the map objects' loops.
TEST_F(AudioSourceTest, EveryPlaceholderSoundLoadsByName) {
    const char* names[] = {"GE_click",        "GE_receive_coin",     "reception_order_finished",
                           "reception_click", "marketing_click",     "SE_fgm_award",
                           "Se_Build",        "SE_Carton",           "Se_Diamond",
                           "Se_Extension",    "SE_Irongrating",      "Se_Upgrade",
                           "Se_Comeout",      "Se_Mining",           "bgm",
                           "harvest_axe1_on", "harvest_chainsaw_on", "logtruck_engine",
                           "forklift_engine", "truck_engine",        "cutting_work",
                           "peeling_work",    "machine_build",       "train_run",
                           "minecart_run"};
    for (const char* n : names) {
        auto clip = AudioService::Get().LoadClip(std::string("Audio/") + n);
        // Stops at the first clip that is not found, since the lines below dereference it.
        ASSERT_TRUE(clip) << n;
        EXPECT_GT(clip->length(), 0.05f) << n;
        int16_t peak = 0;
        for (int16_t s : clip->sound().samples)
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        // The limit is about a quarter of the 16-bit full scale of 32767, so a file that loads but
        // holds near silence fails too.
        EXPECT_GT(peak, 8000) << n << " is all but silent";
    }
    EXPECT_GT(AudioService::Get().LoadClip("Audio/bgm")->length(), 10.0f);
}
