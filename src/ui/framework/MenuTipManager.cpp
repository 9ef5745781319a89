/*
 * Queues tips in one static queue and feeds them to a single MenuTipItem. AddTip works without a
 * manager instance; a live one registers with UpdateList and polls the queue in OnUpdate.
 * itemShowing holds further tips back until the item reports its animation complete.
 */
#include "ui/framework/MenuTipManager.h"

#include "core/UpdateList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/ColorUtility.h"
#include "ui/framework/MenuTipItem.h"

namespace {

std::deque<MenuTipManager::Tip>& Queue() {
    static std::deque<MenuTipManager::Tip> queue;
    return queue;
}

const Engine::Runtime::StaticReset kReset([] { Queue().clear(); });

}  // namespace

void MenuTipManager::AddTip(const std::string& desc, const std::string& amount, const Engine::Color& color) {
    Queue().push_back({desc, amount, color});
}

void MenuTipManager::AddTip(const std::string& desc, const std::string& amount, const std::string& color) {
    Engine::Color parsed(0.0f, 0.0f, 0.0f, 0.0f);
    // A failed parse resets the colour, so nothing the parser may have written is kept.
    if (!Engine::ColorUtility::TryParseHtmlString(color, parsed))
        parsed = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    AddTip(desc, amount, parsed);
}

const std::deque<MenuTipManager::Tip>& MenuTipManager::Tips() {
    return Queue();
}

std::optional<MenuTipManager::Tip> MenuTipManager::TakeTip() {
    if (Queue().empty()) return std::nullopt;
    Tip tip = std::move(Queue().front());
    Queue().pop_front();
    return tip;
}

void MenuTipManager::Clear() {
    Queue().clear();
}

void MenuTipManager::Awake() {
    UpdateList::RegisterUpdateableObject(this);
    if (MenuTipItem* tip = item.Get()) tip->gameObject()->SetActive(false);
}

void MenuTipManager::OnDestroy() {
    UpdateList::DeregisterUpdateableObject(this);
}

void MenuTipManager::OnUpdate(float /*at*/, float /*pt*/) {
    MenuTipItem* tip = item.Get();
    if (itemShowing || Queue().empty() || !tip) return;
    // Set before ShowTipAnim, which may run the callback at once when the item lacks its parts;
    // set afterwards, the flag would stay true and block the queue.
    itemShowing = true;
    tip->gameObject()->SetActive(true);
    // TakeTip has a value here, since an empty queue returned above.
    const Tip next = *TakeTip();
    tip->SetText(next.desc, next.amount, next.color);
    const float rootY = m_Root.Get() ? m_Root->anchoredPosition().y : 0.0f;
    // Subtracting the root's height cancels its offset: with rootY at -50 the slide starts at 250.
    tip->ShowTipAnim(200.0f - rootY, -250.0f, [this] { itemShowing = false; });
}
