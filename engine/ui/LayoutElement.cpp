#include "engine/ui/LayoutElement.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void LayoutElement::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace Engine::UI
