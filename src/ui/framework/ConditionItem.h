#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// A condition row: its text with a done or an undone mark.
class ConditionItem : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> done;
    Engine::Ref<Engine::GameObject> undone;
    Engine::Ref<Engine::UI::Text> contentText;

    void SetInfo(const std::string& content, bool complete);

    template <class V>
    void Fields(V& v) {
        v("done", done);
        v("undone", undone);
        v("contentText", contentText);
    }
};

}  // namespace Brenlow::UI
