/*
 * Runs the life of a level-up window: it finds the area's record, draws it, slides in, takes
 * level-ups and slides out again. RefreshShow is the centre, reloading the record and deriving the
 * rows, the quote and the milestone before anything is drawn from them. A press asks LevelUpAction
 * for a fresh quote, and Commit carries out the level-up and hands over RefreshShow as its
 * callback. Subclasses provide the record, the rows and the drawing of their area. The back key is
 * held during both slides, and the HUD menu stays hidden from awake until destruction.
 */
#include "ui/production/UILevelWindowBase.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/tween/Tweens.h"
#include "events/MMEventManager.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "platform/ADManager.h"
#include "save/SystemDefine.h"
#include "sim/PropsHelper.h"
#include "ui/framework/TargetWindowShownEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/hud/UIMenuWindow.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Looked up anew on each use and null when there is no manager, so callers test the result.
UIMenuWindow* Hud() {
    UIManager* ui = UIManager::I();
    return ui ? ui->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu) : nullptr;
}

void HoldBackKey(bool held) {
    // A plain flag and not a count: the latest call decides, whoever held the key before.
    UIWindowGuard::EscapeValid = !held;
}

// onEnd with the back key given back first.
std::function<void()> ReleasingBackKey(std::function<void()> onEnd) {
    return [onEnd = std::move(onEnd)] {
        // Released before the callback runs, so a callback that holds the key again keeps it.
        HoldBackKey(false);
        if (onEnd) onEnd();
    };
}

void MoveY(Engine::UI::RectTransform* rect, float y) {
    if (!rect) return;
    Engine::Vector2 p = rect->anchoredPosition();
    p.y = y;
    rect->SetAnchoredPosition(p);
}

}  // namespace

// ---- Slide ------------------------------------------------------------------------------------------------

Engine::TweenRef BottomSlide::In(Engine::UI::RectTransform* container, float windowY, float rectSizeY,
                                 Engine::Ease ease, std::function<void()> onEnd) {
    HoldBackKey(true);
    std::function<void()> end = ReleasingBackKey(std::move(onEnd));
    // With nothing to slide the end runs at once; otherwise the back key would stay held and the
    // caller would wait forever.
    if (!container) {
        end();
        return {};
    }
    // A container 600 high starts at -600 and rises to windowY.
    MoveY(container, -rectSizeY);
    return Engine::Tweens::AnchorPosY(container, windowY, Seconds)
        .SetEase(ease)
        .SetTarget(container->gameObject())
        .OnComplete(std::move(end));
}

Engine::TweenRef BottomSlide::Out(Engine::UI::RectTransform* container, float rectSizeY, Engine::Ease ease,
                                  std::function<void()> onEnd) {
    HoldBackKey(true);
    std::function<void()> end = ReleasingBackKey(std::move(onEnd));
    if (!container) {
        end();
        return {};
    }
    // Starts from wherever the container stands, so closing halfway through the entry does not
    // make it jump.
    return Engine::Tweens::AnchorPosY(container, -rectSizeY, Seconds)
        .SetEase(ease)
        .SetTarget(container->gameObject())
        .OnComplete(std::move(end));
}

// ---- Lifecycle --------------------------------------------------------------------------------------------

void UILevelWindowBase::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UILevelWindowBase::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_Container) {
        // Read before the first slide displaces the container; windowY is where each entry ends.
        windowY = m_Container->anchoredPosition().y;
        rectSizeY = m_Container->rect().height;
    }
    for (Engine::UI::Button* close : {m_CloseBtn.Get(), m_CloseBtn2.Get()})
        if (close) close->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (m_PressingLvUpBtn) m_PressingLvUpBtn->SetPressingAction([this] { LvUpBtnOnClick(); });
    // BeforeDestroyWindow brings the menu back; the two calls belong together.
    if (UIMenuWindow* hud = Hud()) hud->HideMenu(false, true, true);
}

void UILevelWindowBase::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    BaseAreaContextData area;
    if (!ReadContext(contextData.get(), area)) {
        Debuger::LogError(ToString(ID()) + " was opened without its area record; it closes");
        UIManager::I()->CloseWindow(ID());
        return;
    }
    // Copied before area is moved from in the next statement.
    areaID = area.areaID;
    areaData = std::move(area);
    // The record is checked here so that a missing one closes the window; RefreshShow loads it
    // again but would only log and return.
    if (!LoadRecord()) {
        Debuger::LogError(ToString(ID()) + ": no saved record of area " + areaID + "; it closes");
        UIManager::I()->CloseWindow(ID());
        return;
    }
    // Machines and crews differ in whether this precedes the drawing, but in both cases it comes
    // before EnterAnimation, which slides by the enlarged height.
    if (IsMachine()) AdaptBanner();
    RefreshShow();
    if (!IsMachine()) AdaptBanner();
    EnterAnimation([this] { OnEntered(); });
}

void UILevelWindowBase::HideWindow(std::function<void()> action) {
    // The lambda is mutable because moving action out of it changes its capture. DestroyWindow
    // stays last, since the calls before it work on this window.
    QuitAnimation([this, action = std::move(action)]() mutable {
        UIWindowBase::HideWindow(std::move(action));
        Release();
        DestroyWindow();
    });
}

void UILevelWindowBase::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

void UILevelWindowBase::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    if (UIMenuWindow* hud = Hud()) hud->ShowMenu();
}

void UILevelWindowBase::EnterAnimation(std::function<void()> onComplete) {
    // Asked once and remembered, so buttons locked at the start are unlocked at the end even if
    // the answer changes during the slide.
    const bool lockClose = LocksCloseDuringSlide();
    if (lockClose) SetCloseButtonsInteractable(false);
    enterTwn = BottomSlide::In(m_Container.Get(), windowY, rectSizeY, SlideEase(),
                               [this, lockClose, onComplete = std::move(onComplete)] {
                                   // The entry callback runs while the close buttons are still
                                   // locked.
                                   if (onComplete) onComplete();
                                   if (lockClose) SetCloseButtonsInteractable(true);
                               });
}

void UILevelWindowBase::QuitAnimation(std::function<void()> onComplete) {
    // Stops a running entry, so that it does not pull against the way out.
    enterTwn.Kill();
    BottomSlide::Out(m_Container.Get(), rectSizeY, SlideEase(), std::move(onComplete));
}

void UILevelWindowBase::OnEntered() {
    // A tutorial step waiting for this window goes on once it has slid in.
    if (SystemDefine::HasTutorial(GuideID()))
        MMEventManager::TriggerEvent(TargetWindowShownEvent{TutorialAreaType()});
}

void UILevelWindowBase::AdaptBanner() {
    // The flag keeps a second call from adding the banner again: a height of 900 with a banner of
    // 100 becomes 1000 once.
    if (bannerAdapted || !m_Container) return;
    bannerAdapted = true;
    const float banner = static_cast<float>(ADManager::GetBannerHeight());
    Engine::Vector2 size = m_Container->sizeDelta();
    size.y += banner;
    m_Container->SetSizeDelta(size);
    // The slide starts fully below the screen, the banner strip included.
    rectSizeY += banner;
}

void UILevelWindowBase::SetCloseButtonsInteractable(bool on) {
    for (Engine::UI::Button* close : {m_CloseBtn.Get(), m_CloseBtn2.Get()})
        if (close) close->SetInteractable(on);
}

void UILevelWindowBase::CloseBtnOnClick() {
    // The click is dropped while the guard refuses clicks.
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(ID());
}

// ---- Drawing ----------------------------------------------------------------------------------------------

void UILevelWindowBase::RefreshShow() {
    if (!LoadRecord()) {
        Debuger::LogError(ToString(ID()) + ": no saved record of area " + areaID + " to draw");
        return;
    }
    const int level = RecordLevel();
    currentConfig = Row(level);
    nextConfig = Row(level + 1);
    effectRecomputed = false;
    // A milestone is kept until the level reaches it. With one at level 10, level 9 keeps it, and
    // level 10, whose next row is 11, looks for another. If the next row is the milestone itself,
    // it is kept as well.
    if (!nextEffectConfig ||
        (currentConfig.level >= nextEffectConfig->level && nextEffectConfig->level != nextConfig.level)) {
        nextEffectConfig = GetNextEffectConfig();
        effectRecomputed = true;
    }
    // Price and top level come from the same action that later charges, not from the window's own
    // rows.
    quote = LevelUpAction::Query(Target());
    isMaxLevel = quote.topLevel;
    price = quote.price;
    // A machine at level 0 is not built yet, so the level-up block and the effect panel stay
    // hidden.
    locked = IsMachine() && level < 1;
    SetActive(m_MaxLevelBtn, isMaxLevel);
    SetActive(m_DownBG, !isMaxLevel && !locked);
    if (m_CMProgress) {
        // Progress is counted from minLevel: with a range of 10 to 25, level 13 fills 3 of 15 and
        // the next level marks 4. The lower bound of 1 keeps the length positive when both ends
        // are equal.
        const int minLevel = currentConfig.minLevel;
        m_CMProgress->SetInfo(
            currentConfig.level - minLevel, std::max(1, currentConfig.maxLevel - minLevel),
            nextConfig.level - minLevel,
            StringFormat::Format("LV{0}/LV{1}", currentConfig.level, currentConfig.maxLevel));
    }
    DrawArea();
    DrawEffectPanel();
    RefreshText();
}

LevelRow UILevelWindowBase::GetNextEffectConfig() const {
    const std::vector<LevelRow> rows = Rows();
    // With an empty table the current row stands in; its measure is not below itself, so no panel
    // is due.
    if (rows.empty()) return currentConfig;
    if (RecordLevel() < rows.back().level) {
        // The first match wins, and the last row serves when none matches, so the rows must be in
        // ascending level order.
        for (const LevelRow& row : rows)
            if (IsMilestone(row, currentConfig)) return row;
    }
    return rows.back();
}

void UILevelWindowBase::DrawEffectPanel() {
    // Only a milestone with a larger measure is worth announcing, and only for an area that is
    // already built.
    const bool due = nextEffectConfig && currentConfig.measure < nextEffectConfig->measure && !locked;
    // A shown panel's lines follow every drawing (a language change, a level-up within the milestone).
    if (due && (effectRecomputed || !changedEffectShow || (m_EffectRoot && m_EffectRoot->activeSelf()))) {
        SetActive(m_EffectRoot, true);
        if (m_EffectText)
            m_EffectText->SetText(StringFormat::Format(
                LangTextManager::GetText(LangTextKey::ui_GE_label_upgradetip),
                StringFormat::Format("<color=#C05A00>Lv{0}</color>", nextEffectConfig->level)));
        FillEffectPanel();
        changedEffectShow = true;
    } else if (!due && (effectRecomputed || changedEffectShow)) {
        // Read before the panel is switched off. Only a panel that was visible gives up its room,
        // so drawing again without one does not shift the layout a second time.
        const bool wasShown = m_EffectRoot && m_EffectRoot->activeSelf();
        SetActive(m_EffectRoot, false);
        // The lower block takes the panel's place, and the panel's height leaves the container.
        if (wasShown) {
            if (m_DownRoot) {
                Engine::Vector2 p = m_DownRoot->anchoredPosition();
                p.y += EffectShiftY;
                m_DownRoot->SetAnchoredPosition(p);
            }
            if (m_Container) {
                Engine::Vector2 size = m_Container->sizeDelta();
                size.y -= EffectShiftY;
                m_Container->SetSizeDelta(size);
            }
        }
        changedEffectShow = false;
    }
}

// ---- Charging ---------------------------------------------------------------------------------------------

void UILevelWindowBase::LvUpBtnOnClick() {
    // Asked again at the press, as the gold held may have changed since the quote was drawn.
    const LevelUpQuote offer = LevelUpAction::Query(Target());
    if (!offer.found || offer.topLevel) return;
    if (offer.canPay) {
        Commit(LevelUpPayment::Charge);
        return;
    }
    if (OffersDiamonds()) {
        // The confirm asks the action, which charges the diamonds and the gold held as its query says then;
        // the level is taken even when this window has gone meanwhile.
        Engine::Ref<UILevelWindowBase> self(this);
        // The target is captured by value at the press, so the confirm still knows what to level
        // when the window is gone. With the window present, LevelUp is used so that it also
        // redraws.
        PropsHelper::ShowUseDiamondWindow(offer.diamondShortfall, [self, target = Target()] {
            if (self)
                self->LevelUp();
            else
                LevelUpAction::Execute(target, LevelUpPayment::TopUpWithDiamonds);
        });
    }
    // A held button raises the prompt once.
    if (m_PressingLvUpBtn) m_PressingLvUpBtn->ForceDownOrUp(false);
}

void UILevelWindowBase::LevelUp() {
    Commit(LevelUpPayment::TopUpWithDiamonds);
}

void UILevelWindowBase::Commit(LevelUpPayment payment) {
    LevelUpResult result = LevelUpAction::Execute(Target(), payment, [this] { RefreshShow(); });
    // A refused level-up leaves the previous result in lastLevelUp.
    if (!result.done) return;
    // Copied out because result is moved from in the next statement.
    const bool built = result.built;
    lastLevelUp = std::move(result);
    // Building the area ends this window's task, while an ordinary level-up leaves it open for the
    // next press.
    if (built) UIManager::I()->CloseWindow(ID());
}

}  // namespace Brenlow::UI
