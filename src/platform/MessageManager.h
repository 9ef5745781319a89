#pragma once

#include <string>

#include "core/OnCallback.h"
#include "platform/CallbackList.h"
#include "platform/IVideoRewarded.h"
#include "platform/ProductBean.h"
#include "platform/ProductType.h"

namespace Brenlow::NativeBridge {

// The registries through which the game's listeners learn of rewarded videos and store results. A
// listener is held, not owned: whoever adds one removes it before it goes away. Callback listeners are
// known by their owner:
//
//   MessageManager::AddBuyHistoryCallback(this, [this](ProductType t, const ProductBean& b) {
//   OnBuyInAppHistory(t, b); }); MessageManager::RemoveBuyHistoryCallback(this);
//
// Adding a listener that is already there keeps one entry; removing one that is not there does nothing.
// Every notification calls its list in registration order, over the list as it stood when it began.
// A store answer (product info, success, history, reset) is first published on the event bus as a
// PurchaseEvent, which the rules and the shop take, and then given to its list here.
struct MessageManager {
    using ProductCallback = Quorvel::Delegate::OnCallback<ProductType, const ProductBean&>;

    static void AddVideoRewardedCallback(IVideoRewarded* listener);
    static void RemoveVideoRewardedCallback(IVideoRewarded* listener);
    static void OnCallBackVideoRewarded(const std::string& onlyTag);

    static void AddRemoveAdChange(const void* owner, Quorvel::Delegate::OnCallback<> callback);
    static void RemoveRemoveAdChange(const void* owner);
    static void OnRemoveAdChange();

    static void AddGetProductInfoCallback(const void* owner, ProductCallback callback);
    static void RemoveGetProductInfoCallback(const void* owner);
    static void OnGetProductInfoCallback(ProductType type, const ProductBean& bean);

    static void AddProductBuySuccessCallback(const void* owner, ProductCallback callback);
    static void RemoveProductBuySuccessCallback(const void* owner);
    static void OnProductBuySuccessCallback(ProductType type, const ProductBean& bean);

    static void AddBuyHistoryCallback(const void* owner, ProductCallback callback);
    static void RemoveBuyHistoryCallback(const void* owner);
    static void OnBuyHistoryCallback(ProductType type, const ProductBean& bean);

    static void AddBuyResetCallback(const void* owner, ProductCallback callback);
    static void RemoveBuyResetCallback(const void* owner);
    static void OnBuyResetCallback(ProductType type, const ProductBean& bean);

    // Number of listeners of each list (diagnostics and tests).
    static size_t VideoRewardedCount();
    static size_t RemoveAdChangeCount();
    static size_t GetProductInfoCount();
    static size_t ProductBuySuccessCount();
    static size_t BuyHistoryCount();
    static size_t BuyResetCount();

    // Drops every listener of every list (tests).
    static void Clear();
};

}  // namespace Brenlow::NativeBridge
