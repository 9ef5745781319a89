#pragma once

#include "engine/core/Component.h"

enum class AudioClipKey { GE_click = 0 };

// Sounds and music. Only what the game manager calls so far; the platform services complete it.
class AudioManager : public Engine::Component {
public:
    static void PlayAudioFromKey(AudioClipKey key, bool loop = false) {
        (void)key;
        (void)loop;
    }
};
