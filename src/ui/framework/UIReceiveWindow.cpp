/*
 * Shows one reward pack or a grid of rewards, then hands the caller's action on when the player
 * closes the popup. ShowWindow casts the record and fills the controls from it before the light
 * and the pop-in start. The pop-in's end sets m_canClose, and until then CloseBtnOnClick ignores
 * taps. A single pack picks its sprite by the numeric value of its type, while ReceiveType::More
 * hides those controls and builds cells from a template.
 */
#include "ui/framework/UIReceiveWindow.h"

#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "media/AudioManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

using Engine::Tweens;

void UIReceiveWindow::SetWindowId() {
    windowID = WindowID::WindowID_Receive;
    sortID = 15;
}

void UIReceiveWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
}

void UIReceiveWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    if (auto* b = m_CloseBtn.Get()) b->onClick().AddListener([this] { CloseBtnOnClick(); });
}

void UIReceiveWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    data = std::dynamic_pointer_cast<ReceiveWindowContextData>(contextData);
    // A null record is accepted quietly, while one of another type is logged. Either way data
    // stays null, so SetContentInfo leaves the template's content as it is and closing runs no
    // action.
    if (contextData && !data) Debuger::LogError("UIReceiveWindow opened with a record of another window");
    SetContentInfo();
    // Linear easing with restarting loops keeps the turn even, one round per LightTurnSeconds. The
    // loop has no end of its own, so CloseBtnOnClick kills it.
    if (Engine::Transform* light = m_lightTf.Get())
        Tweens::LocalRotateZ(light, 359.9f, LightTurnSeconds, Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart);
    EnterAnimation([this] { m_canClose = true; });
}

// The enum value doubles as the index into m_sprites, so the order of the sprites in the template
// must follow ReceiveType. A type outside the three branches gets its text only.
void UIReceiveWindow::SetContentInfo() {
    if (!data) return;
    if (auto* t = m_Content.Get()) t->SetText(data->content);
    const int type = static_cast<int>(data->receiveType);
    if (type >= static_cast<int>(ReceiveType::Cash_lv1) && type <= static_cast<int>(ReceiveType::Cash_lv3)) {
        if (auto* img = m_image.Get()) img->SetSprite(Sprite(static_cast<size_t>(type)));
    } else if (type >= static_cast<int>(ReceiveType::Diamond_lv1) &&
               type <= static_cast<int>(ReceiveType::Diamond_lv6)) {
        AudioManager::PlayAudioFromKey(AudioClipKey::Se_Diamond, false);
        if (auto* img = m_image.Get()) img->SetSprite(Sprite(static_cast<size_t>(type)));
    } else if (data->receiveType == ReceiveType::More) {
        if (auto* img = m_image.Get()) img->gameObject()->SetActive(false);
        if (auto* t = m_Content.Get()) t->gameObject()->SetActive(false);
        SetMoreInfo(data->receiveInfos);
    }
}

// Clones the grid's first child once per reward and then removes that template, so call it once
// per window instance. An empty list leaves an active grid without cells.
void UIReceiveWindow::SetMoreInfo(const std::vector<ReceiveInfo>& list) {
    Engine::UI::RectTransform* grid = m_moreTf.Get();
    if (!grid || grid->childCount() == 0) {
        Debuger::LogError("UIReceiveWindow: the reward grid has no cell template");
        return;
    }
    grid->gameObject()->SetActive(true);
    auto* cell = dynamic_cast<Engine::UI::RectTransform*>(grid->GetChild(0));
    if (!cell) return;
    const float w = cell->rect().width, h = cell->rect().height;
    const int n = static_cast<int>(list.size());
    // Rounds up so that a last odd reward gets its own row: 3 rewards take 2 rows, 4 also take 2.
    const int rows = (n + 1) / 2;
    // One or two rewards get larger icons. The factor goes on the icon alone, so cell size and
    // spacing stay the same.
    const float s = n == 1 ? 1.3f : n == 2 ? 1.2f : 1.0f;
    for (int i = 0; i < n; ++i) {
        const ReceiveInfo& info = list[static_cast<size_t>(i)];
        Engine::GameObject* copy = Engine::Object::Instantiate(cell->gameObject(), grid);
        Engine::Transform* tf = copy->transform();
        tf->SetLocalScale({1, 1, 1});
        if (Engine::Transform* label = tf->Find("Text"))
            if (auto* t = label->gameObject()->GetComponent<Engine::UI::Text>())
                t->SetText("x" + info.number.ToString());
        if (Engine::Transform* icon = tf->Find("img")) {
            icon->SetLocalScale({s, s, icon->localScale().z});
            if (auto* img = icon->gameObject()->GetComponent<Engine::UI::Image>()) {
                switch (info.infoType) {
                    case ReceiveInfo::InfoType::ManagerCoin:
                        img->SetSprite(m_managerSp);
                        break;
                    case ReceiveInfo::InfoType::Diamond:
                        img->SetSprite(Sprite(3));
                        break;
                    case ReceiveInfo::InfoType::Cash:
                        img->SetSprite(Sprite(0));
                        break;
                }
                img->SetNativeSize();
            }
        }
        // Two cells a row, 20 apart, the even one on the right; a last odd cell is centred.
        const float x = (n % 2 == 1 && i == n - 1) ? 0.0f : (i % 2 == 0 ? w / 2 + CellGap : -w / 2);
        // Rows run downwards and are centred on the grid's origin. With n = 3 and w = h = 100,
        // cells 0 and 1 sit at (70, 50) and (-50, 50), and cell 2 at (0, -50).
        const float y = h * rows / 2 - h * static_cast<float>(i / 2) - h / 2;
        tf->SetLocalPosition({x, y, tf->localPosition().z});
    }
    // Only now can the template go, since every copy was made from it. Detaching it first takes it
    // out of the grid at once, however late Destroy takes effect.
    cell->SetParent(nullptr, false);
    Engine::Object::Destroy(cell->gameObject());
}

void UIReceiveWindow::CloseBtnOnClick() {
    if (IsClosing() || !UIWindowGuard::CanClickBtn() || !m_canClose) return;
    if (Engine::Transform* light = m_lightTf.Get()) Tweens::Kill(light);
    // Set before CloseWindow so that the action is in place when hiding begins.
    hideAction = data ? data->closeAction : nullptr;
    UIManager::I()->CloseWindow(windowID);
}

}  // namespace Brenlow::UI
