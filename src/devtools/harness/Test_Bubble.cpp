/*
 * Builds a debug bubble and holds the one action its next tap will run. SetData fills a bubble but
 * does not activate it, while Hide both empties and deactivates it.
 */
#include "devtools/harness/Test_Bubble.h"

#include <utility>
#include "devtools/harness/BindClick.h"
#include "devtools/harness/HarnessWidgets.h"

namespace Brenlow::UI {

Test_Bubble* Test_Bubble::Create(Engine::Transform* parent) {
    namespace W = HarnessWidgets;
    constexpr Engine::Vector2 Size{140.0f, 44.0f};
    Engine::UI::Button* button =
        W::Button(parent, "Bubble", "", 20, {}, Size, Engine::Color(1.0f, 0.6f, 0.2f, 1.0f));
    auto* rt = static_cast<Engine::UI::RectTransform*>(button->transform());
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    Engine::GameObject* go = button->gameObject();
    // Deactivated before the component is added, because Awake binds selfBtn and must not run
    // until the assignment below has been made.
    go->SetActive(false);
    auto* bubble = go->AddComponent<Test_Bubble>();
    bubble->selfBtn = button;
    bubble->text = W::Label(rt, "Text", 20, {0.0f, -4.0f}, {Size.x, Size.y - 8.0f}, W::DarkInk);
    return bubble;
}

void Test_Bubble::Awake() {
    BindClick(selfBtn.Get(), this, &Test_Bubble::SelfBtnOnClick);
}

void Test_Bubble::SetData(const std::string& id_, const std::string& text_, std::function<void()> action) {
    id = id_;
    if (text) text->SetText(text_);
    clickAction = std::move(action);
}

void Test_Bubble::Hide() {
    // Dropping the action also releases what it captured, such as the request held by a bubble
    // from TestPanel::HandleBubble.
    clickAction = nullptr;
    gameObject()->SetActive(false);
    if (text) text->SetText("");
}

void Test_Bubble::SelfBtnOnClick() {
    // Taken out first: the answer may hide this very bubble.
    std::function<void()> action = std::exchange(clickAction, nullptr);
    if (action) action();
}

}  // namespace Brenlow::UI
