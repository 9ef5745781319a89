/*
 * Turns recipes into mono sample buffers by adding up simple voices. Render and RenderMusic size a
 * float buffer, seed one noise source from the recipe's name and seed, and let AddLayer mix layer
 * after layer into it; both make extra room past the end and fold it back into the beginning so
 * that the result can loop. ToPcm16 then scales the sum to a wanted peak and converts it. The
 * noise source is shared by all layers of a buffer, so adding, removing or reordering layers
 * changes the random values that later ones get.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace SfxGen {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Small deterministic noise source.
class Noise {
public:
    // Shifts and xors can't leave a state of zero, so a zero seed is replaced by a fixed nonzero
    // one.
    explicit Noise(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    float Next() {  // -1..1
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // The low 24 bits over half their range: 0 gives -1 and 0x7FFFFF gives 0.
        return static_cast<float>(s_ & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.0f;
    }
    float Unit() { return (Next() + 1.0f) * 0.5f; }

private:
    uint32_t s_;
};

// `phase` is the position within one cycle, 0 up to 1. An unknown wave name sounds as a sine. The
// noise branch ignores the phase and takes one draw per sample.
float Wave(const std::string& wave, float phase, Noise& noise) {
    if (wave == "square") return phase < 0.5f ? 1.0f : -1.0f;
    if (wave == "triangle") return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    if (wave == "saw") return 2.0f * phase - 1.0f;
    if (wave == "noise") return noise.Next();
    return std::sin(kTwoPi * phase);
}

// Share of the distance to the input that a one-pole filter moves per sample: 1600 Hz at a rate of
// 22050 gives about 0.37. Higher cutoffs come closer to 1.
float OnePole(float cutoff, int rate) {
    return 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(rate));
}

// Adds to what `out` already holds and does not grow it: samples before the beginning are skipped
// and those past the end are cut.
void AddLayer(std::vector<float>& out, const Layer& l, int rate, Noise& noise) {
    const int n = static_cast<int>(l.length * static_cast<float>(rate));
    if (n <= 0) return;
    // A coefficient of 1 makes the low-pass follow its input exactly, which turns it off; 0 skips
    // the high-pass below.
    const float lpA = l.lowpass > 0.0f ? OnePole(l.lowpass, rate) : 1.0f;
    const float hpA = l.highpass > 0.0f ? OnePole(l.highpass, rate) : 0.0f;
    for (int r = 0; r < std::max(1, l.repeat); ++r) {
        // Drawn even when the jitter is 0, so turning jitter on or off does not shift the noise
        // that follows. A jitter of 0.1 spreads the pitch over 0.9 to 1.1 times.
        const float pitch = 1.0f + l.jitter * noise.Next();
        const int first =
            static_cast<int>((l.start + static_cast<float>(r) * l.every) * static_cast<float>(rate));
        float phase = 0.0f, lp = 0.0f, hp = 0.0f;
        for (int i = 0; i < n; ++i) {
            const int at = first + i;
            if (at < 0) continue;
            if (at >= static_cast<int>(out.size())) break;
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            float f = l.from * pitch;
            // Equal times give equal pitch ratios: 130 Hz to 45 Hz passes about 76 Hz halfway. The
            // ratio uses the unjittered ends, so a jittered repeat keeps the same glide, shifted
            // as a whole.
            if (l.to > 0.0f) f *= std::pow(l.to / l.from, t / l.length);
            if (l.vibrato > 0.0f) f *= 1.0f + l.vibratoDepth * std::sin(kTwoPi * l.vibrato * t);
            // The phase is summed sample by sample, since a product of frequency and time would
            // jump while the glide or vibrato changes `f`.
            phase += f / static_cast<float>(rate);
            phase -= std::floor(phase);
            float x = Wave(l.wave, phase, noise);
            lp += lpA * (x - lp);
            x = lp;
            if (hpA > 0.0f) {
                hp += hpA * (x - hp);
                x -= hp;  // what the low-passed copy leaves: the highs
            }
            float env = l.attack > 0.0f ? std::min(1.0f, t / l.attack) : 1.0f;
            // The fall starts where the attack ends; after one time constant the level is about
            // 37%.
            if (l.decay > 0.0f && t > l.attack) env *= std::exp(-(t - l.attack) / l.decay);
            const float left = l.length - t;
            if (l.release > 0.0f && left < l.release) env *= std::max(0.0f, left / l.release);
            // Swings between full level and 1 - amDepth, starting at full: a depth of 0.5 moves
            // between 1 and 0.5.
            if (l.am > 0.0f) env *= 1.0f - l.amDepth * 0.5f * (1.0f - std::cos(kTwoPi * l.am * t));
            out[at] += x * env * l.gain;
        }
    }
}

// FNV-1a with the seed mixed into its start value, so two names under one seed get different
// noise. Reading bytes as unsigned keeps the result the same where plain char is signed.
uint32_t Hash(const std::string& s, uint32_t seed) {
    uint32_t h = 2166136261u ^ seed;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

std::vector<float> Render(const SoundRecipe& recipe, int rate, uint32_t seed) {
    const int n = std::max(1, static_cast<int>(recipe.seconds * static_cast<float>(rate)));
    // A loop is rendered a little longer and its overhang blended into its beginning.
    const int fade = recipe.loop ? std::min(n / 4, rate / 10) : 0;
    std::vector<float> out(static_cast<size_t>(n + fade), 0.0f);
    Noise noise(Hash(recipe.name, seed));
    for (Layer l : recipe.layers) {
        // The small tolerance lets a layer meant to end with the sound count as held despite float
        // rounding. The loop works on a copy of the layer, so the recipe keeps its length.
        if (recipe.loop && l.start + l.length >= recipe.seconds - 1e-3f)
            l.length +=
                static_cast<float>(fade) / static_cast<float>(rate);  // a held layer runs through the seam
        AddLayer(out, l, rate, noise);
    }
    for (int i = 0; i < fade; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(fade);
        // Sample 0 becomes out[n], the one that follows out[n - 1], so the jump back is smooth;
        // the weight then moves over to the original beginning.
        out[i] = out[i] * t + out[n + i] * (1.0f - t);
    }
    out.resize(static_cast<size_t>(n));
    return out;
}

// Needs a nonzero tempo. At 120 bpm a bar of four beats lasts 2 s, so four chords played twice
// make 16 s.
std::vector<float> RenderMusic(const MusicRecipe& m, int rate) {
    const float beat = 60.0f / m.bpm, barLength = 4.0f * beat;
    const int bars = static_cast<int>(m.chords.size()) * std::max(1, m.repeats);
    const int n = static_cast<int>(static_cast<float>(bars) * barLength * static_cast<float>(rate));
    const int tail = rate * 2;  // ringing notes past the end go round to the beginning
    std::vector<float> out(static_cast<size_t>(n + tail), 0.0f);
    Noise noise(Hash(m.name, m.seed));
    auto hz = [&](float semis) { return m.key * std::pow(2.0f, semis / 12.0f); };
    const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};  // major pentatonic over two octaves
    // Kept across bars, so the melody goes on from its last note instead of starting again with
    // each chord.
    int degree = 4;
    for (int bar = 0; bar < bars; ++bar) {
        const std::vector<int>& chord = m.chords[static_cast<size_t>(bar) % m.chords.size()];
        // An empty chord is a bar of rest: no drums or melody either, and no noise drawn.
        if (chord.empty()) continue;
        const float t0 = static_cast<float>(bar) * barLength;
        for (int semis : chord) {  // pad
            Layer pad;
            pad.wave = "triangle";
            pad.from = hz(static_cast<float>(semis));
            pad.start = t0;
            pad.length = barLength;
            pad.attack = 0.25f;
            pad.release = 0.35f;
            pad.gain = 0.05f;
            pad.lowpass = 1600.0f;
            AddLayer(out, pad, rate, noise);
        }
        for (int b = 0; b < 4; ++b) {  // bass: root on 1 and 3, fifth on 2 and 4
            Layer bass;
            bass.wave = "square";
            // The chord's first entry counts as its root and sounds two octaves down: 0 with the
            // default key of 261.63 Hz gives 65.4 Hz.
            bass.from = hz(static_cast<float>(chord[0] + (b % 2 ? 7 : 0)) - 24.0f);
            bass.start = t0 + static_cast<float>(b) * beat;
            bass.length = beat * 0.9f;
            bass.decay = beat * 0.5f;
            bass.release = 0.05f;
            bass.gain = 0.16f;
            bass.lowpass = 500.0f;
            AddLayer(out, bass, rate, noise);

            Layer kick;  // kick on 1 and 3, snare on 2 and 4
            // The kick keeps the layer's default sine wave and gets its thump from the fast glide
            // down.
            if (b % 2 == 0) {
                kick.from = 130.0f;
                kick.to = 45.0f;
                kick.length = 0.22f;
                kick.decay = 0.07f;
                kick.gain = 0.45f;
            } else {
                kick.wave = "noise";
                kick.length = 0.15f;
                kick.decay = 0.05f;
                kick.gain = 0.12f;
                kick.lowpass = 5000.0f;
                kick.highpass = 900.0f;
            }
            kick.start = t0 + static_cast<float>(b) * beat;
            AddLayer(out, kick, rate, noise);

            Layer hat;
            hat.wave = "noise";
            hat.start = t0 + (static_cast<float>(b) + 0.5f) * beat;
            hat.length = 0.05f;
            hat.decay = 0.015f;
            hat.gain = 0.05f;
            hat.highpass = 6000.0f;
            AddLayer(out, hat, rate, noise);
        }
        for (int e = 0; e < 8; ++e) {  // melody on eighth notes: a random walk over the scale
            if (noise.Unit() < 0.4f) continue;
            // Rounding gives steps of -2 to 2, the two largest about half as likely as the others.
            // The clamp keeps the index within the ten entries of `scale`.
            degree = std::clamp(degree + static_cast<int>(std::lround(noise.Next() * 2.0f)), 0, 9);
            Layer note;
            note.wave = "triangle";
            note.from = hz(static_cast<float>(scale[degree]) + 12.0f);
            note.start = t0 + static_cast<float>(e) * beat * 0.5f;
            // Notes start half a beat apart but last 0.9 of one, so neighbours overlap; a last one
            // reaches past its bar.
            note.length = beat * 0.9f;
            note.decay = 0.22f;
            note.gain = 0.14f;
            note.lowpass = 3500.0f;
            AddLayer(out, note, rate, noise);
        }
    }
    // The second bound covers tunes shorter than the two-second tail.
    for (int i = 0; i < tail && i < n; ++i) out[i] += out[n + i];
    out.resize(static_cast<size_t>(n));
    return out;
}

std::vector<int16_t> ToPcm16(const std::vector<float>& samples, float peak) {
    float max = 0.0f;
    for (float s : samples) max = std::max(max, std::fabs(s));
    // A silent buffer stays silent instead of dividing by zero.
    const float scale = max > 1e-9f ? peak / max : 0.0f;
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i] * scale, -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

}  // namespace SfxGen
