#include "engine/io/Random.h"

#include <chrono>
#include <cmath>

namespace Engine {

// xoshiro128** (Blackman and Vigna), seeded through splitmix64: 16 bytes of state, plain integer
// arithmetic, the same draws everywhere.
namespace {

struct Generator {
    uint32_t s[4] = {0, 0, 0, 0};
    bool seeded = false;

    void Seed(uint64_t seed) {
        for (int i = 0; i < 4; i += 2) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            z ^= z >> 31;
            s[i] = static_cast<uint32_t>(z);
            s[i + 1] = static_cast<uint32_t>(z >> 32);
        }
        seeded = true;
    }

    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    uint32_t Next() {
        if (!seeded) {
            // Unseeded runs differ from one start to the next, as players expect.
            Seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                 static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) << 17);
        }
        const uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    // Unbiased draw in [0, span), span > 0 (Lemire's multiply-and-reject).
    uint32_t Below(uint32_t span) {
        uint64_t m = static_cast<uint64_t>(Next()) * span;
        auto low = static_cast<uint32_t>(m);
        if (low < span) {
            const uint32_t threshold = (0u - span) % span;
            while (low < threshold) {
                m = static_cast<uint64_t>(Next()) * span;
                low = static_cast<uint32_t>(m);
            }
        }
        return static_cast<uint32_t>(m >> 32);
    }

    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 come out.
    float Unit() { return static_cast<float>(Next() >> 8) / 16777215.0f; }
};

Generator g_random;

}  // namespace

void Random::InitState(uint64_t seed) {
    g_random.Seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + g_random.Below(span));
}

float Random::Range(float min, float max) {
    const double t = g_random.Unit();
    const double v = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    const double lo = min < max ? min : max;
    const double hi = min < max ? max : min;
    return static_cast<float>(v < lo ? lo : (v > hi ? hi : v));
}

float Random::Value() {
    return g_random.Unit();
}

Vector2 Random::InsideUnitCircle() {
    // The square root of the radius draw spreads points evenly over the area, not crowded at the centre.
    const float radius = std::sqrt(g_random.Unit());
    const float angle = g_random.Unit() * 6.28318531f;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace Engine
