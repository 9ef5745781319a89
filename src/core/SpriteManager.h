#pragma once

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/render/Sprite.h"

// Sprite atlases. Only what the game manager and the prop icons call so far; the atlas loader completes it.
class SpriteManager : public Singleton<SpriteManager> {
public:
    void Initialize() {}
    // A sprite of the props atlas by name; none until the atlases load.
    std::shared_ptr<Engine::Sprite> GetPropsSprite(const std::string& name) const {
        (void)name;
        return nullptr;
    }
};
