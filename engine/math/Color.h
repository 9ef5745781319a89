/*
 * Holds a colour as four floats and does its arithmetic channel by channel. Nothing here clamps,
 * so sums and differences can leave [0, 1]; Lerp relies on that for a negative y - x. Alpha takes
 * part in the operators like the other channels, and WithAlpha replaces it alone.
 */
#pragma once

#include <cstdint>

namespace Engine {

// Linear RGBA in [0, 1].
struct Color {
    // Opaque white by default, which leaves another colour unchanged when multiplied with it.
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // A t outside [0, 1] extrapolates past x or y.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) { return x + (y - x) * t; }
    // 0xRRGGBB or 0xRRGGBBAA forms.
    static constexpr Color FromRGB(uint32_t rgb) {
        // Bits above the low 24 are masked off: 0xFF8800 gives (1, 0.533, 0, 1), and an
        // eight-digit value would lose its red byte.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
    }
    static constexpr Color FromRGBA(uint32_t rgba) {
        return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
                (rgba & 0xFF) / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace Engine
