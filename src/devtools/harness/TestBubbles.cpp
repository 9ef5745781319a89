// The debug bubbles of the harness root.
#include <algorithm>
#include <utility>

#include "core/Debuger.h"
#include "devtools/harness/Test.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Brenlow::UI {

namespace {

// The list is static and can outlive a harness root, so its emptying is registered with the
// runtime rather than tied to a destructor.
const Engine::Runtime::StaticReset kReset([] { Test::bubbleList.clear(); });

// Drops the bubbles whose objects went with their scene.
void DropDead(std::vector<Engine::Ref<Test_Bubble>>& list) {
    // Callers run this before they loop, since their loops dereference the entries unchecked. The
    // remaining bubbles keep their order of creation.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const Engine::Ref<Test_Bubble>& b) { return !b || b->IsDestroying(); }),
               list.end());
}

}  // namespace

void Test::ShowBubble(Engine::Transform* parent, const std::string& id, const std::string& des,
                      std::function<void()> clickAction) {
    DropDead(bubbleList);
    Test_Bubble* bubble = nullptr;
    for (const Engine::Ref<Test_Bubble>& b : bubbleList) {
        // A bubble's own active flag marks it as free for reuse, so the list grows only when every
        // bubble in it is shown.
        if (!b->gameObject()->activeSelf()) {
            bubble = b.Get();
            break;
        }
    }
    if (bubble) {
        bubble->gameObject()->SetActive(true);
    } else {
        Test* root = Test::Find();
        if (!root || !root->bubbleItem) {
            Debuger::LogError("harness has no bubble template; bubble " + id + " not shown");
            return;
        }
        Engine::GameObject* copy =
            Engine::Object::Instantiate(root->bubbleItem->gameObject(), root->transform());
        // Activated explicitly, so a template that is kept hidden still gives a visible bubble.
        copy->SetActive(true);
        bubble = copy->GetComponent<Test_Bubble>();
        if (!bubble) return;
        bubbleList.emplace_back(bubble);
    }
    // Without a parent no position is set, so a reused bubble stays where it last stood.
    if (parent) bubble->transform()->SetPosition(parent->position());
    bubble->SetData(id, des, std::move(clickAction));
}

void Test::HideBubble(const std::string& id) {
    Debuger::Log("事件 bubble 隐藏气泡id:" + id, 1);
    DropDead(bubbleList);
    for (const Engine::Ref<Test_Bubble>& b : bubbleList) {
        if (b->id == id) {
            b->Hide();
            return;
        }
    }
    // Reached only when no entry matched; the request then has no effect beyond the log.
    Debuger::Log("事件 bubble 无此气泡id:" + id, 1);
}

std::string Test::GetBubbleName(UIEventType type) {
    switch (type) {
        case UIEventType::rest:
            return "偷懒";
        case UIEventType::sleep:
            return "打瞌睡";
        case UIEventType::stuck:
            return "机器卡松鼠";
        case UIEventType::thirsty:
            return "高温工作";
        case UIEventType::whistle:
            return "吹口哨哼歌";
        case UIEventType::daydream:
            return "白日梦幻想";
        // Other kinds give an empty name, so callers must be ready for one.
        default:
            return "";
    }
}

}  // namespace Brenlow::UI
