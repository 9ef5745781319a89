// The tutorial's template component types: the overlay and its highlight mask.

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/TemplateFieldTypes.h"
#include "tutorial/GuideHand.h"
#include "tutorial/HollowOutImage.h"
#include "tutorial/UITutorialWindow.h"

namespace Brenlow::UI {

namespace {

using Engine::ComponentRegistry;

void RegisterTypes() {
    ComponentRegistry::Register<UITutorialWindow>("UITutorialWindow");
    ComponentRegistry::Register<Brenlow::Game::GuideHand>("GuideHand");
    // Colour and raycastTarget are bound through their setters, so a template value takes the same
    // path as a change made in code; Fields adds the component's own list.
    ComponentRegistry::Register<HollowOutImage>("HollowOutImage", [](auto& v, HollowOutImage& c) {
        v.Property("color", c, &HollowOutImage::color, &HollowOutImage::SetColor);
        v.Property("raycastTarget", c, &HollowOutImage::raycastTarget, &HollowOutImage::SetRaycastTarget);
        // The name `sprite` both reads and writes, so two lambdas spell out which call is meant.
        v.Property(
            "sprite", c, [](HollowOutImage& i) { return i.sprite(); },
            [](HollowOutImage& i, const std::shared_ptr<Engine::Sprite>& s) { i.sprite(s); });
        c.Fields(v);
    });
}

// Constructing this object hands RegisterTypes to the registry; nothing else here refers to it.
const ComponentRegistry::Module kTypes("tutorial", &RegisterTypes);

}  // namespace

}  // namespace Brenlow::UI
