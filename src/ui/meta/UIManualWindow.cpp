/*
 * Fills the collection book from the configuration: RefreshShowManager sorts the manager ids into
 * groups, then lays out one card per id and counts the hired. Cards are pooled, and a card's
 * active flag is what marks it as taken: a refresh switches them off, and GetManagerItem hands out
 * inactive ones before it copies the template. The same refresh runs on showing the window and on
 * each fragment change, while currency events touch only the top bar.
 */
#include "ui/meta/UIManualWindow.h"

#include "config/ConfigManager.h"
#include "config/ManagerConfig.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/Object.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "sim/ManagerHelper.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/ManualManagerItem.h"

namespace Brenlow::UI {

void UIManualWindow::SetWindowId() {
    windowID = WindowID::WindowID_Manual;
    sortID = 1;
}

void UIManualWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UIManualWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (auto* b = m_CloseBtn.Get()) b->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (auto* b = m_GetMoreBtn.Get())
        b->onClick().AddListener([] {
            if (UIWindowGuard::CanClickBtn()) UIManager::I()->ShowWindow(WindowID::WindowID_Shop);
        });
    MMEventManager::AddListener<PropChangeEvent>(this);
    PlaceBelowNotch(m_TopRoot.Get());
    // The card template stays hidden; the cards are its copies.
    if (Engine::GameObject* card = m_ManagerItem.Get()) card->SetActive(false);
    managerItemList.clear();
}

void UIManualWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    // Cards and bar are filled before the base class shows the window, so it doesn't appear with
    // old content. The context data is passed on unread.
    RefreshShowManager();
    if (TopInfo* bar = m_TopInfo.Get()) bar->RefreshShow(true);
    UIWindowBase::ShowWindow(std::move(contextData));
}

// Enters the known groups first, in display order, since the cards are laid out by walking this
// map. OtherGroup is left out here; it gets an entry only when a manager needs it.
void UIManualWindow::InitManagerSortDic() {
    managerSortDic.clear();
    for (const char* group : Groups) managerSortDic[group] = {};
}

// Works in two passes, so cards come out group by group whatever the order of the configuration
// rows: rows of famu, boupi, famu give both famu cards first, then the boupi one. Within a group
// the configuration order stays.
void UIManualWindow::RefreshShowManager() {
    InitManagerSortDic();
    // Drawn again whole: every card goes back to the pool first.
    for (const auto& ref : managerItemList)
        if (ManualManagerItem* card = ref.Get()) card->gameObject()->SetActive(false);
    const std::vector<ManagerConfig>& rows = ConfigManager::I()->Manager_Configs;
    for (const ManagerConfig& row : rows) {
        std::string group = ManualManagerItem::GroupOf(row.resCardBack);
        // A manager with an unknown group word is logged but kept, so the cards shown still add up
        // to the total in the title.
        if (!managerSortDic.TryGet(group)) {
            Debuger::LogError("UIManualWindow: manager " + std::to_string(row.id) + "'s card " +
                              row.resCardBack + " names no group; shown among the others");
            group = OtherGroup;
        }
        managerSortDic[group].push_back(row.id);
    }
    int hired = 0;
    for (const auto& [group, ids] : managerSortDic) {
        for (int id : ids) {
            ManualManagerItem* card = GetManagerItem();
            // Without a usable template the remaining ids would fail in the same way, so the
            // refresh stops and the title keeps its old text.
            if (!card) return;
            const bool has = ManagerHelper::HasManager(id);
            hired += has;
            card->Show(id, has);
        }
    }
    // With 3 hired out of 12 rows the title ends in "(3/12)".
    if (auto* t = m_RightTitleText.Get())
        t->SetText(StringFormat::Format("{0}({1}/{2})",
                                        LangTextManager::GetText(LangTextKey::ui_collection_label_manager),
                                        hired, rows.size()));
}

// Searches in the order the cards were made, so after a refresh has switched them all off the
// first id gets the first card again. A reused card is returned still inactive, a new one active.
// Returns null when the template is unset or its copy has no ManualManagerItem.
ManualManagerItem* UIManualWindow::GetManagerItem() {
    for (const auto& ref : managerItemList)
        if (ManualManagerItem* card = ref.Get(); card && !card->gameObject()->activeSelf()) return card;
    Engine::GameObject* original = m_ManagerItem.Get();
    if (!original) {
        Debuger::LogError("UIManualWindow: the template has no manager card");
        return nullptr;
    }
    Engine::GameObject* made = Engine::Object::Instantiate(original, m_RightScroll.Get());
    ManualManagerItem* card = made ? made->GetComponent<ManualManagerItem>() : nullptr;
    if (!card) return nullptr;
    // The template was switched off on awake, so its copy is switched on explicitly.
    made->SetActive(true);
    managerItemList.push_back(card);
    return card;
}

void UIManualWindow::OnMMEvent(const PropChangeEvent& e) {
    // Cards are how managers are hired (a box drawn in the shop above the book): the book follows.
    if (e.EventType == PropChangeType::ManagerFragment) RefreshShowManager();
    // Comes after the card refresh, so the book follows new fragments even without a top bar.
    TopInfo* bar = m_TopInfo.Get();
    if (!bar) return;
    if (e.EventType == PropChangeType::Gold) bar->RefreshGoldShow();
    if (e.EventType == PropChangeType::Diamond) bar->RefreshDiamondShow();
    if (e.EventType == PropChangeType::Fame) bar->RefreshFameShow();
}

void UIManualWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(windowID);
}

// This class derives from UIWindowBase, not from DialogWindowBase, so it hands itself to that
// class's closing helpers.
void UIManualWindow::HideWindow(std::function<void()> action) {
    DialogWindowBase::HideInOrder(*this, std::move(action), nullptr);
}

void UIManualWindow::HideWindowDirectly() {
    DialogWindowBase::HideDirectlyAndDestroy(*this);
}

// Takes back the listener added on awake; otherwise the event manager would keep a pointer to a
// destroyed window.
void UIManualWindow::BeforeDestroyWindow() {
    MMEventManager::RemoveListener<PropChangeEvent>(this);
}

void UIManualWindow::EnterAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UIManualWindow::QuitAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

}  // namespace Brenlow::UI
