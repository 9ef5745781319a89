#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// 16-bit PCM sound in memory, channels interleaved.
struct PcmSound {
    int frequency = 0;
    int channels = 0;
    std::vector<int16_t> samples;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    float length() const { return frequency > 0 ? static_cast<float>(frames()) / frequency : 0.0f; }
};

// RIFF WAVE files: reads 8, 16, 24 and 32-bit integer and 32-bit float PCM into 16-bit samples; writes
// 16-bit PCM.
struct WavFile {
    static bool Decode(const std::string& bytes, PcmSound& out, std::string& error);
    static std::string Encode(const PcmSound& sound);
};

}  // namespace Engine
