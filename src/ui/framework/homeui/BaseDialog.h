#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/homeui/IEscapeCallback.h"

namespace Engine {
class Transform;
}

namespace Brenlow::HomeUI {

// A dialog that fades in and out over 0.3 s, closes on the back key while `isClickBack` is set and on a
// tap on its background while `cantouchOutCancel` is set. Dismissing runs once: the fade out, HideEnd,
// the object's destruction, then the caller's callback.
class BaseDialog : public Engine::Component, public IEscapeCallback {
public:
    static constexpr float FadeSeconds = 0.3f;

    bool isClose = false;
    Engine::Ref<Engine::GameObject> bgObj;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    float baseScale = 1.0f;
    float objRatioScale = 1.0f;
    float canvasScale = 1.0f;
    bool cantouchOutCancel = false;
    bool isClickBack = true;

    void OnEscapeCallback() override;
    virtual void OnStart() {}
    virtual bool IsResponseOutCancel() { return true; }
    virtual void PlayShowClip() {}
    // Fades the dialog in, then calls `callback`.
    virtual void OnShow(Engine::Transform* parent, std::function<void()> callback);
    virtual void HideEnd() {}
    virtual void ShowEnd() {}
    // Fades the dialog out, then calls `callback`.
    virtual void OnDismiss(std::function<void()> callback);
    virtual Engine::Vector2 GetDefaultSize() { return {940, 1080}; }
    virtual void OnBaseUpDate() {}

    void SetCanClickBack(bool can);
    void OnClickOut();
    void Show(Engine::Transform* parent);
    void Dismiss(std::function<void()> callback = nullptr);
    void Hide() { Dismiss(); }
    float GetRatioScale() const { return objRatioScale * canvasScale; }
    // Scales `obj` to fit the dialog's default size to the screen.
    void InitRatio(Engine::Transform* obj);

    Engine::UI::CanvasGroup* GetCanvasGroup() const { return canvasGroup.Get(); }
    bool IsDialogClose() const { return isClose; }
    void SetDismiss(bool close) { isClose = close; }
    void SetCanTouchOutCancel(bool can) { cantouchOutCancel = can; }

    void Start() override;
    void Update() override { OnBaseUpDate(); }
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("bgObj", bgObj);
        v("cantouchOutCancel", cantouchOutCancel);
        v("isClickBack", isClickBack);
    }
};

}  // namespace Brenlow::HomeUI
