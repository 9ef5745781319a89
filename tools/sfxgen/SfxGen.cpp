// Synthesizes the placeholder sounds from a declarative list (PlaceholderSounds.json):
//
//   sfxgen LIST OUTDIR
//
// writes OUTDIR/<name>.wav (16-bit mono PCM) for every sound and tune of the list, then OUTDIR/.stamp.
// The same list always gives the same files.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/io/FileSystem.h"
#include "engine/json/Json.h"
#include "tools/sfxgen/Synth.h"

namespace {

// The list's `seed` goes into the noise of its sounds; a tune is rendered from its own recipe's
// seed, so changing this one leaves the music as it was.
struct SoundList {
    int sampleRate = 22050;
    uint32_t seed = 1;
    std::vector<SfxGen::SoundRecipe> sounds;
    std::vector<SfxGen::MusicRecipe> music;
    template <class V>
    void JsonFields(V& v) {
        v("sampleRate", sampleRate);
        v("seed", seed);
        v("sounds", sounds);
        v("music", music);
    }
};

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and the write then does nothing, so this
    // one test covers both steps.
    return static_cast<bool>(f);
}

bool Write(const std::filesystem::path& dir, const std::string& name, const std::vector<float>& samples,
           int rate, float gain) {
    Engine::PcmSound pcm;
    pcm.frequency = rate;
    pcm.channels = 1;
    // ToPcm16 scales to this peak whatever the layers add up to, so `gain` sets the loudness of
    // the file: 0.8 gives a peak of 0.72 of full scale.
    pcm.samples = SfxGen::ToPcm16(samples, 0.9f * gain);
    if (!WriteFile(dir / (name + ".wav"), Engine::WavFile::Encode(pcm))) {
        std::fprintf(stderr, "sfxgen: cannot write %s\n", (dir / (name + ".wav")).string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sfxgen LIST OUTDIR\n");
        return 2;
    }
    const auto text = Engine::FileSystem::ReadAllText(argv[1]);
    SoundList list;
    std::string error;
    if (!text || !Engine::Json::FromText(*text, list, error)) {
        std::fprintf(stderr, "sfxgen: %s: %s\n", argv[1], text ? error.c_str() : "cannot read");
        return 1;
    }
    const std::filesystem::path dir = argv[2];
    std::error_code ec;
    // With the error code this call does not throw; a directory that could not be made shows up as
    // a failed write below.
    std::filesystem::create_directories(dir, ec);
    for (const auto& s : list.sounds) {
        // Entries are checked just before they are rendered, so files written for earlier entries
        // stay when a later one is refused.
        if (s.name.empty() || s.seconds <= 0.0f) {
            std::fprintf(stderr, "sfxgen: a sound needs a name and a length\n");
            return 1;
        }
        if (!Write(dir, s.name, SfxGen::Render(s, list.sampleRate, list.seed), list.sampleRate, s.gain))
            return 1;
    }
    for (const auto& m : list.music) {
        // The tempo divides 60 in RenderMusic and the chord count sets the tune's length, so
        // neither may be zero.
        if (m.name.empty() || m.chords.empty() || m.bpm <= 0.0f) {
            std::fprintf(stderr, "sfxgen: a tune needs a name, a tempo and chords\n");
            return 1;
        }
        if (!Write(dir, m.name, SfxGen::RenderMusic(m, list.sampleRate), list.sampleRate, m.gain)) return 1;
    }
    // Written last, after the sounds and tunes have succeeded; an early return leaves the stamp
    // untouched. Ten sounds and two tunes give "12 sounds".
    if (!WriteFile(dir / ".stamp", std::to_string(list.sounds.size() + list.music.size()) + " sounds\n"))
        return 1;
    return 0;
}
