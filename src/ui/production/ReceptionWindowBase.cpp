/*
 * Runs the reception window from opening to destruction. ShowWindow takes the area from its record
 * and asks for the row template; LoadComplete then has the derived window fill its rows, shows the
 * panel and slides it in. Hiding slides it out first and destroys it last. The slides share
 * windowY, the resting height, and rectSizeY, the panel's height with the banner, so both must be
 * set before the first slide.
 */
#include "ui/production/ReceptionWindowBase.h"

#include <algorithm>

#include "core/ResUtility.h"
#include "core/ShownNumber.h"
#include "core/UpdateList.h"
#include "events/MMEventManager.h"
#include "media/AudioManager.h"
#include "platform/ADManager.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/OrderComparer.h"
#include "sim/PropsHelper.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/framework/TargetWindowShownEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/UILevelWindowBase.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

namespace {

// The guide whose step waits for the reception window.
constexpr int ReceptionGuide = 4;

// Grows the container by the native banner's height; the height added.
float AddBannerHeight(Engine::UI::RectTransform* container) {
    // Without a container nothing grows, and the caller adds 0 to its slide distance.
    if (!container) return 0.0f;
    const float banner = static_cast<float>(ADManager::GetBannerHeight());
    Engine::Vector2 size = container->sizeDelta();
    size.y += banner;
    container->SetSizeDelta(size);
    // The slide starts fully below the screen, the banner strip included.
    return banner;
}

// The planks and strips in the product storages.
std::pair<int, int> StockedGoods() {
    int planks = 0;
    int strips = 0;
    SaveInfoManager* save = SaveInfoManager::I();
    StorageInfoSet* storages = save->StorageInfo_Save();
    if (const std::vector<std::string>* areas = save->AreasOfRegion(UIRegionType::ProductStorage_1)) {
        for (const std::string& area : *areas) {
            const StorageDetailInfo* storage = storages ? storages->TryGet(area) : nullptr;
            if (!storage || storage->props.empty()) continue;
            // Only the first prop of a storage is counted, and a storage with no props is skipped.
            // Two plank storages holding 30 and 12 give 42 planks.
            const StorageProp& item = storage->props[0];
            if (item.id == PropsHelper::PROPID_WOOD_PLANK) planks += item.num;
            if (item.id == PropsHelper::PROPID_WOOD_STRIP) strips += item.num;
        }
    }
    return {planks, strips};
}

// Tells a tutorial step that waits for the reception that its window has slid in.
void ReportShownToTutorial() {
    // The event goes out only while the guide is present, and from the end of the entering slide,
    // so a listener finds the panel at rest.
    if (SystemDefine::HasTutorial(ReceptionGuide))
        MMEventManager::TriggerEvent(TargetWindowShownEvent{AreaType::Reception});
}

}  // namespace

void ReceptionWindowBase::SetWindowId() {
    windowID = WindowID::WindowID_Reception;
    sortID = 1;
}

void ReceptionWindowBase::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void ReceptionWindowBase::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_Container) {
        // The resting position is read here, before a slide has moved the panel; later it could be
        // a position halfway through a slide.
        windowY = m_Container->anchoredPosition().y;
        rectSizeY = m_Container->rect().height;
    }
    if (m_CloseBtn) m_CloseBtn->onClick().AddListener([this] { CloseBtnOnClick(); });
    // These registrations hand out this window's raw pointer, so BeforeDestroyWindow must undo
    // each of them.
    MMEventManager::AddListener<AnimStartEvent>(this);
    MMEventManager::AddListener<AnimEndEvent>(this);
    UpdateList::RegisterUpdateableObject(this);
}

void ReceptionWindowBase::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    // Nothing shows until the row template is in.
    gameObject()->SetActive(false);
    auto* record = dynamic_cast<ReceptionWindowContextData*>(contextData.get());
    if (!record) {
        Debuger::LogError("WindowID_Reception was opened without its reception record; it closes");
        UIManager::I()->CloseWindow(windowID);
        return;
    }
    areaID = record->areaID;
    TakeRecord(*record);
    // The slide distance grows with the panel: a height of 900 and a banner of 120 give 1020. It
    // must happen before LoadComplete, which starts the slide.
    rectSizeY += AddBannerHeight(m_Container.Get());
    AudioManager::PlayAudioFromKey(AudioClipKey::reception_click, true);
    // The load may finish after the window is gone, so the callbacks hold a Ref and test it
    // instead of capturing this.
    Engine::Ref<ReceptionWindowBase> self = this;
    ResUtility::LoadUIItem<Engine::GameObject>(
        RowTemplate(),
        [self](std::shared_ptr<Engine::GameObject> res) {
            if (ReceptionWindowBase* w = self.Get()) w->LoadComplete(res);
        },
        [self](const LoadFailure& failure) {
            // Without rows there is no window to show; closing gives the HUD back.
            Debuger::LogError("WindowID_Reception: no order row template: " + failure.message +
                              "; it closes");
            if (ReceptionWindowBase* w = self.Get()) UIManager::I()->CloseWindow(w->windowID);
        });
}

void ReceptionWindowBase::LoadComplete(const std::shared_ptr<Engine::GameObject>& res) {
    resObj = res;
    // The rows and stock counts are filled while the window is still hidden, so it never appears
    // empty; the slide starts once it is active.
    ShowRows();
    RefreshText();
    gameObject()->SetActive(true);
    EnterAnimation([] { ReportShownToTutorial(); });
}

void ReceptionWindowBase::HideWindow(std::function<void()> action) {
    // The base hide, hideAction and destruction wait for the slide to end. Destruction comes last
    // because hideAction is a member of this window. The lambda is mutable so that the action can
    // be moved out of it.
    QuitAnimation([this, action = std::move(action)]() mutable {
        UIWindowBase::HideWindow(std::move(action));
        if (hideAction) hideAction();
        DestroyWindow();
    });
}

// This path has no slide and doesn't run hideAction.
void ReceptionWindowBase::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

void ReceptionWindowBase::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    MMEventManager::RemoveListener<AnimStartEvent>(this);
    MMEventManager::RemoveListener<AnimEndEvent>(this);
    UpdateList::DeregisterUpdateableObject(this);
    AudioManager::StopSoundFromKey(AudioClipKey::reception_click);
}

void ReceptionWindowBase::EnterAnimation(std::function<void()> onComplete) {
    enterTwn =
        BottomSlide::In(m_Container.Get(), windowY, rectSizeY, Engine::Ease::Flash, std::move(onComplete));
}

void ReceptionWindowBase::QuitAnimation(std::function<void()> onComplete) {
    // The entering slide is stopped first, or closing during it would leave two tweens moving the
    // same panel.
    enterTwn.Kill();
    BottomSlide::Out(m_Container.Get(), rectSizeY, Engine::Ease::Flash, std::move(onComplete));
}

void ReceptionWindowBase::RefreshText() {
    UIWindowBase::RefreshText();
    // The storages are counted afresh at each call, so the numbers are as old as the last refresh.
    const auto [planks, strips] = StockedGoods();
    if (m_PlankNumText) m_PlankNumText->SetText(ShownNumber::Count(planks));
    if (m_StripNumText) m_StripNumText->SetText(ShownNumber::Count(strips));
}

void ReceptionWindowBase::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(windowID);
}

// The result points into the given sets and owns nothing, so it is good only while those orders
// stay in them. A null set is skipped.
std::vector<OrderInfo*> ReceptionWindowBase::SortedOrders(std::initializer_list<OrderInfoSet*> sets) {
    std::vector<OrderInfo*> orders;
    for (OrderInfoSet* set : sets)
        if (set)
            for (auto& [id, order] : *set) orders.push_back(&order);
    // The stable sort keeps orders that compare equal in the sequence they were gathered: those of
    // an earlier set stay ahead of those of a later one.
    std::stable_sort(orders.begin(), orders.end(), [](const OrderInfo* a, const OrderInfo* b) {
        return OrderComparer::Compare(*a, *b) < 0;
    });
    return orders;
}

}  // namespace Brenlow::UI
