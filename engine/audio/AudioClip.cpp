/*
 * Builds clips that take over the given name and samples, and numbers them from one process-wide
 * atomic counter starting at 1.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<uint64_t> g_nextClipId{1};
}  // namespace

AudioClip::AudioClip(std::string name, PcmSound sound)
    : name_(std::move(name)), sound_(std::move(sound)), id_(g_nextClipId++) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, PcmSound sound) {
    return std::make_shared<AudioClip>(std::move(name), std::move(sound));
}

}  // namespace Engine
