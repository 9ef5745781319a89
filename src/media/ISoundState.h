#pragma once

// Told when the sound-effect switch changes. Map objects with their own audio source implement it,
// register when created and unregister before they are destroyed.
class ISoundState {
public:
    virtual ~ISoundState() = default;
    virtual void OnSoundStateChange(bool open) = 0;
};
