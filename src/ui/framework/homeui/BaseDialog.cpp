/*
 * Runs a dialog from Show to destruction: Show fades it in and calls ShowEnd, and Dismiss fades it
 * out, takes it off the back-key list and destroys the object. The list in UIManager holds a raw
 * pointer to the dialog, so both Dismiss and OnDestroy remove it. OnShow and OnDismiss may be
 * overridden, but an override must call its callback, since the closing work is done there.
 */
#include "ui/framework/homeui/BaseDialog.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/homeui/UIManager.h"

namespace Brenlow::HomeUI {

using Engine::Tweens;

void BaseDialog::Start() {
    if (Engine::GameObject* bg = bgObj.Get(); bg && !bg->GetComponent<Engine::UI::Button>()) {
        auto* button = bg->AddComponent<Engine::UI::Button>();
        button->SetTransition(Engine::UI::Transition::None);
        button->onClick().AddListener([this] { OnClickOut(); });
    }
    SetCanClickBack(isClickBack);
    OnStart();
}

void BaseDialog::OnDestroy() {
    // A dialog destroyed with its parent never dismissed itself: the registry must not keep it.
    UIManager::RemoveEscapeCallback(this);
}

void BaseDialog::SetCanClickBack(bool can) {
    isClickBack = can;
    if (can)
        UIManager::AddEscapeCallback(this);
    else
        UIManager::RemoveEscapeCallback(this);
}

void BaseDialog::OnClickOut() {
    if (cantouchOutCancel && IsResponseOutCancel()) Dismiss();
}

void BaseDialog::Show(Engine::Transform* parent) {
    canvasGroup = gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    PlayShowClip();
    OnShow(parent, [this] { ShowEnd(); });
}

void BaseDialog::OnShow(Engine::Transform*, std::function<void()> callback) {
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(0.0f);
    Tweens::Fade(group, 1.0f, FadeSeconds).OnComplete([callback] {
        if (callback) callback();
    });
}

void BaseDialog::Dismiss(std::function<void()> callback) {
    if (isClose) return;
    // Set before the fade starts, so a second tap or back key during the 0.3 s does nothing, and a
    // callback passed with it is dropped.
    isClose = true;
    OnDismiss([this, callback] {
        UIManager::RemoveEscapeCallback(this);
        HideEnd();
        Engine::Object::Destroy(gameObject());
        if (callback) callback();
    });
}

void BaseDialog::OnDismiss(std::function<void()> callback) {
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    // A dialog closed without Show has no group yet, and the fade needs one.
    if (!group) group = gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    canvasGroup = group;
    Engine::Sequence fade = Tweens::NewSequence();
    fade.SetTarget(this);
    fade.Append(Tweens::Fade(group, 0.0f, FadeSeconds)).AppendCallback([callback] {
        if (callback) callback();
    });
}

void BaseDialog::OnEscapeCallback() {
    if (isClickBack && gameObject() && gameObject()->parent()) Dismiss();
}

void BaseDialog::InitRatio(Engine::Transform* obj) {
    if (auto* canvas = GetComponentInParent<Engine::UI::Canvas>())
        canvasScale = canvas->transform()->localScale().x;
    const Engine::Vector2 size = GetDefaultSize();
    auto* rt = gameObject()->GetComponent<Engine::UI::RectTransform>();
    const float width = rt ? rt->rect().width : 0.0f;
    const float height = rt ? rt->rect().height : 0.0f;
    const float screenW = static_cast<float>(Engine::Screen::width());
    const float screenH = static_cast<float>(Engine::Screen::height());
    const float sy = size.y * height / 1920.0f;
    float scale;
    if (screenH < screenW) {
        scale = sy / 1920.0f;
    } else {
        const float sx = size.x * width / 1080.0f;
        // The width cancels out: the default size gives 940 / 1080 = 0.87 by width and, likewise,
        // 1080 / 1920 = 0.5625 by height. A 1080 x 1920 screen (ratio 0.5625) takes the larger,
        // 0.87; a 1536 x 2048 one (0.75) takes the smaller, 0.5625. A side of zero gives 0 instead
        // of a division by zero.
        const float byW = width > 0 ? sx / width : 0.0f;
        const float byH = height > 0 ? sy / height : 0.0f;
        scale = screenW / screenH > 0.56842107f ? std::min(byW, byH) : std::max(byW, byH);
    }
    objRatioScale = scale;
    if (obj) obj->SetLocalScale({scale, scale, 1});
}

}  // namespace Brenlow::HomeUI
