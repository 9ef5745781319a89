// The audio source, as templates name it.

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

namespace {

void RegisterTypes() {
    // Each property is tied to the source's own getter and setter, so a volume set this way is
    // clamped to 0..1, and a clip name is loaded through AudioService, with an empty name meaning
    // no clip.
    ComponentRegistry::Register<AudioSource>("AudioSource", [](auto& v, AudioSource& c) {
        v.Property("loop", c, &AudioSource::loop, &AudioSource::SetLoop);
        v.Property("volume", c, &AudioSource::volume, &AudioSource::SetVolume);
        v.Property("playOnAwake", c, &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake);
        v.Property("music", c, &AudioSource::music, &AudioSource::SetMusic);
        v.Property("clip", c, &AudioSource::clipName, &AudioSource::SetClipName);
    });
}

const ComponentRegistry::Module kTypes("audio", &RegisterTypes);

}  // namespace

}  // namespace Engine
