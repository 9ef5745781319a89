#pragma once

#include "core/Singleton.h"

// Sprite atlases. Only what the game manager calls so far; the atlas loader completes it.
class SpriteManager : public Singleton<SpriteManager> {
public:
    void Initialize() {}
};
