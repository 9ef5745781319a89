/*
 * Plays tutorial steps as coroutines over a set of optional UI elements. ShowWindow blocks other
 * windows, clears the layer and passes the step to StartTutorial, which looks its routine up in a
 * static table and wraps it in a StepRun that owns the step's click listeners. The routine then
 * polls flags that other calls set: clicks, dialogShowOver, waitWindowDic and gameActionOver.
 * Dialog slides share the sequence sq and the bouncing arrow has its own. Teardown ends the runs
 * first and then kills both sequences.
 */
#include "tutorial/UITutorialWindow.h"

#include <array>
#include <map>

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "platform/ADManager.h"
#include "tutorial/TutorialContextData.h"
#include "tutorial/TutorialOverlay.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

namespace {

// A function-local static is built on first use, so a step that registers during static
// initialization finds the table ready, whatever the order of source files.
std::map<TutorialStep, UITutorialWindow::StepRoutine>& StepRoutines() {
    static std::map<TutorialStep, UITutorialWindow::StepRoutine> routines;
    return routines;
}

// Accepts null, so an element absent from the template is skipped by HideAll and the show and hide
// methods.
void SetActive(Engine::Component* c, bool active) {
    if (c && c->gameObject()) c->gameObject()->SetActive(active);
}

Engine::UI::RectTransform* RectOf(Engine::Component* c) {
    return c ? dynamic_cast<Engine::UI::RectTransform*>(c->transform()) : nullptr;
}

}  // namespace

// An empty routine removes the entry. The returned predecessor can be registered again to restore
// the earlier state, and when it is empty that call erases the entry.
UITutorialWindow::StepRoutine UITutorialWindow::RegisterStepRoutine(TutorialStep step, StepRoutine routine) {
    auto& routines = StepRoutines();
    // The contains test comes first because operator[] would insert an empty entry for an unknown
    // step.
    StepRoutine previous = routines.contains(step) ? routines[step] : StepRoutine{};
    if (routine)
        routines[step] = std::move(routine);
    else
        routines.erase(step);
    return previous;
}

bool UITutorialWindow::HasStepRoutine(TutorialStep step) {
    auto& routines = StepRoutines();
    auto it = routines.find(step);
    return it != routines.end() && it->second;
}

// Can run twice for one run, once from OnDestroy and once from StepEnd: the second call finds the
// list empty. Buttons that are already gone are skipped.
void UITutorialWindow::StepRun::End() {
    running = false;
    for (auto& [button, token] : listeners)
        if (Engine::UI::Button* b = button.Get()) b->onClick().RemoveListener(token);
    listeners.clear();
}

void UITutorialWindow::Awake() {
    MMEventManager::AddListener<TargetWindowShownEvent>(this);
    if (Engine::UI::Button* b = m_DialogBtn.Get()) b->onClick().AddListener([this] { DialogBtnOnClick(); });
    AdaptBanner();
    sharkRT = RectOf(m_SharkImg.Get());
    dialogRT = RectOf(m_DialogBG.Get());
    dialogArrowRT = RectOf(m_ArrowIcon.Get());
    // The resting positions are read once, before any slide moves the parts. Every later slide is
    // computed from them, so an interrupted slide does not shift where the next one ends.
    if (sharkRT) sharkOriginX = sharkRT->anchoredPosition().x;
    if (dialogRT) dialogOriginY = dialogRT->anchoredPosition().y;
}

// Subtracts from the current size, so each call shortens the root again; Awake makes the one call
// here. With a height of 100, a sizeDelta.y of 0 becomes -100.
void UITutorialWindow::AdaptBanner() {
    Engine::GameObject* root = m_DialogWindow.Get();
    auto* rt = root ? Engine::UI::RectTransform::Of(root) : nullptr;
    if (!rt) return;
    const Engine::Vector2 s = rt->sizeDelta();
    rt->SetSizeDelta({s.x, s.y - static_cast<float>(ADManager::GetBannerHeight())});
}

void UITutorialWindow::ShowWindow(const BaseWindowContextData& context) {
    const auto* data = dynamic_cast<const TutorialContextData*>(&context);
    if (!data) {
        Debuger::LogError("教程 The tutorial overlay was opened without a tutorial record");
        return;
    }
    // Tested before any state changes, so a refused call leaves the running step's callback and
    // visuals untouched.
    if (IsStepRunning()) {
        Debuger::LogError("教程 The tutorial overlay already runs a step; " + ToString(data->index) +
                          " is not started");
        return;
    }
    UIWindowGuard::IsInTutorial = true;
    UIWindowGuard::ForbidEnterWindow(true);
    callback = data->onComplete;
    gameObject()->SetActive(true);
    onShow = true;
    // The layer is cleared before the routine starts, so a step has to show only what it needs.
    HideAll();
    StartTutorial(data->index);
}

void UITutorialWindow::HideAll() {
    SetActive(m_Mask.Get(), false);
    SetActive(m_TipDialog.Get(), false);
    SetActive(m_ClickAnim.Get(), false);
    SetActive(m_ClickAnim2.Get(), false);
    if (Engine::GameObject* d = m_DialogWindow.Get()) d->SetActive(false);
    SetActive(m_Cover.Get(), false);
    SetActive(m_Hand_0.Get(), false);
    SetActive(m_Hallow.Get(), false);
    SetActive(m_SFHandAnimation.Get(), false);
    SetActive(m_ClickHand_1.Get(), false);
    SetActive(m_TipDialog2.Get(), false);
    dialogs.clear();
}

// Both parameters are taken by value, so the coroutine frame owns them while it is suspended.
// StepEnd is a local of that frame, so its destructor ends the run when the body returns, when it
// throws, or when the frame is destroyed halfway.
Engine::Routine UITutorialWindow::RunStep(std::shared_ptr<StepRun> run, Engine::Routine body) {
    StepEnd end{run};
    co_await body;
}

// A chaining step calls this while its own run is still active. The new run becomes currentRun at
// once, and the older one stays in runs until it ends, without affecting the new one when it does.
// An unknown step is logged and leaves currentRun as it was.
void UITutorialWindow::StartTutorial(TutorialStep levelIndex) {
    SetActive(m_SFHandAnimation.Get(), false);
    auto& routines = StepRoutines();
    auto it = routines.find(levelIndex);
    if (it == routines.end() || !it->second) {
        Debuger::LogError("无此教程！");
        return;
    }
    auto run = std::make_shared<StepRun>();
    run->step = levelIndex;
    // Set before the routine is built, so that listeners it adds belong to this run. Listeners a
    // chaining step adds after its call to StartTutorial therefore belong to the new step as well.
    currentRun = run;
    // Only ended runs are dropped; one still finishing keeps its entry so that OnDestroy can end
    // it.
    std::erase_if(runs, [](const std::shared_ptr<StepRun>& r) { return !r->running; });
    runs.push_back(run);
    StartRoutine(RunStep(run, it->second(*this)));
}

bool UITutorialWindow::IsStepRunning() const {
    return currentRun && currentRun->running;
}

// The flag starts false and stays true after the first click; nothing here resets it. With no
// button the returned flag is never set, so a routine should not wait on it alone.
std::shared_ptr<bool> UITutorialWindow::ListenStepClick(Engine::UI::Button* button,
                                                        std::function<void()> also) {
    auto clicked = std::make_shared<bool>(false);
    if (!button) {
        Debuger::LogError("教程 No button to listen to");
        return clicked;
    }
    const int token = button->onClick().AddListener([clicked, also = std::move(also)] {
        *clicked = true;
        if (also) also();
    });
    if (IsStepRunning())
        currentRun->listeners.emplace_back(button, token);
    else
        button->onClick().RemoveListener(token);  // no step to end it: it would never go
    return clicked;
}

// Ended runs add nothing because End empties their lists, and listeners whose button is gone are
// not counted.
int UITutorialWindow::StepListenerCount() const {
    int n = 0;
    for (const auto& r : runs)
        for (const auto& [button, token] : r->listeners)
            if (button) ++n;
    return n;
}

// The flag is lowered here, before the coroutine starts, so a step that polls dialogShowOver right
// after the call cannot read the true left by the previous dialog. A dialog still running is
// stopped, since both would move the same parts.
void UITutorialWindow::ShowDialog(const std::vector<std::string>& texts) {
    dialogShowOver = false;
    if (dialog) StopRoutine(dialog);
    dialog = StartRoutine(RealShowDialog(texts));
    Debuger::Log("教程 已显示对话框", 4);
}

// Takes the texts by value because the coroutine outlives the call, and a reference to the
// caller's list could dangle after the first wait.
Engine::Routine UITutorialWindow::RealShowDialog(std::vector<std::string> texts) {
    if (texts.empty()) {
        Debuger::LogError("教程 A dialog without texts");
        // Raised even though nothing was shown, so a step waiting for the dialog goes on.
        dialogShowOver = true;
        co_return;
    }
    sq.Kill();
    sq = Engine::Tweens::NewSequence();
    Engine::UI::RectTransform* shark = sharkRT.Get();
    Engine::UI::RectTransform* box = dialogRT.Get();
    // With a resting x of 100 the character starts at 100 - 450 = -350; the box starts its own
    // height below its resting place.
    if (shark) shark->SetAnchoredPosition({sharkOriginX - SharkHiddenOffset, shark->anchoredPosition().y});
    if (box) box->SetAnchoredPosition({box->anchoredPosition().x, dialogOriginY - box->rect().height});
    if (Engine::GameObject* d = m_DialogWindow.Get()) d->SetActive(true);
    // Set before the slide, so the box does not come in showing the last text of an earlier
    // dialog.
    if (Engine::UI::Text* t = m_DialogText.Get()) t->SetText(texts.front());

    // Shared with the tween's callback, so the flag stays valid if this coroutine is stopped while
    // the slide is still playing.
    auto slid = std::make_shared<bool>(false);
    if (box) sq.Append(Engine::Tweens::AnchorPosY(box, dialogOriginY, DialogInSeconds));
    // Starts at 0.2 s and lasts 0.3 s, so character and box both arrive at 0.5 s.
    if (shark) sq.Insert(SharkInDelay, Engine::Tweens::AnchorPosX(shark, sharkOriginX, SharkInSeconds));
    sq.SetEase(Engine::Ease::Linear).SetTarget(this).OnComplete([slid] { *slid = true; });
    while (!*slid) co_await Engine::NextFrame{};

    if (Engine::UI::RectTransform* a = dialogArrowRT.Get()) {
        // Kept so that HideDialog can put the arrow back if the bounce is cut off partway.
        originDialogArrowY = a->anchoredPosition().y;
        arrow.Kill();
        arrow = Engine::Tweens::NewSequence();
        arrow.AppendInterval(1.0f);
        // Four yoyo loops of 0.15 s take 0.6 s, and the even count brings the arrow back to its
        // start. With the 1 s pause, one cycle lasts 1.6 s.
        arrow.Append(Engine::Tweens::AnchorPosY(a, originDialogArrowY + 20.0f, 0.15f)
                         .SetEase(Engine::Ease::Flash)
                         .SetLoops(4, Engine::LoopType::Yoyo));
        arrow.SetLoops(-1).SetTarget(this);
    }
    for (const std::string& text : texts) {
        if (Engine::UI::Text* t = m_DialogText.Get()) t->SetText(text);
        // Cleared after the text is set, so clicks made during the slide-in or on the previous
        // text do not skip this one.
        dialogBtnClicked = false;
        while (!dialogBtnClicked) co_await Engine::NextFrame{};
    }
    HideDialog({});
}

// The character leaves from 0 to 0.3 s and the box from 0.1 to 0.6 s. dialogShowOver rises only
// when that slide has finished, and `complete` runs last, when the dialog is already hidden and
// marked over.
void UITutorialWindow::HideDialog(std::function<void()> complete) {
    sq.Kill();
    arrow.Kill();
    sq = Engine::Tweens::NewSequence();
    Engine::UI::RectTransform* shark = sharkRT.Get();
    Engine::UI::RectTransform* box = dialogRT.Get();
    if (shark)
        sq.Append(Engine::Tweens::AnchorPosX(shark, sharkOriginX - SharkHiddenOffset, SharkOutSeconds));
    if (box)
        sq.Insert(DialogOutDelay,
                  Engine::Tweens::AnchorPosY(box, dialogOriginY - box->rect().height, DialogOutSeconds));
    sq.SetEase(Engine::Ease::Linear).SetTarget(this).OnComplete([this, complete = std::move(complete)] {
        dialogs.clear();
        if (Engine::UI::RectTransform* a = dialogArrowRT.Get())
            a->SetAnchoredPosition({a->anchoredPosition().x, originDialogArrowY});
        if (Engine::GameObject* d = m_DialogWindow.Get()) d->SetActive(false);
        dialogShowOver = true;
        Debuger::Log("教程 已隐藏对话框", 4);
        if (complete) complete();
    });
}

void UITutorialWindow::ShowTipText(const std::string& tipStr) {
    if (Engine::UI::Text* t = m_TipText.Get()) t->SetText(tipStr);
    SetActive(m_TipDialog.Get(), true);
}

// Changes the words only; the box stays shown or hidden as it was.
void UITutorialWindow::RefreshTipText(const std::string& tipStr) {
    if (Engine::UI::Text* t = m_TipText.Get()) t->SetText(tipStr);
}

void UITutorialWindow::HideTipText() {
    SetActive(m_TipDialog.Get(), false);
}

void UITutorialWindow::ShowClickAnim(Engine::Transform* tar, Engine::Vector2 offset, int toward) {
    Engine::UI::SkeletonGraphic* anim = m_ClickAnim2.Get();
    if (!anim) return;
    SetActive(anim, true);
    if (Engine::AnimationState* state = anim->state()) state->SetAnimation(0, "click", true);
    // Over the target's middle, whatever corner its pivot sits in.
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(tar)) {
        // Corners 0 and 2 are diagonally opposite, so their average is the centre: (0, 0) and
        // (100, 40) give (50, 20).
        const std::array<Engine::Vector3, 4> c = rect->GetWorldCorners();
        anim->transform()->SetPosition((c[0] + c[2]) * 0.5f);
    } else if (tar) {
        anim->transform()->SetPosition(tar->position());
    }
    // `toward` is used directly as the x scale, so it should be 1 or -1; 0 would flatten the hand.
    anim->transform()->SetLocalScale({static_cast<float>(toward), 1.0f, 1.0f});
    if (Engine::UI::RectTransform* rt = RectOf(anim)) {
        // The offset is in anchored units and is added last, because SetPosition above would
        // overwrite it.
        const Engine::Vector2 p = rt->anchoredPosition();
        rt->SetAnchoredPosition({p.x + offset.x, p.y + offset.y});
    }
}

void UITutorialWindow::HideClickAnim() {
    SetActive(m_ClickAnim2.Get(), false);
}

// Must be called before the awaited window can report. It also resets an area that was already
// marked as shown.
void UITutorialWindow::SetWaitWindowOpen(AreaType type) {
    waitWindowDic[type] = false;
}

void UITutorialWindow::ShowedTarWindow(AreaType type) {
    // TryGet finds only areas set up by SetWaitWindowOpen, so reports from windows no step waits
    // for are dropped without adding an entry.
    if (bool* shown = waitWindowDic.TryGet(type)) *shown = true;
}

void UITutorialWindow::OnMMEvent(const TargetWindowShownEvent& e) {
    // Compares with Made rather than Current, so an older overlay that has been replaced ignores
    // the report.
    if (TutorialOverlay::Made() == this) ShowedTarWindow(e.area);
}

// The value holds until the next call; passing false prepares the flag for another wait.
void UITutorialWindow::SetGameActionState(bool state) {
    gameActionOver = state;
    Debuger::Log(StringFormat::Format("教程 游戏端操作完成:{0}", state ? "True" : "False"), 4);
}

// Divides both axes by the canvas's x scale, which assumes a uniform scale. At 0.01, (1.2, 0.5)
// becomes (120, 50). Without a canvas the scale is 1 and the position is returned unchanged; a
// zero scale returns it too, avoiding the division.
Engine::Vector2 UITutorialWindow::WorldToScreenPos(Engine::Vector2 srcPos) const {
    UIManager* ui = UIManager::I();
    const Engine::Transform* canvas = ui ? ui->CanvasTf.Get() : nullptr;
    const float scale = canvas ? canvas->localScale().x : 1.0f;
    if (scale == 0.0f) return srcPos;
    return {srcPos.x / scale, srcPos.y / scale};
}

void UITutorialWindow::DestoryWindow() {
    // Both flags fall at once, ahead of the actual destruction, so OnShow already answers false
    // for the rest of the frame.
    onShow = false;
    UIWindowGuard::IsInTutorial = false;
    Engine::Object::Destroy(gameObject());
}

void UITutorialWindow::OnDisable() {
    // An overlay that already closed may go while its successor runs: only the current one clears the flag.
    UITutorialWindow* current = TutorialOverlay::Current();
    if (!current || current == this) UIWindowGuard::IsInTutorial = false;
}

void UITutorialWindow::OnDestroy() {
    // Listeners come off here without relying on when the coroutine frames are destroyed. A
    // StepEnd that runs later still holds its run through its own shared_ptr.
    for (const auto& r : runs) r->End();
    runs.clear();
    currentRun.reset();
    // HideDialog's completion callback captures this window, so its sequence must not outlive it.
    sq.Kill();
    arrow.Kill();
}

}  // namespace Brenlow::UI
