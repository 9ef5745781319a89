#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// An icon with an amount beside it.
class IconNumItem : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> Icon;
    Engine::Ref<Engine::UI::Text> NumText;

    // Shows the row; without a sprite the icon stays as it was.
    void SetInfo(const std::string& numStr, std::shared_ptr<Engine::Sprite> sprite = nullptr);

    template <class V>
    void Fields(V& v) {
        v("Icon", Icon);
        v("NumText", NumText);
    }
};

}  // namespace Brenlow::UI
