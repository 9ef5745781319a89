#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeMessages.h"
#include "platform/ProductBean.h"
#include "platform/ProductType.h"
#include "platform/ReportItem.h"

namespace Brenlow::NativeBridge {

// The only way from the game to the native layer of the phone. Every wrapper calls its native method
// only on the phone (Engine::Platform::IsAndroid); elsewhere it answers a fixed default, so the game
// runs whole without the native layer. Showing a video and buying a product grant at once in a debug
// build and refuse without a network. The component sits once in the start scene, on the object named
// ObjectName, and takes the native layer's messages there (OnReceiveMessage).
//
// Off the phone the reporting calls (common fields, events, user properties, Adjust tokens) are written
// to the native journal in the data folder instead, so the desktop build shows what it reports.
class NativeBridgeManager : public Engine::Component, public Engine::NativeMessageReceiver {
public:
    static constexpr const char* ObjectName = "NativeBridgeManager";
    static constexpr const char* BridgeClassName = "com.brenlow.bridge.VantorBridge";
    static constexpr const char* BindingError = "vantorBridge is empty from android!";

    void Awake() override;
    void OnDestroy() override;
    bool ReceiveNativeMessage(const std::string& operation, const std::string& text) override;

    // One message of the native layer (a JSON object text).
    void OnReceiveMessage(const std::string& value);

    // Binds the bridge class once at start (phone only), sends the start notice, takes the debug flag
    // and sets the common analytics fields.
    static void InitBridge();
    static bool IsBound();
    // Releases the bridge class and clears the handle (done when the component is destroyed).
    static void ReleaseBridge();

    static bool IsDebug();
    // Off the phone: the answer IsDebug gives (the build option BRENLOW_NATIVE_DEBUG by default; tests set
    // it).
    static void SetDesktopDebug(bool debug);
    static void SetEventCommonField(const std::string& key, const std::string& value);
    // Milliseconds since 1970 UTC.
    static int64_t GetServerTime();
    static bool IsLowOS();
    static void Test();
    static void ShowNetworkTip();
    static void GetProductInfo(ProductType productType);
    static void GetBuyProductHistory(ProductType productType);
    static void BuyProduct(ProductType productType, const std::string& productCode);
    static bool IsRemoveAd();
    static void ShowInterstitial(const std::string& tag, const std::string& area_id,
                                 const std::string& scene_id, const std::string& pos);
    static void ClickBack();
    static void ShowToast(const std::string& msg);
    static void FirebaseEvent(const std::string& eventId, const std::string& key, const std::string& value);
    static void Umeng(const std::string& eventId, const std::string& key, const std::string& value);
    static void Umeng(const std::string& eventId);
    static void doskelEvent(const std::string& eventId, const ReportItems& value);
    static void setUserProperty(bool once, const std::string& key, const std::string& value);
    static void setUserProperty(bool once, const ReportItems& value);
    static void Adjust(const std::string& eventId);
    static void SendLogException(const std::string& msg);
    static void ShowProductDialog();
    static void ShowVideo(const std::string& tag, const std::string& adId, const std::string& area_id,
                          const std::string& scene_id, const std::string& pos);
    static void OnGameShowResult();
    static bool HasVideo();
    static void CloseBanner();
    // The notch inset at the top of the screen, in pixels.
    static int GetSafeHeight();
    static std::string GetPackageName();
    static std::string GetAppVersionName();
    static int getAppVersionCode();
    static int getUserVersionCode();
    static std::string GetABTestFlag(const std::string& testName);
    static int GetBannerHeight();
    static bool IsShowBanner();
    static void ShowBanner(const std::string& area_id, const std::string& scene_id, const std::string& pos);
    static void ShowRate();
    // 0 privacy policy, 1 terms of service.
    static void ShowPolicy(int type);
    static void ShowFeedback();

private:
    static void VantorInitResult();
    // The bound bridge; none, with the binding error logged, when it is not bound.
    static Engine::NativeClass* AssetsBridge();
    // A call on the phone after the binding check; `unbound` answers when the check fails.
    template <class R, class... A>
    static R Call(R unbound, const char* method, const A&... args);
    template <class... A>
    static void Send(const char* method, const A&... args);
    static void ReportBuySuccessAtOnce(ProductType productType, const std::string& productCode);
    void OnAdEvent(const std::string& onlyTag, const std::string& adEvent);

    // Owned here and released by ReleaseBridge (the manager's OnDestroy, the runtime's end), never by the
    // exit's destruction of statics, which may already have taken the native layer and the log.
    static inline Engine::NativeClass* vantorBridge = nullptr;
};

}  // namespace Brenlow::NativeBridge
