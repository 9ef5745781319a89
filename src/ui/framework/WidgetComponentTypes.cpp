// The widgets and effects, as window templates name them (their class names: "PressingBtn",
// "QWScrollRect", "TwinkleAnim", ...), with their template fields. Types derived from engine ones read
// their base's fields first.

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/TemplateFieldTypes.h"
#include "engine/ui/UIComponentFields.h"
#include "ui/framework/AutoVelocityScrollRect.h"
#include "ui/framework/CMProgress.h"
#include "ui/framework/ConditionItem.h"
#include "ui/framework/HomeUI.h"
#include "ui/framework/IconNumItem.h"
#include "ui/framework/PressingBtn.h"
#include "ui/framework/ProgressItem.h"
#include "ui/framework/QWButton.h"
#include "ui/framework/QWScrollRect.h"
#include "ui/framework/SlideTrigger.h"
#include "ui/framework/TITSizeFitter.h"
#include "ui/framework/TextUnderLine.h"
#include "ui/framework/TwinkleAnim.h"
#include "ui/framework/UIAnimManager.h"
#include "ui/framework/UIGoodsFlyAnimation.h"
#include "ui/framework/VerticalSizeFitter.h"
#include "ui/framework/childImage.h"
#include "ui/framework/homeui/BaseDialog.h"
#include "ui/framework/homeui/PageView.h"

namespace Brenlow::UI {

namespace {

using Engine::ComponentRegistry;

// Types passed without a reader, such as VerticalSizeFitter and PageView, list their fields in
// their own Fields template. The string is the name a window template finds the type by, so it
// must stay the same even if the class is renamed.
void RegisterTypes() {
    ComponentRegistry::Register<PressingBtn>("PressingBtn");
    // A reader is given where the engine base holds the fields; it takes the visitor as auto so
    // that one lambda can serve different visitor types.
    ComponentRegistry::Register<QWButton>("QWButton",
                                          [](auto& v, QWButton& c) { Engine::UI::SelectableFields(v, c); });
    ComponentRegistry::Register<ProgressItem>("ProgressItem");
    ComponentRegistry::Register<CMProgress>("CMProgress");
    ComponentRegistry::Register<ConditionItem>("ConditionItem");
    ComponentRegistry::Register<IconNumItem>("IconNumItem");
    ComponentRegistry::Register<SlideTrigger>("SlideTrigger");
    ComponentRegistry::Register<TITSizeFitter>("TITSizeFitter");
    ComponentRegistry::Register<VerticalSizeFitter>("VerticalSizeFitter");
    ComponentRegistry::Register<TextUnderLine>("TextUnderLine");
    // A field added to QWScrollRect must be listed here by hand to be read from a template: the
    // reader visits just what it names.
    ComponentRegistry::Register<QWScrollRect>("QWScrollRect", [](auto& v, QWScrollRect& c) {
        Engine::UI::ScrollRectFields(v, c);
        v("useBoundary", c.useBoundary);
        v("bound_min", c.bound_min);
        v("bound_max", c.bound_max);
    });
    ComponentRegistry::Register<AutoVelocityScrollRect>(
        "AutoVelocityScrollRect",
        [](auto& v, AutoVelocityScrollRect& c) { Engine::UI::ScrollRectFields(v, c); });
    ComponentRegistry::Register<childImage>("childImage",
                                            [](auto& v, childImage& c) { Engine::UI::ImageFields(v, c); });
    ComponentRegistry::Register<UIGoodsFlyAnimation>("UIGoodsFlyAnimation");
    ComponentRegistry::Register<TwinkleAnim>("TwinkleAnim");
    ComponentRegistry::Register<UIAnimManager>("UIAnimManager");
    ComponentRegistry::Register<HomeUI>("HomeUI");
    // Written in full because HomeUI alone means the class registered above within this namespace,
    // not the namespace that holds the dialogs.
    ComponentRegistry::Register<Brenlow::HomeUI::BaseDialog>("BaseDialog");
    ComponentRegistry::Register<Brenlow::HomeUI::PageView>("PageView");
}

// Hands RegisterTypes to the registry during static initialisation; nothing else here calls it, so
// without this object none of these names would be registered.
const ComponentRegistry::Module kTypes("game.ui.widgets", &RegisterTypes);

}  // namespace

}  // namespace Brenlow::UI
