#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"

namespace Engine {

// The runtime's sound: the back end every AudioSource plays through, and the clips by name. It starts
// silent (no device: nothing sounds, time still runs); OpenDevice switches to the sound device.
class AudioService : public RuntimeService {
public:
    AudioService();
    ~AudioService() override;

    static AudioService& Get() { return Runtime::Current().Service<AudioService>(); }

    AudioBackend& backend() { return *backend_; }
    // Replaces the back end; every voice of the old one ends with it.
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    // Counts back-end replacements, so sources can tell their voice belongs to a back end that is gone.
    uint64_t generation() const { return generation_; }

    // Opens the sound device. Without one (no device, no driver) sound stays silent: logged, not an error.
    bool OpenDevice();

    // A clip by asset name ("Audio/GE_click" is Audio/GE_click.wav under an asset root), loaded once and
    // shared. None, with one error logged per name, when the file is missing or unreadable.
    std::shared_ptr<AudioClip> LoadClip(const std::string& name);
    // Makes a clip made in memory answer to its name.
    void AddClip(std::shared_ptr<AudioClip> clip);

private:
    std::unique_ptr<AudioBackend> backend_;
    uint64_t generation_ = 1;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::unordered_set<std::string> missing_;
    int system_ = 0;
};

}  // namespace Engine
