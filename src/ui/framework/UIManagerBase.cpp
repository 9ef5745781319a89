/*
 * Keeps the books on windows: the ids served, the instances made, those shown, and a stack of
 * navigation entries that each name a window and the windows to bring back when it closes. To open
 * a window, ExecuteNavigationLogic first hides others and pushes an entry, then RealShowWindow
 * shows and records it, and AdjustWindowDepth orders its layer. To close one, CloseWindow pops the
 * top entry if it belongs to that window and otherwise just hides it. Hiding may finish later, so
 * the follow-up work travels in callbacks that hold a Ref to the manager.
 */
#include "ui/framework/UIManagerBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/framework/OpeningShield.h"

namespace Brenlow::UI {

namespace {
bool Contains(const std::vector<WindowID>& ids, WindowID id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

// Negative when x lies below y. The site decides first and sortID only within one site: sortIDs 3
// and 5 on the same site give -2, so x is drawn lower.
int UIManagerBase::WindowDepthComparer::Compare(const UIWindowBase& x, const UIWindowBase& y) const {
    const int sx = static_cast<int>(x.windowData.windowSite);
    const int sy = static_cast<int>(y.windowData.windowSite);
    if (sx != sy) return sx - sy;
    return x.sortID - y.sortID;
}

UIManagerBase::UIManagerBase() = default;
UIManagerBase::UIManagerBase(const UIManagerBase& other) = default;
UIManagerBase::~UIManagerBase() = default;

void UIManagerBase::Awake() {
    dicAllWindows.clear();
    dicShownWindows.clear();
    backSequence.clear();
}

// Empty for an id that is not served or was never made. The result can also refer to a window that
// has since destroyed itself, because its record stays; callers test IsAlive.
Engine::Ref<UIWindowBase> UIManagerBase::GetGameWindow(WindowID id) const {
    if (!IsWindowInControl(id)) return {};
    const Engine::Ref<UIWindowBase>* w = dicAllWindows.TryGet(static_cast<int>(id));
    return w ? *w : Engine::Ref<UIWindowBase>();
}

void UIManagerBase::InitWindowManager() {
    dicAllWindows.clear();
    dicShownWindows.clear();
    backSequence.clear();
}

// The request is copied into the callback and goes through the virtual ShowWindow when the time is
// up, so the bans in force then decide, not those in force now.
void UIManagerBase::ShowWindowDelay(float delayTime, WindowID id, Request showData) {
    Invoke([this, id, showData] { ShowWindow(id, showData); }, delayTime);
}

UIWindowBase* UIManagerBase::ReadyToShowBaseWindow(WindowID, const Request&) {
    return nullptr;
}

void UIManagerBase::RealShowWindow(UIWindowBase* baseWindow, WindowID id, const Request& showData) {
    baseWindow->ShowWindow(showData ? showData->contextData : nullptr);
    // The window's own show code has just run and may have destroyed it, so it is tested again
    // before the shield is raised.
    if (UIWindowBase::IsAlive(baseWindow)) OpeningShield::Raise(*baseWindow);
    dicShownWindows[static_cast<int>(id)] = baseWindow;
    // Windows of other navigation modes are recorded as shown but leave the current navigation
    // window as it is.
    if (baseWindow->windowData.navigationMode == UIWindowNavigationMode::NormalNavigation) {
        lastNavigationWindow = curNavigationWindow;
        curNavigationWindow = baseWindow;
        Debuger::Log("<color=magenta>### current Navigation window </color>" + ToString(id));
    }
}

void UIManagerBase::HideWindow(WindowID id, std::function<void()> onCompleted) {
    CheckDirectlyHide(id, std::move(onCompleted));
}

// The shown set and the back entries refer to the same windows, so they are emptied along with the
// register.
void UIManagerBase::ClearAllWindow() {
    for (auto& [id, window] : dicAllWindows)
        if (UIWindowBase::IsAlive(window)) window->DestroyWindow();
    dicAllWindows.clear();
    dicShownWindows.clear();
    backSequence.clear();
}

// Takes the first suitable window in the order the ids were registered, not by depth, and pushes
// at most one entry. The entry names no windows to bring back, so popping it only hides.
void UIManagerBase::DealWithNavigationWhenPopWindow() {
    for (int id : managedWindowIds) {
        const Engine::Ref<UIWindowBase>* shown = dicShownWindows.TryGet(id);
        if (!shown || !UIWindowBase::IsAlive(*shown) || !(*shown)->CanAddedToBackSeq()) continue;
        backSequence.push_back({*shown, {}});
        return;
    }
}

bool UIManagerBase::IsWindowInControl(WindowID id) const {
    return std::find(managedWindowIds.begin(), managedWindowIds.end(), static_cast<int>(id)) !=
           managedWindowIds.end();
}

void UIManagerBase::AddWindowInControl(WindowID id) {
    managedWindowIds.push_back(static_cast<int>(id));
}

// The menu alone does not count. Ids are unique keys, so two or more entries must include some
// other window.
bool UIManagerBase::IsAnyWindowShowed() const {
    if (dicShownWindows.size() > 1) return true;
    return dicShownWindows.size() == 1 &&
           dicShownWindows.front().first != static_cast<int>(WindowID::WindowID_Menu);
}

std::vector<WindowID> UIManagerBase::ShownWindowIds() const {
    std::vector<WindowID> out;
    out.reserve(dicShownWindows.size());
    for (const auto& [id, window] : dicShownWindows) out.push_back(static_cast<WindowID>(id));
    return out;
}

void UIManagerBase::LogNoControl(WindowID id) const {
    Debuger::Log("## Current UI Manager has no control power of " + ToString(id));
}

// Null when the id is not served or not shown. The pointer leads into dicShownWindows and does not
// outlast a change to that entry; both callers only test it for null.
const Engine::Ref<UIWindowBase>* UIManagerBase::ShownToClose(WindowID wndId, bool& isTopEntry) const {
    isTopEntry = false;
    if (!IsWindowInControl(wndId)) {
        Debuger::LogError("## Current UI Manager has no control power of " + ToString(wndId));
        return nullptr;
    }
    const Engine::Ref<UIWindowBase>* shown = dicShownWindows.TryGet(static_cast<int>(wndId));
    // Compares instances, not ids: an entry pushed for an earlier instance of the same window does
    // not count as the top entry.
    isTopEntry = shown && !backSequence.empty() && UIWindowBase::IsAlive(*shown) &&
                 backSequence.back().hideTargetWindow == shown->Get();
    return shown;
}

// The top entry's window leaves through the pop so that the windows it replaced can return. Its
// return logic may then answer instead and keep it open. Any other window is hidden and the back
// sequence stays as it is.
void UIManagerBase::CloseWindow(WindowID wndId) {
    bool isTopEntry = false;
    if (!ShownToClose(wndId, isTopEntry)) return;
    if (isTopEntry) {
        PopNavigationWindow();
        Debuger::Log("<color=magenta>## close window use PopNavigationWindow() ##</color>");
        return;
    }
    HideWindow(wndId, {});
    Debuger::Log("<color=magenta>## close window without PopNavigationWindow() ##</color>");
}

void UIManagerBase::CloseWindowDirectly(WindowID wndId) {
    bool isTopEntry = false;
    if (!ShownToClose(wndId, isTopEntry)) return;
    // isTopEntry was worked out before this call, since the window is no longer in the shown set
    // afterwards.
    CheckDirectlyHide(wndId);
    if (!isTopEntry) return;
    // Tells the pop that the window is already gone on purpose, so the back entries are not
    // cleaned up first. The flag covers just this call.
    closingDirectly = true;
    PopNavigationWindow();
    closingDirectly = false;
}

void UIManagerBase::HideAllShownWindow(bool includeFix) {
    // Works on a copy, because a window's hide code may change the shown set during the loop. The
    // ids are taken out of the set at the end.
    std::vector<std::pair<int, Engine::Ref<UIWindowBase>>> shown(dicShownWindows.begin(),
                                                                 dicShownWindows.end());
    std::vector<int> noted;
    for (auto& [id, window] : shown) {
        if (!UIWindowBase::IsAlive(window)) {
            noted.push_back(id);  // destroyed without hiding: nothing left to hide
            continue;
        }
        // Bottom windows stay even with includeFix; that flag only decides about fixed windows on
        // the other sites.
        if (window->windowData.windowSite == UIWindowSite::Bottom) continue;
        if (window->windowData.fixedWindow && !includeFix) continue;
        noted.push_back(id);
        window->HideWindowDirectly();
    }
    for (int id : noted) dicShownWindows.erase(id);
}

void UIManagerBase::ClearTopBackSequence() {
    if (!backSequence.empty()) backSequence.pop_back();
}

void UIManagerBase::RefreshBackSequenceData(UIWindowBase* targetWindow, const Request& showData) {
    // With nothing shown there is nothing to return to, so no entry is pushed. A later pop on an
    // empty sequence falls back on the window's PreWindowID.
    if (dicShownWindows.empty()) return;
    const bool hideOthers = targetWindow->windowData.showMode != UIWindowShowMode::DoNothing;
    std::vector<std::pair<int, Engine::Ref<UIWindowBase>>> shown(dicShownWindows.begin(),
                                                                 dicShownWindows.end());
    std::vector<int> removed;
    std::vector<UIWindowBase*> backTargets;
    for (auto& [id, ref] : shown) {
        UIWindowBase* window = ref.Get();
        if (!UIWindowBase::IsAlive(window)) continue;
        if (hideOthers) {
            if (window->windowData.fixedWindow) continue;
            removed.push_back(id);
            window->HideWindowDirectly();
        }
        // Under DoNothing the windows stay visible but are still noted as the ones to return to.
        // Fixed windows are never noted.
        if (!window->windowData.fixedWindow && window->CanAddedToBackSeq()) backTargets.push_back(window);
    }
    for (int id : removed) dicShownWindows.erase(id);
    // Lowest first, so the last target is the topmost window, which the pop makes current. Example
    // on one site: windows 5 (sortID 2) and 7 (sortID 1) are shown and 9 opens; the entry holds 7,
    // 5, and going back shows both and makes 5 current.
    std::stable_sort(backTargets.begin(), backTargets.end(), windowDepthComparer);
    // The others have been hidden by now even if no entry follows; in that case going back does
    // not restore them.
    if (!targetWindow->CanAddedToBackSeq() || (showData && showData->ignoreAddNavData)) return;
    NavigationData entry;
    entry.hideTargetWindow = targetWindow;
    for (UIWindowBase* w : backTargets) entry.backShowTargets.push_back(w->windowID);
    backSequence.push_back(std::move(entry));
    Debuger::Log("<color=cyan>### !!!Push new Navigation data!!! ###</color>");
}

// An entry just pushed for this window is on top and everything is kept. If the top belongs to
// another window, the whole sequence no longer leads back from here and is cleared.
void UIManagerBase::CheckBackSequenceData(UIWindowBase* baseWindow) {
    if (!baseWindow->CanAddedToBackSeq() || backSequence.empty()) return;
    const NavigationData& top = backSequence.back();
    UIWindowBase* target = top.hideTargetWindow.Get();
    if (!UIWindowBase::IsAlive(target)) {
        Debuger::LogError("Back data hide target window is null!");
        return;
    }
    if (target->windowID == baseWindow->windowID) return;
    Debuger::Log("<color=cyan>## UICenterMasterManager : clear sequence data ##</color>");
    Debuger::Log("## UICenterMasterManager : Hide target window and show window id is " +
                 ToString(target->windowID) + " != " + ToString(baseWindow->windowID));
    ClearBackSequence();
}

// Brings back a window that already exists, without loading and without arguments. One destroyed
// in the meantime is skipped. The current navigation window is left to the caller, which sets it
// once after showing all targets.
void UIManagerBase::ShowWindowForNavigation(WindowID id) {
    if (!IsWindowInControl(id)) {
        LogNoControl(id);
        return;
    }
    if (IsWindowShown(id)) return;
    const Engine::Ref<UIWindowBase>* recorded = dicAllWindows.TryGet(static_cast<int>(id));
    if (!recorded || !UIWindowBase::IsAlive(*recorded)) return;
    (*recorded)->ShowWindow(nullptr);
    if (UIWindowBase::IsAlive(*recorded)) OpeningShield::Raise(**recorded);
    dicShownWindows[static_cast<int>(id)] = *recorded;
}

// True means there was a record, even if its window had already destroyed itself. The record goes
// last because recorded points into dicAllWindows.
bool UIManagerBase::DestroyWindow(WindowID id) {
    if (!IsWindowInControl(id)) {
        LogNoControl(id);
        return false;
    }
    dicShownWindows.erase(static_cast<int>(id));
    const Engine::Ref<UIWindowBase>* recorded = dicAllWindows.TryGet(static_cast<int>(id));
    if (!recorded) return false;
    if (UIWindowBase::IsAlive(*recorded)) (*recorded)->DestroyWindow();
    dicAllWindows.erase(static_cast<int>(id));
    return true;
}

// Shows or updates an instance that already exists; it neither loads one nor touches the back
// sequence.
void UIManagerBase::ShowWindowForOtherWindowManager(WindowID id, const Request& showData) {
    if (!IsWindowInControl(id)) {
        Debuger::Log("UIRankManager has no control power of " + ToString(id));
        return;
    }
    UIWindowBase* window = GetGameWindow(id).Get();
    if (!UIWindowBase::IsAlive(window)) return;
    if (IsWindowShown(id)) {
        window->UpdataWindow(showData ? showData->contextData : nullptr);
        return;
    }
    if (window->windowID == id) {
        RealShowWindow(window, id, showData);
        return;
    }
    Debuger::LogError("[UIRankManager BaseWindowId :" + ToString(window->windowID) +
                      " != shownWindowId :" + ToString(id) + "]");
}

void UIManagerBase::ExecuteNavigationLogic(UIWindowBase* window, const Request& showData) {
    // A window that takes part in the back sequence has the others hidden and noted in one step.
    // One that does not can still hide them, but nothing is noted for the way back.
    if (window->RefreshBackSeqData()) {
        RefreshBackSequenceData(window, showData);
    } else if (window->windowData.showMode == UIWindowShowMode::HideOtherWindow) {
        HideAllShownWindow(false);
    }
    // Runs after the push, so a forced clear also removes the entry just made for this window. It
    // takes precedence over checkNavigation.
    if (window->windowData.forceClearNavigation || (showData && showData->forceClearBackSeqData)) {
        Debuger::Log(
            "<color=cyan>## [Enter the start window, reset the backSequenceData for the navigation "
            "system.]##</color>");
        ClearBackSequence();
    } else if (showData && showData->checkNavigation) {
        CheckBackSequenceData(window);
    }
}

// Orders the shown windows of one site only. baseWindow counts only once it is in the shown set,
// hence the call after RealShowWindow. sortIDs 4, 1, 2 get sibling indexes 2, 0, 1.
void UIManagerBase::AdjustWindowDepth(UIWindowBase* baseWindow) {
    std::vector<UIWindowBase*> layer;
    for (const auto& [id, ref] : dicShownWindows) {
        UIWindowBase* w = ref.Get();
        if (UIWindowBase::IsAlive(w) && w->windowData.windowSite == baseWindow->windowData.windowSite)
            layer.push_back(w);
    }
    std::sort(layer.begin(), layer.end(), windowDepthComparer);
    for (size_t i = 0; i < layer.size(); ++i) layer[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

bool UIManagerBase::RealPopNavigationWindow() {
    UIWindowBase* cur = curNavigationWindow.Get();
    // Without entries the window's own PreWindowID is the way back. The result is false even when
    // that switch is started, since no entry was popped.
    if (backSequence.empty()) {
        if (!UIWindowBase::IsAlive(cur)) return false;
        const WindowID pre = cur->PreWindowID();
        if (pre == WindowID::WindowID_Invaild) {
            Debuger::LogWarning("## CurrentShownWindow " + ToString(cur->windowID) + " preWindowId is " +
                                ToString(WindowID::WindowID_Invaild));
            return false;
        }
        Debuger::LogWarning("## Current nav window " + ToString(cur->windowID) + " need show pre window " +
                            ToString(pre) + ".");
        Engine::Ref<UIManagerBase> self = this;
        HideWindow(cur->windowID, [self, pre] {
            if (!self) return;
            ShowWindowData data;
            // The previous window is opened as a return, so it must not hide others or push an
            // entry of its own.
            data.executeNavLogic = false;
            self->ShowWindow(pre, data);
        });
        return false;
    }
    // The entry is taken off before any window hides, so code run by those hides finds the
    // sequence already shortened.
    NavigationData entry = std::move(backSequence.back());
    backSequence.pop_back();
    listCached.clear();
    for (const auto& [id, ref] : dicShownWindows) {
        const WindowID wid = static_cast<WindowID>(id);
        if (Contains(entry.backShowTargets, wid)) continue;
        // Fixed windows and those about to return stay. Destroyed ones are listed too, so that
        // HideWindow drops them from the shown set. With targets 3 and shown windows 1 (fixed) and
        // 9, only 9 is hidden, then 3 comes back.
        if (UIWindowBase::IsAlive(ref) && ref->windowData.fixedWindow) continue;
        listCached.push_back(wid);
    }
    Engine::Ref<UIManagerBase> self = this;
    // Handed to each window being hidden, so it can run several times; ShowWindowForNavigation
    // returns at once for a target already shown.
    auto showTargets = [self, targets = entry.backShowTargets] {
        UIManagerBase* m = self.Get();
        if (!m) return;
        for (WindowID t : targets) m->ShowWindowForNavigation(t);
        if (targets.empty()) return;
        const WindowID last = targets.back();
        const Engine::Ref<UIWindowBase>* recorded = m->dicAllWindows.TryGet(static_cast<int>(last));
        if (!recorded || !UIWindowBase::IsAlive(*recorded) || !(*recorded)->CanAddedToBackSeq()) return;
        m->lastNavigationWindow = m->curNavigationWindow;
        m->curNavigationWindow = *recorded;
        Debuger::Log(
            "<color=magenta>##[UIManagerBase return window]##</color> Change currentShownNormalWindow : " +
            ToString(last));
    };
    // listCached is a member, and a hide may lead to another pop that rewrites it, so the loop
    // runs over its own copy.
    const std::vector<WindowID> toHide = listCached;
    for (WindowID id : toHide) HideWindow(id, showTargets);
    return true;
}

// The pointer leads into the shown set. Both callers copy the Ref before they run window code that
// could change that set.
const Engine::Ref<UIWindowBase>* UIManagerBase::ShownToHide(WindowID id) const {
    if (!IsWindowInControl(id)) {
        LogNoControl(id);
        return nullptr;
    }
    return dicShownWindows.TryGet(static_cast<int>(id));
}

void UIManagerBase::CheckDirectlyHide(WindowID id, std::function<void()> onComplete) {
    const Engine::Ref<UIWindowBase>* shown = ShownToHide(id);
    if (!shown) return;
    Engine::Ref<UIWindowBase> window = *shown;
    if (!UIWindowBase::IsAlive(window)) {
        // Destroyed without hiding: it has left already.
        dicShownWindows.erase(static_cast<int>(id));
        // The callback runs here too, so a return that waits for this hide still goes ahead.
        if (onComplete) onComplete();
        return;
    }
    if (isNeedWaitHideOver) {
        Engine::Ref<UIManagerBase> self = this;
        window->HideWindow([self, id, window, onComplete = std::move(onComplete)] {
            // The follow-up runs while this id is still in the shown set. The manager is looked up
            // only afterwards, because the callback may have destroyed it.
            if (onComplete) onComplete();
            UIManagerBase* m = self.Get();
            if (!m) return;
            // Only the instance that hid leaves the shown set.
            const Engine::Ref<UIWindowBase>* still = m->dicShownWindows.TryGet(static_cast<int>(id));
            // If the id was opened again with a new instance during the hide, that live instance
            // keeps its place in the set.
            if (still && (still->Get() == window.Get() || !UIWindowBase::IsAlive(*still)))
                m->dicShownWindows.erase(static_cast<int>(id));
        });
        return;
    }
    // Without waiting, the follow-up runs before the hide starts and the entry is dropped right
    // after it.
    if (onComplete) onComplete();
    window->HideWindow({});
    dicShownWindows.erase(static_cast<int>(id));
}

// Hides at once, with no callback to wait for, and leaves the back sequence to the caller. A
// window already destroyed just loses its entry.
void UIManagerBase::CheckDirectlyHide(WindowID id) {
    const Engine::Ref<UIWindowBase>* shown = ShownToHide(id);
    if (!shown) return;
    Engine::Ref<UIWindowBase> window = *shown;
    if (UIWindowBase::IsAlive(window)) window->HideWindowDirectly();
    dicShownWindows.erase(static_cast<int>(id));
}

}  // namespace Brenlow::UI
