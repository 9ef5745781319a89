/*
 * Holds six listener lists and passes the native layer's answers to them. Each list sits behind
 * its own accessor function, and the Add, Remove, Count and Clear operations work on the same
 * object through it. The four store notifications turn the answer into a PurchaseEvent through
 * Publish and then call their list, while the video and remove-ad notifications call their list
 * alone. Nothing is queued or remembered here, so a listener added after a notification does not
 * hear of it later.
 */
#include "platform/MessageManager.h"

#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "events/PurchaseEvent.h"

namespace Brenlow::NativeBridge {

namespace {
using ProductList = CallbackList<ProductType, const ProductBean&>;

// Made on first use, so listeners may register from any static set-up.
CallbackList<const std::string&>& _onVideoRewardedCallbacks() {
    static CallbackList<const std::string&> list;
    return list;
}
CallbackList<>& _onRemoveAdChange() {
    static CallbackList<> list;
    return list;
}
// The four store lists share one type, so only these separate functions keep them apart. Adding a
// store answer takes a new accessor, its add, remove and notify operations, a count and a line in
// Clear.
ProductList& _onGetProductInfo() {
    static ProductList list;
    return list;
}
ProductList& _onProductBuySuccessCallback() {
    static ProductList list;
    return list;
}
ProductList& _onBuyHistoryCallback() {
    static ProductList list;
    return list;
}
ProductList& _onBuyResetCallback() {
    static ProductList list;
    return list;
}
// A store answer goes to the event bus first (the rules and the shop), then to the lists here.
void Publish(PurchaseEventType kind, ProductType type, const ProductBean& bean) {
    // The bean's products are copied in their order into a list the event can own, so the bean
    // itself stays whole for the listeners called afterwards. A bean without products still
    // triggers an event, with an empty list.
    std::vector<PurchaseItem> products;
    products.reserve(bean.lists().size());
    for (const auto& p : bean.lists()) products.push_back({p._code, p._price, p._orderID});
    // The bus gets the kind of product as a flag: true for INAPP, false for whatever else the type
    // may be.
    PurchaseEvent::Trigger(kind, type == ProductType::INAPP, std::move(products));
}
}  // namespace

void MessageManager::AddVideoRewardedCallback(IVideoRewarded* listener) {
    // The lambda below calls through this pointer, so null must be turned away here rather than
    // when a video pays out.
    if (!listener) return;
    // The listener's address is both the key and the captured target. Adding and removing both
    // take an IVideoRewarded pointer, so the addresses agree even when the interface is not the
    // first base of the listener's class.
    _onVideoRewardedCallbacks().Add(
        listener, [listener](const std::string& tag) { listener->OnVideoRewardedCallback(tag); });
}
void MessageManager::RemoveVideoRewardedCallback(IVideoRewarded* listener) {
    _onVideoRewardedCallbacks().Remove(listener);
}
void MessageManager::OnCallBackVideoRewarded(const std::string& onlyTag) {
    _onVideoRewardedCallbacks().Notify(onlyTag);
}

void MessageManager::AddRemoveAdChange(const void* owner, Quorvel::Delegate::OnCallback<> callback) {
    _onRemoveAdChange().Add(owner, std::move(callback));
}
// The owner is only compared as an address, so it must be the same pointer value that was given
// when adding.
void MessageManager::RemoveRemoveAdChange(const void* owner) {
    _onRemoveAdChange().Remove(owner);
}
// The signal carries no state; a listener that needs the current answer can ask
// NativeBridgeManager::IsRemoveAd.
void MessageManager::OnRemoveAdChange() {
    _onRemoveAdChange().Notify();
}

void MessageManager::AddGetProductInfoCallback(const void* owner, ProductCallback callback) {
    _onGetProductInfo().Add(owner, std::move(callback));
}
void MessageManager::RemoveGetProductInfoCallback(const void* owner) {
    _onGetProductInfo().Remove(owner);
}
void MessageManager::OnGetProductInfoCallback(ProductType type, const ProductBean& bean) {
    // Publishing comes first, and the list's pass begins only afterwards, so a listener added
    // before Publish returns still receives this answer.
    Publish(PurchaseEventType::ProductInfo, type, bean);
    _onGetProductInfo().Notify(type, bean);
}

void MessageManager::AddProductBuySuccessCallback(const void* owner, ProductCallback callback) {
    _onProductBuySuccessCallback().Add(owner, std::move(callback));
}
void MessageManager::RemoveProductBuySuccessCallback(const void* owner) {
    _onProductBuySuccessCallback().Remove(owner);
}
void MessageManager::OnProductBuySuccessCallback(ProductType type, const ProductBean& bean) {
    Publish(PurchaseEventType::BuySuccess, type, bean);
    _onProductBuySuccessCallback().Notify(type, bean);
}

void MessageManager::AddBuyHistoryCallback(const void* owner, ProductCallback callback) {
    _onBuyHistoryCallback().Add(owner, std::move(callback));
}
void MessageManager::RemoveBuyHistoryCallback(const void* owner) {
    _onBuyHistoryCallback().Remove(owner);
}
void MessageManager::OnBuyHistoryCallback(ProductType type, const ProductBean& bean) {
    Publish(PurchaseEventType::BuyHistory, type, bean);
    _onBuyHistoryCallback().Notify(type, bean);
}

void MessageManager::AddBuyResetCallback(const void* owner, ProductCallback callback) {
    _onBuyResetCallback().Add(owner, std::move(callback));
}
void MessageManager::RemoveBuyResetCallback(const void* owner) {
    _onBuyResetCallback().Remove(owner);
}
void MessageManager::OnBuyResetCallback(ProductType type, const ProductBean& bean) {
    Publish(PurchaseEventType::BuyReset, type, bean);
    _onBuyResetCallback().Notify(type, bean);
}

size_t MessageManager::VideoRewardedCount() {
    return _onVideoRewardedCallbacks().size();
}
size_t MessageManager::RemoveAdChangeCount() {
    return _onRemoveAdChange().size();
}
size_t MessageManager::GetProductInfoCount() {
    return _onGetProductInfo().size();
}
size_t MessageManager::ProductBuySuccessCount() {
    return _onProductBuySuccessCallback().size();
}
size_t MessageManager::BuyHistoryCount() {
    return _onBuyHistoryCallback().size();
}
size_t MessageManager::BuyResetCount() {
    return _onBuyResetCallback().size();
}

// Only the lists here are emptied; subscriptions to PurchaseEvent on the bus are not touched.
void MessageManager::Clear() {
    _onVideoRewardedCallbacks().Clear();
    _onRemoveAdChange().Clear();
    _onGetProductInfo().Clear();
    _onProductBuySuccessCallback().Clear();
    _onBuyHistoryCallback().Clear();
    _onBuyResetCallback().Clear();
}

}  // namespace Brenlow::NativeBridge

namespace {
// The native message lists are emptied when a runtime ends.
const Engine::Runtime::StaticReset kReset([] { Brenlow::NativeBridge::MessageManager::Clear(); });
}  // namespace
