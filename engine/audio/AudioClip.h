#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/WavFile.h"

namespace Engine {

// A sound held in memory, shared by every source that plays it.
class AudioClip {
public:
    AudioClip(std::string name, PcmSound sound);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return sound_.length(); }  // seconds
    int frequency() const { return sound_.frequency; }
    int channels() const { return sound_.channels; }
    size_t samples() const { return sound_.frames(); }  // per channel
    const PcmSound& sound() const { return sound_; }
    // Unique per clip for the life of the process; back ends key their own copies on it.
    uint64_t id() const { return id_; }

    static std::shared_ptr<AudioClip> Create(std::string name, PcmSound sound);

private:
    std::string name_;
    PcmSound sound_;
    uint64_t id_;
};

}  // namespace Engine
