#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SfxGen {

// One voice of a sound: a wave (or noise) with a pitch sweep, an envelope and simple filters, sounded
// `repeat` times, `every` seconds apart.
struct Layer {
    std::string wave = "sine";        // sine, square, triangle, saw, noise
    float from = 440.0f, to = -1.0f;  // Hz; the pitch glides exponentially to `to` over the layer (-1: none)
    float start = 0.0f, length = 0.1f;  // seconds
    float attack = 0.002f;              // linear rise
    float decay = 0.0f;                 // exponential fall time constant; 0 holds the level
    float release = 0.01f;              // linear fall at the end of the layer
    float gain = 0.5f;
    float lowpass = 0.0f, highpass = 0.0f;      // Hz, 0 off (one-pole)
    float am = 0.0f, amDepth = 0.0f;            // tremolo rate (Hz) and depth (0..1)
    float vibrato = 0.0f, vibratoDepth = 0.0f;  // rate (Hz) and depth (fraction of the pitch)
    int repeat = 1;
    float every = 0.0f;
    float jitter = 0.0f;  // random pitch spread of each repeat (fraction)

    template <class V>
    void JsonFields(V& v) {
        v("wave", wave);
        v("from", from);
        v("to", to);
        v("start", start);
        v("length", length);
        v("attack", attack);
        v("decay", decay);
        v("release", release);
        v("gain", gain);
        v("lowpass", lowpass);
        v("highpass", highpass);
        v("am", am);
        v("amDepth", amDepth);
        v("vibrato", vibrato);
        v("vibratoDepth", vibratoDepth);
        v("repeat", repeat);
        v("every", every);
        v("jitter", jitter);
    }
};

struct SoundRecipe {
    std::string name;
    float seconds = 0.5f;
    bool loop = false;  // the end runs seamlessly into the beginning
    float gain = 1.0f;
    std::vector<Layer> layers;

    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("seconds", seconds);
        v("loop", loop);
        v("gain", gain);
        v("layers", layers);
    }
};

// A looping tune: chords, bass, a melody drawn from the scale and light drums.
struct MusicRecipe {
    std::string name;
    float bpm = 100.0f;
    std::vector<std::vector<int>> chords;  // per bar: semitones above the key's root
    int repeats = 2;                       // times the chord list is played
    float key = 261.63f;                   // Hz of the root
    uint32_t seed = 1;
    float gain = 0.8f;

    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("bpm", bpm);
        v("chords", chords);
        v("repeats", repeats);
        v("key", key);
        v("seed", seed);
        v("gain", gain);
    }
};

// Mono samples in -1..1.
std::vector<float> Render(const SoundRecipe& recipe, int rate, uint32_t seed);
std::vector<float> RenderMusic(const MusicRecipe& recipe, int rate);
// Scales to the peak level and converts to 16 bits.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples, float peak);

}  // namespace SfxGen
