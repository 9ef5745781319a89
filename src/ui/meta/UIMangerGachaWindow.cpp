/*
 * Plays back a finished box draw as one coroutine, StartShow, which ShowWindow starts once it has
 * taken the box skin and both entry lists from the context data. The skip buttons don't move the
 * show on themselves: they act on the reveal items or set skipAll, and the coroutine notices when
 * its current wait ends. Box clips are paced by boxAnimPlayOver, which PlayBoxAnim clears and the
 * skeleton's complete listener sets. Both hide paths end in DestroyWindow.
 */
#include "ui/meta/UIMangerGachaWindow.h"

#include <algorithm>

#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "media/AudioManager.h"
#include "save/SystemDefine.h"
#include "sim/PlayerHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/MMAnimItem.h"
#include "ui/meta/MMShowItem.h"
#include "ui/meta/MTAnimItem.h"

namespace Brenlow::UI {

namespace {

// Indexed by skinIndex, so SkinIndex may return only 0 to 2; box 180002 gives index 1 and with it
// skin "2".
constexpr const char* AnimSkins[] = {"1", "2", "3"};
constexpr float CloseBtnPopSeconds = 0.3f;

// An unset reference is passed over, so a layout without that part still runs the show.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// For a component the switch goes to its whole game object, not to the component alone.
template <class C>
void SetActive(const Engine::Ref<C>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

}  // namespace

int UIMangerGachaWindow::SkinIndex(int gachaID) {
    if (gachaID == 180003) return 2;
    if (gachaID == 180002) return 1;
    return 0;
}

// Turns a step of the show into the skeleton's clip name. Only "open" and "draw" differ for skin
// index 2: ("draw", 2) gives "C_draw_lv3" and ("draw", 1) gives "C_draw". Any word not listed,
// "down" included, falls through to "A_down".
const char* UIMangerGachaWindow::BoxAnimation(const char* clip, int skin) {
    const std::string name = clip;
    if (name == "open") return skin == 2 ? "B_open_lv3" : "B_open";
    if (name == "draw") return skin == 2 ? "C_draw_lv3" : "C_draw";
    if (name == "get") return "D_get2";
    return "A_down";
}

void UIMangerGachaWindow::SetWindowId() {
    windowID = WindowID::WindowID_ManagerGacha;
    sortID = 11;
}

void UIMangerGachaWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
}

void UIMangerGachaWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    // The click listeners hold a Ref and ask it again on each click, so a click that finds the
    // window gone does nothing.
    Engine::Ref<UIMangerGachaWindow> self = this;
    auto bind = [self](const Engine::Ref<Engine::UI::Button>& button, void (UIMangerGachaWindow::*f)()) {
        if (!button) return;
        button->onClick().AddListener([self, f] {
            if (UIMangerGachaWindow* w = self.Get()) (w->*f)();
        });
    };
    bind(m_CloseBtn, &UIMangerGachaWindow::CloseBtnOnClick);
    bind(m_SkipBtn, &UIMangerGachaWindow::SkipBtnOnClick);
    bind(m_SkipAllBtn, &UIMangerGachaWindow::SkipAllBtnOnClick);
    // Below a notch the top block moves down.
    PlaceBelowNotch(m_TopRoot.Get());
    // The first two serve as originals for MakeCell's copies; the other two wait for the reveal
    // stage.
    SetActive(m_ManagerItem, false);
    SetActive(m_TickItem, false);
    SetActive(m_MMAnimItem, false);
    SetActive(m_MTAnimItem, false);
    SetActive(m_BoxAnim, true);
}

void UIMangerGachaWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    auto data = std::dynamic_pointer_cast<ManagerGachaWindowContextData>(contextData);
    // A default object stands in for missing data, so the show still runs through to the close
    // button and the player can leave.
    if (!data) {
        Debuger::LogError("UIMangerGachaWindow: opened without its ManagerGachaWindowContextData");
        data = std::make_shared<ManagerGachaWindowContextData>();
    }
    skinIndex = SkinIndex(data->gachaID);
    // The lists are copied because the coroutine reads them over many frames, and because showAll
    // is later sorted in place, which must not reorder the caller's data.
    showOne = data->showOne;
    showAll = data->showAll;
    UIWindowBase::ShowWindow(contextData);
    StartRoutine(StartShow());
}

// Starts a clip without looping and records its name, even when the box lacks it. The flag has to
// be cleared before the clip starts; otherwise the WaitForBox that follows would see the end of
// the previous clip and return at once.
void UIMangerGachaWindow::PlayBoxAnim(const std::string& name) {
    boxAnimPlayOver = false;
    playedClips_.push_back(name);
    Engine::UI::SkeletonGraphic* box = m_BoxAnim.Get();
    if (!box || !box->state() || !box->HasAnimation(name)) {
        Debuger::LogError("UIMangerGachaWindow: the box has no clip " + name);
        boxAnimPlayOver = true;  // the show goes on without it
        return;
    }
    box->state()->SetAnimation(0, name, false);
}

Engine::Routine UIMangerGachaWindow::WaitForBox() {
    co_await Engine::WaitUntil{[this] { return boxAnimPlayOver; }};
}

Engine::Routine UIMangerGachaWindow::StartShow() {
    stage_ = Stage::Box;
    if (Engine::UI::SkeletonGraphic* box = m_BoxAnim.Get()) {
        // The order matters: the skin name, then Initialize, then the listener on the state that
        // exists afterwards. One listener serves all the clips, since it only sets the flag.
        box->SetInitialSkinName(AnimSkins[skinIndex]);
        box->Initialize(true);
        if (box->state())
            box->state()->AddCompleteListener([this](Engine::TrackEntry&) { boxAnimPlayOver = true; });
    }
    SetActive(m_EffectBG, false);
    SetActive(m_ShowAllRoot, false);
    SetActive(m_CloseBtn, false);
    SetActive(m_SkipBtn, false);
    SetActive(m_SkipAllBtn, false);
    SetActive(m_ShowOneRoot, true);
    skipAll = false;
    AudioManager::PlayAudioFromKey(skinIndex == 2 ? AudioClipKey::SE_Irongrating : AudioClipKey::SE_Carton);

    PlayBoxAnim(BoxAnimation("down", skinIndex));
    co_await WaitForBox();
    co_await Engine::WaitForSeconds{0.2f};
    PlayBoxAnim(BoxAnimation("open", skinIndex));
    co_await WaitForBox();
    PlayBoxAnim(BoxAnimation("draw", skinIndex));
    co_await WaitForBox();
    PlayBoxAnim(BoxAnimation("get", skinIndex));
    co_await WaitForBox();
    co_await Engine::WaitForSeconds{0.3f};

    stage_ = Stage::Reveals;
    SetActive(m_BoxAnim, false);
    SetActive(m_SkipBtn, true);
    SetActive(m_SkipAllBtn, true);
    SetActive(m_EffectBG, true);
    // Entries play one at a time. Each wait polls the item's onShow, so it ends in the same way
    // whether the reveal ran out or a skip button cut it short, and also when the item itself is
    // gone. An entry of another type, or one whose item is unset, passes without a wait.
    for (const ManagerGachaItem& entry : showOne) {
        if (entry.type == CardType && m_MMAnimItem) {
            // An entry may carry fewer than three resources; a missing one becomes an empty name
            // instead of a read past the end of the list.
            const auto sprite = [&entry](size_t i) {
                return i < entry.resList.size() ? entry.resList[i] : "";
            };
            m_MMAnimItem->Show(entry.nameKey, sprite(0), sprite(1), sprite(2), entry.addNum, entry.originNum,
                               entry.maxNum);
            co_await Engine::WaitUntil{[this] { return !m_MMAnimItem || !m_MMAnimItem->onShow; }};
        } else if (entry.type == TicketType && m_MTAnimItem) {
            m_MTAnimItem->Show(entry.addNum, entry.originNum);
            co_await Engine::WaitUntil{[this] { return !m_MTAnimItem || !m_MTAnimItem->onShow; }};
        }
        // Tested after the wait, so a skip-all during a reveal leaves the loop before the next
        // entry. The grid still comes in full, because it is built from showAll.
        if (skipAll) break;
    }

    stage_ = Stage::Grid;
    SetActive(m_SkipBtn, false);
    SetActive(m_SkipAllBtn, false);
    SetActive(m_ShowAllRoot, true);
    SetActive(m_ShowOneRoot, false);
    // The stable sort keeps entries with equal ids in the order they came.
    std::stable_sort(showAll.begin(), showAll.end(),
                     [](const ManagerGachaItem& a, const ManagerGachaItem& b) { return a.id > b.id; });
    for (size_t i = 0; i < showAll.size(); ++i) {
        // With eight entries the first row gets indices 0, 1, 2, 6 and 7, the second 3, 4 and 5.
        // The index counts entries, so one that yields no cell still uses up its place.
        Engine::Transform* row = (i >= 3 && i < 6) ? m_Root2.Get() : m_Root1.Get();
        if (MMShowItem* cell = MakeCell(showAll[i], row)) cells_.push_back(cell);
    }
    co_await Engine::NextFrame{};
    // Starts are spaced by CellInterval without waiting for a cell to finish: six cells take 1.2
    // seconds, and the close button follows 0.3 seconds later.
    for (MMShowItem* cell : cells_) {
        cell->StartAnim();
        co_await Engine::WaitForSeconds{CellInterval};
    }
    co_await Engine::WaitForSeconds{0.3f};
    stage_ = Stage::Closable;
    if (Engine::UI::Button* close = m_CloseBtn.Get()) {
        close->gameObject()->SetActive(true);
        close->transform()->SetLocalScale({0, 0, 0});
        Engine::Tweens::Scale(close->transform(), 1.0f, CloseBtnPopSeconds);
    }
}

// Copies the original that fits the entry's type into the row and fills it in. Returns null for an
// unknown type, an unset row or original, or a copy without MMShowItem; StartShow then leaves that
// entry out of the grid.
MMShowItem* UIMangerGachaWindow::MakeCell(const ManagerGachaItem& entry, Engine::Transform* row) {
    const bool ticket = entry.type == TicketType;
    if (!row || (!ticket && entry.type != CardType)) return nullptr;
    MMShowItem* original = ticket ? m_TickItem.Get() : m_ManagerItem.Get();
    if (!original) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(original->gameObject(), row);
    auto* cell = copy->GetComponent<MMShowItem>();
    if (!cell) return nullptr;
    if (ticket) {
        cell->SetInfo(entry.addNum);
    } else {
        const auto sprite = [&entry](size_t i) { return i < entry.resList.size() ? entry.resList[i] : ""; };
        cell->SetInfo(sprite(0), sprite(1), entry.addNum, entry.isNew);
    }
    return cell;
}

// Acts only on the reveal in progress; StartShow stays on that entry until the item clears onShow.
// With nothing on show the click has no effect.
void UIMangerGachaWindow::SkipBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn()) return;
    if (m_MMAnimItem && m_MMAnimItem->onShow) m_MMAnimItem->ShowOver();
    if (m_MTAnimItem && m_MTAnimItem->onShow) m_MTAnimItem->ShowOver();
}

void UIMangerGachaWindow::SkipAllBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn()) return;
    SetActive(m_SkipAllBtn, false);
    // Set before the items are hidden, so the reveal loop finds it true as soon as its wait ends.
    skipAll = true;
    if (m_MMAnimItem && m_MMAnimItem->onShow) m_MMAnimItem->Hide();
    if (m_MTAnimItem && m_MTAnimItem->onShow) m_MTAnimItem->Hide();
}

// StartTutorialFromWindow stands last in the condition, so it is called only when the step and the
// level both fit; if it answers false, the normal close follows.
void UIMangerGachaWindow::CloseBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn()) return;
    // After the first draw the manager step takes over, and its start hides this window. It starts only
    // on the level it belongs to and when no other step runs; otherwise the window just closes.
    if (SystemDefine::HasTutorial(TutorialStep::Tul_20) && PlayerHelper::GetProgressionLevel() == 2 &&
        UIOutManager::I()->StartTutorialFromWindow(TutorialStep::Tul_20))
        return;
    UIManager::I()->CloseWindow(WindowID::WindowID_ManagerGacha);
}

// With nothing to animate the callback runs at once, since a caller waiting for it would otherwise
// not go on. The test is needed because calling an empty std::function throws.
void UIMangerGachaWindow::EnterAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UIMangerGachaWindow::QuitAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UIMangerGachaWindow::HideWindow(std::function<void()> action) {
    UIWindowBase::HideWindow(std::move(action));
    DestroyWindow();
}

void UIMangerGachaWindow::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

}  // namespace Brenlow::UI
