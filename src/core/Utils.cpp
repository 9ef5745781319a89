#include "core/Utils.h"

#include <cstdint>
#include <random>

Engine::Vector2 Utils::BetweenPoint(Engine::Vector2 start, Engine::Vector2 end, float progress) {
    const Engine::Vector2 delta = end - start;
    const float distance = delta.Magnitude();
    if (distance <= 0.0f) return start;
    return start + delta / distance * (distance * progress);
}

std::string Utils::CreateKey() {
    // Keys must differ between runs, so they come from the system's entropy rather than the seeded
    // game random source. Version 4 layout: random bits with the version and variant nibbles set.
    static std::mt19937_64 source{std::random_device{}()};
    uint8_t bytes[16];
    for (int i = 0; i < 16; i += 8) {
        const uint64_t v = source();
        for (int j = 0; j < 8; ++j) bytes[i + j] = static_cast<uint8_t>(v >> (8 * j));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char hex[] = "0123456789abcdef";
    std::string key;
    key.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) key += '-';
        key += hex[bytes[i] >> 4];
        key += hex[bytes[i] & 0x0F];
    }
    return key;
}
