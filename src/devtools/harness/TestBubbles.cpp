#include <string>

#include "core/Debuger.h"
#include "devtools/harness/Test.h"

// The root's debug bubbles. Until the bubble item is in the scene a bubble request is only logged, so a
// bubble request stays unanswered.
namespace Brenlow::UI {

void Test::ShowBubble(Engine::Transform*, const std::string& id, const std::string& des,
                      std::function<void()>) {
    Debuger::Log("事件 bubble 显示气泡id:" + id + " " + des);
}

void Test::HideBubble(const std::string& id) {
    Debuger::Log("事件 bubble 隐藏气泡id:" + id);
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
        default:
            return "";
    }
}

}  // namespace Brenlow::UI
