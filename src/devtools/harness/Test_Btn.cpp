/*
 * Builds a red button whose click asks UIManager to hide the shown windows.
 */
#include "devtools/harness/Test_Btn.h"

#include "devtools/harness/BindClick.h"
#include "devtools/harness/HarnessWidgets.h"
#include "ui/framework/UIManager.h"

namespace Brenlow::UI {

Test_Btn* Test_Btn::Create(Engine::Transform* parent, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::UI::Button* button =
        HarnessWidgets::Button(parent, "CloseWindows", "关闭窗口", 22, position, size, TestColors::Red);
    // The component goes on the button's own object, which is what lets Awake find the button with
    // GetComponent and bind the click.
    return button->gameObject()->AddComponent<Test_Btn>();
}

void Test_Btn::Awake() {
    selfBtn = GetComponent<Engine::UI::Button>();
    BindClick(selfBtn.Get(), this, &Test_Btn::BtnOnClick);
}

void Test_Btn::BtnOnClick() {
    UIManager::I()->HideAllShownWindow(false);
}

}  // namespace Brenlow::UI
