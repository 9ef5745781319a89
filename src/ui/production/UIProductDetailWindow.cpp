/*
 * Shows one product's details and hides part of them while it is locked. ShowWindow takes the
 * product ID and flags from the context, InitData finds the config row, and RefreshShow and
 * RefreshText draw from it. Without a row the window logs an error and closes.
 */
#include "ui/production/UIProductDetailWindow.h"

#include <string>

#include "config/ConfigManager.h"
#include "config/ProductConfig.h"
#include "core/BigNum.h"
#include "core/Debuger.h"
#include "core/ShownNumber.h"
#include "engine/math/ColorUtility.h"
#include "lang/LangTextManager.h"
#include "media/SpriteManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/ProductDetailWindowContextData.h"

namespace Brenlow::UI {

void UIProductDetailWindow::SetWindowId() {
    windowID = WindowID::WindowID_ProductDetail;
    sortID = 2;
}

void UIProductDetailWindow::InitWindowOnAwake() {
    TopSlideWindow::InitWindowOnAwake();
    if (m_CloseBtn) m_CloseBtn->onClick().AddListener([this] { CloseBtnOnClick(); });
}

void UIProductDetailWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    auto* record = dynamic_cast<ProductDetailWindowContextData*>(contextData.get());
    if (record) {
        id = record->id;
        unlock = record->unlock;
        isTarget = record->isTarget;
        // Chains the caller's close action behind any hide action already set, so neither replaces
        // the other. The old action is moved into the lambda before the new one is assigned, and
        // it may be empty, hence the check.
        if (record->closeAction)
            hideAction = [before = std::move(hideAction), after = record->closeAction] {
                if (before) before();
                after();
            };
    }
    // Has to follow the reading of the context, since the lookup uses id.
    InitData();
    if (!config) {
        Debuger::LogError("WindowID_ProductDetail: no product row for " + std::to_string(id) + "; it closes");
        UIWindowBase::ShowWindow(contextData);
        UIManager::I()->CloseWindow(WindowID::WindowID_ProductDetail);
        return;
    }
    RefreshShow();
    UIWindowBase::ShowWindow(contextData);
    RefreshText();
    EnterAnimation({});
}

void UIProductDetailWindow::InitData() {
    config = ConfigManager::I() ? ConfigManager::I()->GetProductConfig(id) : nullptr;
}

void UIProductDetailWindow::RefreshShow() {
    if (!config) return;
    if (m_ProductIcon) m_ProductIcon->SetSprite(SpriteManager::GetProductSprite(config->resKey));
    // The unlocked branch sets the icon colour and effect back explicitly, so nothing of the
    // locked look remains if the product was drawn locked before.
    if (unlock) {
        if (m_ProductIcon) m_ProductIcon->SetColor(Engine::Color(1, 1, 1, 1));
        if (m_UIEffect) m_UIEffect->SetColorFactor(0.0f);
        if (m_TitleText) m_TitleText->SetText(LangTextManager::GetText(config->nameKey));
        if (m_DesText) m_DesText->SetText(LangTextManager::GetText(config->descKey));
        return;
    }
    Engine::Color faded;
    Engine::ColorUtility::TryParseHtmlString("#643F00", faded);
    // A locked product's icon is tinted at 0.3 alpha with the effect at full strength.
    if (m_ProductIcon) m_ProductIcon->SetColor(faded.WithAlpha(0.3f));
    if (m_UIEffect) m_UIEffect->SetColorFactor(1.0f);
    if (m_DesText) m_DesText->SetText("???");
    // A locked product that is the current target still shows its name, but its description stays
    // hidden.
    if (m_TitleText) m_TitleText->SetText(isTarget ? LangTextManager::GetText(config->nameKey) : "???");
}

// Redraws the name and description through RefreshShow, then the figures. Time, wood and price are
// written for locked products too; a costTime of 30 becomes 30s.
void UIProductDetailWindow::RefreshText() {
    UIWindowBase::RefreshText();
    if (!config) return;
    RefreshShow();
    if (m_MakeTimeText) m_MakeTimeText->SetText(ShownNumber::Count(config->costTime) + "s");
    if (m_MakeTimeTIT) m_MakeTimeTIT->RefreshShow();
    if (m_WoodCostText) m_WoodCostText->SetText(ShownNumber::Count(config->lumberValue));
    if (m_WoodTIT) m_WoodTIT->RefreshShow();
    if (m_PriceText) m_PriceText->SetText(BigNum(config->pricetagValue).ToString());
    if (m_PriceTIT) m_PriceTIT->RefreshShow();
}

void UIProductDetailWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_ProductDetail);
}

}  // namespace Brenlow::UI
