#pragma once

#include "core/OnCallback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace Brenlow::Game {

// The crash icon that floats up over a map object.
class CrashTip : public Engine::Component {
public:
    static constexpr const char* TemplateName = "CrashTip";

    // Loads the template and makes a tip under the parent at the world point, handed to the callback.
    static void Show(Engine::Transform* parent, Engine::Vector3 worldPos,
                     Quorvel::Delegate::OnCallback<CrashTip*> callback);
    // Makes the icon opaque; animated, floats 3 units up (the icon fading out over the second half) and
    // calls back at the end; otherwise calls back at once.
    void Show(bool anim, Quorvel::Delegate::OnCallback<CrashTip*> callback);
    void KillAnimation();

    template <class V>
    void Fields(V& v) {
        v("m_icon", m_icon);
    }

private:
    Engine::Ref<Engine::SpriteRenderer> m_icon;
    Engine::Tween fade_;
    Engine::Tween rise_;
};

}  // namespace Brenlow::Game
