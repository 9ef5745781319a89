/*
 * Ties the names used in UI templates to C++ component types, one registration per type. Each call
 * passes the type as a template argument and its name as a string, and no call uses the result of
 * another. BaseImage is the one type that also passes a function describing properties. The
 * includes supply the class definitions the registrations need, so a new component takes both an
 * include that defines it and a line in Register.
 */
#include "ui/framework/UIComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/TemplateFieldTypes.h"
#include "ui/framework/BaseImage.h"
#include "ui/framework/MenuTipManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIMapLoadingWindow.h"
#include "ui/hud/MenuBubbleTip.h"
#include "ui/hud/MenuEvent.h"
#include "ui/hud/MenuOrderTip.h"
#include "ui/hud/MenuRedDot.h"
#include "ui/hud/SpeedUpBtn.h"
#include "ui/hud/TopInfo.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/meta/MMAnimItem.h"
#include "ui/meta/MMShowItem.h"
#include "ui/meta/MTAnimItem.h"
#include "ui/meta/ManagerEffect.h"
#include "ui/meta/ManagerSkinItem.h"
#include "ui/meta/ManualManagerItem.h"
#include "ui/meta/ShopItem.h"
#include "ui/meta/TaskItem.h"
#include "ui/meta/UIADSkipWindow.h"
#include "ui/meta/UIBubbleEventWindow.h"
#include "ui/meta/UIEventWindow.h"
#include "ui/meta/UIExitWindow.h"
#include "ui/meta/UIExtensionWindow.h"
#include "ui/meta/UIManagerDesWindow.h"
#include "ui/meta/UIManagerWindow.h"
#include "ui/meta/UIMangerGachaWindow.h"
#include "ui/meta/UIManualWindow.h"
#include "ui/meta/UIOfflineRevenueWindow.h"
#include "ui/meta/UIRateWindow.h"
#include "ui/meta/UISettingWindow.h"
#include "ui/meta/UIShareWindow.h"
#include "ui/meta/UIShopWindow.h"
#include "ui/meta/UISkipBuildWindow.h"
#include "ui/meta/UISkipOrderWaitWindow.h"
#include "ui/meta/UITaskWindow.h"
#include "ui/production/AutoOrder.h"
#include "ui/production/ManualOrder.h"
#include "ui/production/OrderItem2.h"
#include "ui/production/OrderItem3.h"
#include "ui/production/OrderItemProp.h"
#include "ui/production/OrderMakingItemProp.h"
#include "ui/production/UICuttingWindow.h"
#include "ui/production/UIForestWindow.h"
#include "ui/production/UIHarvestWindow.h"
#include "ui/production/UIMachineSelectWindow.h"
#include "ui/production/UIMachineWindow.h"
#include "ui/production/UIMineralCaveWindow.h"
#include "ui/production/UIPeelingWindow.h"
#include "ui/production/UIPlanterWindow.h"
#include "ui/production/UIPorterWindow.h"
#include "ui/production/UIProductDetailWindow.h"
#include "ui/production/UIReception2Window.h"
#include "ui/production/UIReceptionWindow.h"
#include "ui/production/UITrainWindow.h"

namespace Brenlow::UI {

// Keeps no flag of its own: a repeated call goes through every registration again, and that this
// changes nothing rests on ComponentRegistry. The strings are independent of the C++ names, so
// renaming a class leaves its templates working as long as the string stays, while changing a
// string cuts off the templates that still use the old one.
void UIComponentTypes::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<UIManager>("UIManager");
    // These three values are reached through getters and setters instead of plain fields, so a
    // value read from a template passes through the same setter that code would call. The sprite
    // needs lambdas because its getter and setter are overloads of one name: &BaseImage::sprite
    // alone would not say which is meant, whereas color and SetColor can be passed directly.
    ComponentRegistry::Register<BaseImage>("BaseImage", [](auto& v, BaseImage& c) {
        v.Property("color", c, &BaseImage::color, &BaseImage::SetColor);
        v.Property("raycastTarget", c, &BaseImage::raycastTarget, &BaseImage::SetRaycastTarget);
        v.Property(
            "sprite", c, [](BaseImage& i) { return i.sprite(); },
            [](BaseImage& i, const std::shared_ptr<Engine::Sprite>& s) { i.sprite(s); });
    });
    // Windows, one line each, by the name their templates give.
    ComponentRegistry::Register<UIMapLoadingWindow>("UIMapLoadingWindow");
    ComponentRegistry::Register<UISettingWindow>("UISettingWindow");
    ComponentRegistry::Register<UIRateWindow>("UIRateWindow");
    ComponentRegistry::Register<UIExitWindow>("UIExitWindow");
    ComponentRegistry::Register<UIShareWindow>("UIShareWindow");
    ComponentRegistry::Register<UIEventWindow>("UIEventWindow");
    ComponentRegistry::Register<UIBubbleEventWindow>("UIBubbleEventWindow");
    ComponentRegistry::Register<UITaskWindow>("UITaskWindow");
    // Not only windows are listed: items and effects that templates carry as components need their
    // own registration too, since registering a window does not register the types placed inside
    // it.
    ComponentRegistry::Register<TaskItem>("TaskItem");
    ComponentRegistry::Register<UIManualWindow>("UIManualWindow");
    ComponentRegistry::Register<ManualManagerItem>("ManualManagerItem");
    ComponentRegistry::Register<UIManagerDesWindow>("UIManagerDesWindow");
    ComponentRegistry::Register<UIManagerWindow>("UIManagerWindow");
    ComponentRegistry::Register<ManagerEffect>("ManagerEffect");
    ComponentRegistry::Register<ManagerSkinItem>("ManagerSkinItem");
    ComponentRegistry::Register<UIExtensionWindow>("UIExtensionWindow");
    ComponentRegistry::Register<UIHarvestWindow>("UIHarvestWindow");
    ComponentRegistry::Register<UIPlanterWindow>("UIPlanterWindow");
    ComponentRegistry::Register<UIPorterWindow>("UIPorterWindow");
    ComponentRegistry::Register<UIPeelingWindow>("UIPeelingWindow");
    ComponentRegistry::Register<UICuttingWindow>("UICuttingWindow");
    ComponentRegistry::Register<UIForestWindow>("UIForestWindow");
    ComponentRegistry::Register<UIOfflineRevenueWindow>("UIOfflineRevenueWindow");
    ComponentRegistry::Register<UIADSkipWindow>("UIADSkipWindow");
    ComponentRegistry::Register<UIShopWindow>("UIShopWindow");
    ComponentRegistry::Register<ShopItem>("ShopItem");
    // The spelling "Manger" is part of the name, in the class and in the string alike. A template
    // has to use exactly this form; "Manager" would be a different name.
    ComponentRegistry::Register<UIMangerGachaWindow>("UIMangerGachaWindow");
    ComponentRegistry::Register<MMAnimItem>("MMAnimItem");
    ComponentRegistry::Register<MTAnimItem>("MTAnimItem");
    ComponentRegistry::Register<MMShowItem>("MMShowItem");
    ComponentRegistry::Register<UISkipBuildWindow>("UISkipBuildWindow");
    ComponentRegistry::Register<UISkipOrderWaitWindow>("UISkipOrderWaitWindow");
    ComponentRegistry::Register<UITrainWindow>("UITrainWindow");
    // TrainOrderItem and PropItem have no include named after them; their definitions arrive
    // through another header in the list. Before removing an include that looks unneeded, check
    // which of the types below it brings in.
    ComponentRegistry::Register<TrainOrderItem>("TrainOrderItem");
    ComponentRegistry::Register<PropItem>("PropItem");
    ComponentRegistry::Register<UIMineralCaveWindow>("UIMineralCaveWindow");
    ComponentRegistry::Register<MinerItem>("MinerItem");
    // MinerAnimController and MinerAnim are two separate types under similar names, and each is
    // registered under its own full name.
    ComponentRegistry::Register<MinerAnimController>("MinerAnimController");
    ComponentRegistry::Register<MinerAnim>("MinerAnim");
    ComponentRegistry::Register<UIMachineWindow>("UIMachineWindow");
    ComponentRegistry::Register<MachineProductItem>("MachineProductItem");
    ComponentRegistry::Register<UIProductDetailWindow>("UIProductDetailWindow");
    ComponentRegistry::Register<UIMachineSelectWindow>("UIMachineSelectWindow");
    ComponentRegistry::Register<MachineSelectItem>("MachineSelectItem");
    // UIReception2Window and UIReceptionWindow are distinct types that differ by one digit, as are
    // OrderItem3 and OrderItem2. Swapping two strings would still compile and give templates the
    // wrong component.
    ComponentRegistry::Register<UIReception2Window>("UIReception2Window");
    ComponentRegistry::Register<OrderItem3>("OrderItem3");
    ComponentRegistry::Register<OrderItemProp>("OrderItemProp");
    ComponentRegistry::Register<OrderMakingItemProp>("OrderMakingItemProp");
    ComponentRegistry::Register<ManualOrder>("ManualOrder");
    ComponentRegistry::Register<AutoOrder>("AutoOrder");
    ComponentRegistry::Register<UIReceptionWindow>("UIReceptionWindow");
    ComponentRegistry::Register<OrderItem2>("OrderItem2");
    // From here on come the menu window and the widgets of the HUD, registered in the same way as
    // the production and meta windows above.
    ComponentRegistry::Register<UIMenuWindow>("UIMenuWindow");
    ComponentRegistry::Register<TopInfo>("TopInfo");
    ComponentRegistry::Register<SpeedUpBtn>("SpeedUpBtn");
    ComponentRegistry::Register<MenuEvent>("MenuEvent");
    ComponentRegistry::Register<MenuRedDot>("MenuRedDot");
    ComponentRegistry::Register<MenuBubbleTip>("MenuBubbleTip");
    ComponentRegistry::Register<MenuOrderTip>("MenuOrderTip");
    ComponentRegistry::Register<MenuTipManager>("MenuTipManager");
    ComponentRegistry::Register<MenuTipItem>("MenuTipItem");
}

}  // namespace Brenlow::UI
