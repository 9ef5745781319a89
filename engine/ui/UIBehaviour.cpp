/*
 * Caches the dynamic_cast to RectTransform, null result included, and repeats it only when the
 * transform pointer differs.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* UIBehaviour::rectTransform() const {
    Transform* t = transform();
    if (t != seenTransform_) {
        seenTransform_ = t;
        rect_ = dynamic_cast<RectTransform*>(t);
    }
    return rect_;
}

}  // namespace Engine::UI
