/*
 * Draws one machine level's product according to how far the machine has come, and opens its
 * detail window on a tap. Init ties the item to its config row and window, ReInit changes only the
 * machine level, and both end in RefreshShow. That is where unlock and isTarget are set, which the
 * tap later passes on, so the detail window agrees with what the item shows.
 */
#include "ui/production/MachineProductItem.h"

#include <memory>

#include "config/ConfigManager.h"
#include "config/MachineLevelConfig.h"
#include "config/ProductConfig.h"
#include "engine/math/ColorUtility.h"
#include "lang/LangTextManager.h"
#include "media/SpriteManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/ProductDetailWindowContextData.h"
#include "ui/production/UIMachineWindow.h"

namespace Brenlow::UI {

namespace {

Engine::Color Html(const char* text, float alpha) {
    Engine::Color c;
    Engine::ColorUtility::TryParseHtmlString(text, c);
    // The alpha given replaces the one from parsing, so the colour text need not carry it.
    return c.WithAlpha(alpha);
}

}  // namespace

void MachineProductItem::Init(int machineLevel, const MachineLevelConfig& row, UIMachineWindow* owner) {
    // Init may run again on the same item; a second listener would make one tap open the detail
    // twice.
    if (!bound && m_SelfBtn) m_SelfBtn->onClick().AddListener([this] { SelfBtnOnClick(); });
    bound = true;
    // Only the address is kept, so the row must outlive the item; a temporary must not be passed.
    mechineConfig = &row;
    window = owner;
    id = row.productId;
    productConfig = ConfigManager::I() ? ConfigManager::I()->GetProductConfig(id) : nullptr;
    ReInit(machineLevel);
}

void MachineProductItem::ReInit(int machineLevel) {
    level = machineLevel;
    RefreshShow();
}

void MachineProductItem::RefreshShow() {
    if (!mechineConfig) return;
    if (m_SelectedImg) m_SelectedImg->SetColor(Engine::Color(1, 1, 1, 0));
    if (m_ProductIcon && productConfig)
        m_ProductIcon->SetSprite(SpriteManager::GetProductSprite(productConfig->resKey));
    if (m_Effect) m_Effect->SetColorFactor(0.0f);
    if (m_NameText && productConfig) m_NameText->SetText(LangTextManager::GetText(productConfig->nameKey));
    const int rowLevel = mechineConfig->level;
    // With the machine at level 3, rows 1 to 3 are unlocked, row 4 is the target and row 5 is
    // further.
    unlock = level >= rowLevel;
    isTarget = !unlock && level + 1 == rowLevel;
    const bool further = !unlock && !isTarget;
    if (m_ProductIcon)
        m_ProductIcon->SetColor(unlock     ? Engine::Color(1, 1, 1, 1)
                                : isTarget ? Html("#9B712B", 1.0f)
                                           : Html("#643F00", 0.3f));
    if (m_Effect) m_Effect->SetColorFactor(unlock ? 0.0f : 1.0f);
    if (m_NameText) m_NameText->gameObject()->SetActive(!further);
    if (m_LockedIcon) m_LockedIcon->gameObject()->SetActive(further);
    if (m_SelectedImg && isTarget) m_SelectedImg->SetColor(Engine::Color(1, 1, 1, 1));
}

void MachineProductItem::SelfBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn() || !window) return;
    auto record = std::make_shared<ProductDetailWindowContextData>();
    record->id = id;
    record->unlock = unlock;
    record->isTarget = isTarget;
    // The detail window may close after the machine window is gone, so the close action holds a
    // Ref and tests it.
    Engine::Ref<UIMachineWindow> owner(window);
    record->closeAction = [owner] {
        if (UIMachineWindow* w = owner.Get()) w->TransparencyWindow(false, 0.0f);
    };
    ShowWindowData data;
    data.contextData = record;
    UIManager::I()->ShowWindow(WindowID::WindowID_ProductDetail, data);
    window->TransparencyWindow(true, 0.0f);
}

}  // namespace Brenlow::UI
