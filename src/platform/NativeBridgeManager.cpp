/*
 * Carries calls from the game to the Android native class and messages back from it. On a phone,
 * calls go through Send or Call to the one shared vantorBridge; off it they give a fixed answer,
 * do nothing or are written to the native journal. InitBridge must bind the class first: until
 * then Send drops the call and Call returns its fallback, both logging an error. Incoming text
 * enters at ReceiveNativeMessage, is checked by OnReceiveMessage and ends in EventReportManager,
 * DKHelper or MessageManager. In debug mode, purchases and videos are answered straight through
 * MessageManager.
 */
#include "platform/NativeBridgeManager.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/LogUtil.h"
#include "core/NumberText.h"
#include "core/TimeUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeJournal.h"
#include "engine/platform/Platform.h"
#include "platform/ADDefine.h"
#include "platform/DKHelper.h"
#include "platform/EventReportManager.h"
#include "platform/MessageManager.h"
#include "platform/ProtocolConstant.h"
#include "platform/ReportValues.h"

namespace Brenlow::NativeBridge {

namespace {

bool OnAndroid() {
    return Engine::Platform::IsAndroid();
}

// The native layer's debug answer off the phone: the build option BRENLOW_NATIVE_DEBUG (on unless
// configured off). Without it the desktop answers as a phone without a store and without ads would.
bool& DesktopDebugAnswer() {
    // The value can change while running, through SetDesktopDebug, so it is returned by reference.
    // Being made on first use, it is ready even when called during static set-up.
    static bool answer = BRENLOW_NATIVE_DEBUG != 0;
    return answer;
}
// When a runtime ends, an answer changed by SetDesktopDebug goes back to the build option and the
// shared bridge is freed, so the next runtime starts unbound.
const Engine::Runtime::StaticReset kResetDesktopDebug([] {
    DesktopDebugAnswer() = BRENLOW_NATIVE_DEBUG != 0;
    Brenlow::NativeBridge::NativeBridgeManager::ReleaseBridge();
});

bool NetworkReachable() {
    return Engine::Platform::internetReachability() != Engine::NetworkReachability::NotReachable;
}

// The reporting calls, with their arguments named, for the native journal.
void DescribeJournal() {
    // The static makes the descriptions run once per process, however many reports follow. A
    // method with overloads is described once per argument list: setUserProperty with three and
    // with two names, umeng with three and with one.
    static const bool described = [] {
        Engine::NativeJournal::Describe("setEventCommonField", {"key", "value"});
        Engine::NativeJournal::Describe("doskelEvent", {"eventId", "value"});
        Engine::NativeJournal::Describe("setUserProperty", {"once", "key", "value"});
        Engine::NativeJournal::Describe("setUserProperty", {"once", "value"});
        Engine::NativeJournal::Describe("adjust", {"token"});
        Engine::NativeJournal::Describe("firebaseEvent", {"eventId", "key", "value"});
        Engine::NativeJournal::Describe("umeng", {"eventId", "key", "value"});
        Engine::NativeJournal::Describe("umeng", {"eventId"});
        return true;
    }();
    (void)described;
}

// The common analytics fields set at binding, in this order.
constexpr std::pair<const char*, const char*> CommonFields[] = {
    {"area_id", "main"}, {"scene_id", "main"}, {"pos", "-1"}};

Engine::NativeValue ToNative(const std::string& v) {
    return v;
}
// A plain character pointer would land in this overload, since pointer to bool is a standard
// conversion and wins over building a std::string. Text must therefore reach ReportOffDevice as
// std::string, which is why InitBridge wraps the common fields before passing them.
Engine::NativeValue ToNative(bool v) {
    return v;
}

// A reporting call off the phone goes to the journal (true); on the phone it is left to the caller (false).
template <class... A>
bool ReportOffDevice(const char* method, const A&... args) {
    DescribeJournal();
    if (OnAndroid()) return false;
    // The arguments are written in call order, so they must keep the order of the names given in
    // DescribeJournal.
    Engine::NativeJournal::Write(method, {ToNative(args)...});
    return true;
}

}  // namespace

// --- binding --------------------------------------------------------------------------------------

void NativeBridgeManager::Awake() {
    Engine::NativeMessages::Attach();
}

// The bridge is shared by all static calls, so destroying this component unbinds them too, until
// InitBridge runs again.
void NativeBridgeManager::OnDestroy() {
    ReleaseBridge();
}

// Calling this with nothing bound does nothing, so the component's end and the runtime's end may
// both do it. The pointer is cleared last, which makes IsBound false and sends later calls down
// the unbound path.
void NativeBridgeManager::ReleaseBridge() {
    if (!vantorBridge) return;
    vantorBridge->Dispose();
    delete vantorBridge;
    vantorBridge = nullptr;
}

// The result tells whether the operation was recognised, not whether the text was usable: a
// message that OnReceiveMessage drops still gives true.
bool NativeBridgeManager::ReceiveNativeMessage(const std::string& operation, const std::string& text) {
    if (operation != "OnReceiveMessage") return false;
    OnReceiveMessage(text);
    return true;
}

bool NativeBridgeManager::IsBound() {
    return vantorBridge != nullptr;
}

void NativeBridgeManager::InitBridge() {
    if (!OnAndroid()) {
        // LogUtil keeps a copy taken at this moment. A later SetDesktopDebug changes what IsDebug
        // answers, but not this logging flag until InitBridge runs again.
        LogUtil::_isDebug = DesktopDebugAnswer();
        // No native layer: the journal still notes the common fields a phone would get.
        for (const auto& [key, value] : CommonFields)
            ReportOffDevice("setEventCommonField", std::string(key), std::string(value));
        return;
    }
    // The new class is held locally until it proves bound. If binding fails, the unique_ptr frees
    // it and a bridge bound earlier stays in place.
    auto bridge = std::make_unique<Engine::NativeClass>(BridgeClassName);
    if (!bridge->IsBound()) {
        // Without the native layer a phone build has no debug answer: it runs as a release build.
        Engine::Log::Error(std::string("cannot bind the native bridge class ") + BridgeClassName);
        LogUtil::_isDebug = false;
        return;
    }
    // The old bridge must go before the new pointer is stored: ReleaseBridge frees whatever
    // vantorBridge points to, so the reverse order would destroy the new one.
    ReleaseBridge();
    vantorBridge = bridge.release();
    // From here on the calls reach the native class through vantorBridge, so they must come after
    // it is set. The native layer is told of the binding before it is asked for its debug state or
    // given the common fields.
    VantorInitResult();
    LogUtil::_isDebug = IsDebug();
    for (const auto& [key, value] : CommonFields) SetEventCommonField(key, value);
}

// --- calls ------------------------------------------------------------------------------------------

Engine::NativeClass* NativeBridgeManager::AssetsBridge() {
    if (!vantorBridge) Engine::Log::Error(BindingError);
    return vantorBridge;
}

template <class R, class... A>
R NativeBridgeManager::Call(R unbound, const char* method, const A&... args) {
    // The fallback is returned only when nothing is bound; a bound class's answer is passed on as
    // it is. Since the fallback also fixes what an unbound phone reports, pick one the callers can
    // live with, such as false for isRemoveAd.
    Engine::NativeClass* bridge = AssetsBridge();
    return bridge ? bridge->CallStatic<R>(method, args...) : unbound;
}

template <class... A>
void NativeBridgeManager::Send(const char* method, const A&... args) {
    if (Engine::NativeClass* bridge = AssetsBridge()) bridge->CallStatic(method, args...);
}

void NativeBridgeManager::VantorInitResult() {
    if (OnAndroid()) Send("vantorInitResult");
}

void NativeBridgeManager::SetDesktopDebug(bool debug) {
    DesktopDebugAnswer() = debug;
}

bool NativeBridgeManager::IsDebug() {
    if (!OnAndroid()) return DesktopDebugAnswer();
    return Call<bool>(false, "isDebug");
}

void NativeBridgeManager::SetEventCommonField(const std::string& key, const std::string& value) {
    // The reporting calls share this pattern: ReportOffDevice writes the journal and gives true
    // off the phone, and gives false on it, so that each report goes to exactly one of the two.
    if (!ReportOffDevice("setEventCommonField", key, value)) Send("setEventCommonField", key, value);
}

int64_t NativeBridgeManager::GetServerTime() {
    // An unbound phone falls back on the device clock rather than on zero, which would wreck every timer.
    if (!OnAndroid()) return Quorvel::Util::TimeUtil::GetCurTimeM();
    return Call<int64_t>(Quorvel::Util::TimeUtil::GetCurTimeM(), "getServerTime");
}

bool NativeBridgeManager::IsLowOS() {
    if (!OnAndroid()) return false;
    Engine::NativeClass* bridge = AssetsBridge();
    // An unbound bridge must give false. Call with a fallback of 0 would not do here, because 0 <
    // 28 would mark the device as low. With a bound class, 27 gives true and 28 gives false.
    return bridge && bridge->CallStatic<int>("getOSVersion") < 28;
}

void NativeBridgeManager::Test() {
    if (OnAndroid()) Send("test");
}

void NativeBridgeManager::ShowNetworkTip() {
    if (OnAndroid()) Send("showNetworkTip");
}

void NativeBridgeManager::GetProductInfo(ProductType productType) {
    // The native method is called with an exact 32-bit integer; the braces make the compiler
    // refuse a value type that could be narrowed.
    if (OnAndroid()) Send("getProductInfo", int32_t{ProductBean::GetProductTypeValue(productType)});
}

void NativeBridgeManager::GetBuyProductHistory(ProductType productType) {
    if (OnAndroid()) Send("getBuyProductHistory", int32_t{ProductBean::GetProductTypeValue(productType)});
}

void NativeBridgeManager::ReportBuySuccessAtOnce(ProductType productType, const std::string& productCode) {
    // Builds a one-product answer and sends it the way a native success message goes: event bus
    // first, then the success listeners. Those listeners have run by the time BuyProduct returns,
    // so callers must be ready for the answer inside their own call.
    const ProductBean bean({ProductBean::ProductInfo(productCode, "999")});
    MessageManager::OnProductBuySuccessCallback(productType, bean);
}

void NativeBridgeManager::BuyProduct(ProductType productType, const std::string& productCode) {
    // The debug answer comes before the network test, so a debug purchase succeeds without a
    // connection. Past this point the order also decides the outcome: an unreachable network gives
    // the tip, which shows only on a phone, and only then is the missing desktop store logged.
    if (IsDebug()) {
        ReportBuySuccessAtOnce(productType, productCode);
        return;
    }
    if (!NetworkReachable()) {
        ShowNetworkTip();
        return;
    }
    if (!OnAndroid()) {
        // No store here: the purchase is never made, as on a phone whose store refuses it.
        Engine::Log::Error("no store on this build: " + productCode + " is not bought");
        return;
    }
    Send("buyProduct", int32_t{ProductBean::GetProductTypeValue(productType)}, productCode);
}

bool NativeBridgeManager::IsRemoveAd() {
    if (!OnAndroid()) return false;
    return Call<bool>(false, "isRemoveAd");
}

void NativeBridgeManager::ShowInterstitial(const std::string& tag, const std::string& area_id,
                                           const std::string& scene_id, const std::string& pos) {
    if (OnAndroid()) Send("showInterstitial", tag, area_id, scene_id, pos);
}

void NativeBridgeManager::ClickBack() {
    if (OnAndroid()) {
        Send("clickBack");
        return;
    }
    // The desktop program leaves as the phone's native exit would: after this frame, the quit writing
    // the saves.
    Engine::Application::Quit();
}

void NativeBridgeManager::ShowToast(const std::string& msg) {
    if (OnAndroid()) Send("showToast", msg);
}

void NativeBridgeManager::FirebaseEvent(const std::string& eventId, const std::string& key,
                                        const std::string& value) {
    if (!ReportOffDevice("firebaseEvent", eventId, key, value)) Send("firebaseEvent", eventId, key, value);
}

void NativeBridgeManager::Umeng(const std::string& eventId, const std::string& key,
                                const std::string& value) {
    if (!ReportOffDevice("umeng", eventId, key, value)) Send("umeng", eventId, key, value);
}

void NativeBridgeManager::Umeng(const std::string& eventId) {
    if (!ReportOffDevice("umeng", eventId)) Send("umeng", eventId);
}

void NativeBridgeManager::doskelEvent(const std::string& eventId, const ReportItems& value) {
    // Joined once, so the journal and the native layer get the same text.
    const std::string joined = JoinReportItems(value);
    if (!ReportOffDevice("doskelEvent", eventId, joined)) Send("doskelEvent", eventId, joined);
}

void NativeBridgeManager::setUserProperty(bool once, const std::string& key, const std::string& value) {
    if (!ReportOffDevice("setUserProperty", once, key, value)) Send("setUserProperty", once, key, value);
}

void NativeBridgeManager::setUserProperty(bool once, const ReportItems& value) {
    const std::string joined = JoinReportItems(value);
    if (!ReportOffDevice("setUserProperty", once, joined)) Send("setUserProperty", once, joined);
}

void NativeBridgeManager::Adjust(const std::string& eventId) {
    if (!ReportOffDevice("adjust", eventId)) Send("adjust", eventId);
}

void NativeBridgeManager::SendLogException(const std::string& msg) {
    if (!OnAndroid()) {
        LogUtil::LogError("SendLogException", {msg});
        return;
    }
    Send("sendLogException", msg);
}

void NativeBridgeManager::ShowProductDialog() {
    if (OnAndroid()) Send("showProductDialog");
}

void NativeBridgeManager::ShowVideo(const std::string& tag, const std::string& adId,
                                    const std::string& area_id, const std::string& scene_id,
                                    const std::string& pos) {
    // Granted at once: only the video listeners hear of it; the ad reports come with the native message.
    if (IsDebug()) {
        MessageManager::OnCallBackVideoRewarded(tag);
        return;
    }
    if (!NetworkReachable()) {
        ShowNetworkTip();
        return;
    }
    if (!OnAndroid()) {
        // No ads here: no video plays and no reward comes.
        Engine::Log::Error("no ads on this build: the video " + tag + " is not shown");
        return;
    }
    Send("showVideo", tag, adId, area_id, scene_id, pos);
}

void NativeBridgeManager::OnGameShowResult() {
    if (OnAndroid()) Send("onGameShowResult");
}

// Off the phone this follows the same debug answer as ShowVideo, so a video is offered only where
// one would be granted.
bool NativeBridgeManager::HasVideo() {
    if (!OnAndroid()) return DesktopDebugAnswer();
    return Call<bool>(false, "hasVideo");
}

void NativeBridgeManager::CloseBanner() {
    if (OnAndroid()) Send("closeBanner");
}

// The strip above the safe area is the screen height less the area's top edge: 2400 - 2300 gives
// 100. A phone that shows no strip (0 or less) asks the native layer instead, and gets 0 when
// unbound. Off the phone the computed figure is returned even when it is not positive.
int NativeBridgeManager::GetSafeHeight() {
    const double top = Engine::Platform::safeArea().yMax();
    const int inset = static_cast<int>(static_cast<double>(Engine::Screen::height()) - top);
    if (OnAndroid() && inset <= 0) return Call<int>(0, "getSafeHeight");
    return inset;
}

std::string NativeBridgeManager::GetPackageName() {
    if (!OnAndroid()) return "";
    return Call<std::string>(std::string(), "getPackageName");
}

std::string NativeBridgeManager::GetAppVersionName() {
    if (!OnAndroid()) return "0.0.1";
    return Call<std::string>(std::string(), "getAppVersionName");
}

int NativeBridgeManager::getAppVersionCode() {
    if (!OnAndroid()) return 0;
    return Call<int>(0, "getAppVersionCode");
}

int NativeBridgeManager::getUserVersionCode() {
    if (!OnAndroid()) return 0;
    return Call<int>(0, "getUserVersionCode");
}

// The desktop always takes flag "a", while an unbound phone gets an empty string, so callers
// comparing flags need a branch for neither.
std::string NativeBridgeManager::GetABTestFlag(const std::string& testName) {
    if (!OnAndroid()) return "a";
    return Call<std::string>(std::string(), "getAbTestFlag", testName);
}

int NativeBridgeManager::GetBannerHeight() {
    if (!OnAndroid()) return 100;
    return AssetsBridge() ? 20 : 0;  // the check runs, the native layer is not asked
}

bool NativeBridgeManager::IsShowBanner() {
    if (!OnAndroid()) return false;
    return Call<bool>(false, "isShowBanner");
}

void NativeBridgeManager::ShowBanner(const std::string& area_id, const std::string& scene_id,
                                     const std::string& pos) {
    if (OnAndroid()) Send("showBanner", area_id, scene_id, pos);
}

void NativeBridgeManager::ShowRate() {
    if (OnAndroid()) Send("showRate");
}

void NativeBridgeManager::ShowPolicy(int type) {
    if (OnAndroid()) Send("ShowPolicy", int32_t{type});
}

void NativeBridgeManager::ShowFeedback() {
    if (OnAndroid()) Send("showFeedback");
}

}  // namespace Brenlow::NativeBridge

// --- messages -------------------------------------------------------------------------------------

namespace Brenlow::NativeBridge {

namespace {

// The text of a message value: a string's characters, a number's decimal text, anything else its JSON text.
std::string ValueText(const Engine::Json::Value& v) {
    // This lets the native side send a value as text or as a number: "1" and 1 both become the
    // characters 1, which ParseCode can then read.
    return v.is_string() ? v.get<std::string>() : Engine::Json::Dump(v);
}

// The text under `key`; none when the key is missing or null.
std::optional<std::string> Field(const Engine::Json::Value& message, const char* key) {
    auto it = message.find(key);
    // An explicit null counts as missing, so it is dropped with a reason instead of being read as
    // the text "null".
    if (it == message.end() || it->is_null()) return std::nullopt;
    return ValueText(*it);
}

void Drop(const std::string& why, const std::string& value) {
    Engine::Log::Warning("native message dropped (" + why + "): " + value);
}

// A decimal integer, as the store's product kind is sent (surrounding blanks allowed).
std::optional<int> ParseCode(const std::string& text) {
    int code = 0;
    if (!NumberText::ParseTrimmed(text, code, " \t\r\n")) return std::nullopt;
    return code;
}

bool IsAdTag(const std::string& onlyTag) {
    for (std::string_view tag : ADDefine::ADTagList)
        if (tag == onlyTag) return true;
    return false;
}

}  // namespace

void NativeBridgeManager::OnReceiveMessage(const std::string& value) {
    LogUtil::LogInfo("OnReceiveMessage", {value});
    if (value.empty()) return;

    Engine::Json::Value message;
    std::string error;
    // Parsing reports failure by its result and fills the error text. Drop returns nothing, so
    // each bad message is logged and left in a single statement, before any listener has been
    // told.
    if (!Engine::Json::Parse(value, message, error)) return Drop("not valid JSON: " + error, value);
    if (!message.is_object()) return Drop("not a JSON object", value);
    const std::optional<std::string> onlyTag = Field(message, ProtocolConstant::KEY_ONLY_TAG);
    if (!onlyTag) return Drop("no onlyTag", value);
    LogUtil::LogInfo("OnReceiveMessage", {*onlyTag});

    // Ad messages are settled first and always return inside this block, so a tag that is an ad
    // tag is never tried as a store message. The two extra tags are accepted besides those in
    // ADTagList.
    if (IsAdTag(*onlyTag) || *onlyTag == VideoTag::TagSkipTip || *onlyTag == VideoTag::TagOverInterstitial) {
        const std::optional<std::string> adEvent = Field(message, ProtocolConstant::KEY_AD_EVENT);
        if (!adEvent) return Drop("no ad_event", value);
        const std::string& e = *adEvent;
        // The event name is checked before OnAdEvent, so an unknown one sends no Adjust token and
        // pays no reward.
        if (e != ProtocolConstant::AD_SHOW && e != ProtocolConstant::AD_ON_CLICK &&
            e != ProtocolConstant::AD_CLOSE && e != ProtocolConstant::AD_REWARDED &&
            e != ProtocolConstant::INTERSTITIAL_SHOW)
            return Drop("unknown ad event " + e, value);
        OnAdEvent(*onlyTag, e);
        return;
    }

    const std::string& kind = *onlyTag;
    if (kind == ProtocolConstant::KEY_REMOVE_AD) {
        MessageManager::OnRemoveAdChange();
        return;
    }
    if (kind == ProtocolConstant::TEST) return;
    // The kind is tested before the fields are read, so an unknown tag is reported as such and not
    // as a missing product type. It also lets the final else below stand for KEY_BUY_ERR_RESET
    // alone; a new kind needs its name here and its own branch there.
    if (kind != ProtocolConstant::KEY_BUY_HISTORY && kind != ProtocolConstant::KEY_BUY_SUCCESS &&
        kind != ProtocolConstant::PRODUCT_INFO && kind != ProtocolConstant::KEY_BUY_ERR_RESET)
        return Drop("unknown onlyTag " + kind, value);

    // A store message: the product kind and the product list must both read, or nothing happens.
    const std::optional<std::string> typeText = Field(message, ProtocolConstant::KEY_PRODUCT_TYPE);
    if (!typeText) return Drop("no key_product_type", value);
    const std::optional<int> code = ParseCode(*typeText);
    if (!code) return Drop("key_product_type is not a whole number", value);
    const auto info = message.find(ProtocolConstant::INFO);
    if (info == message.end() || info->is_null()) return Drop("no info", value);
    // The list comes as its JSON text in a string, or as the JSON value itself.
    const std::optional<ProductBean> bean =
        info->is_string() ? ProductBean::FromText(info->get_ref<const std::string&>(), error)
                          : ProductBean::FromJson(*info, error);
    if (!bean) return Drop("bad info: " + error, value);
    // The bean lives until this method returns and listeners receive it by reference, so one that
    // needs the products later must copy them.
    const ProductType type = ProductBean::GetProductType(*code);

    if (kind == ProtocolConstant::KEY_BUY_HISTORY) {
        MessageManager::OnBuyHistoryCallback(type, *bean);
    } else if (kind == ProtocolConstant::KEY_BUY_SUCCESS) {
        MessageManager::OnProductBuySuccessCallback(type, *bean);
    } else if (kind == ProtocolConstant::PRODUCT_INFO) {
        MessageManager::OnGetProductInfoCallback(type, *bean);
    } else {
        // The rules grant what is delivered again (each order once) as the answer goes on to the bus.
        MessageManager::OnBuyResetCallback(type, *bean);
    }
}

void NativeBridgeManager::OnAdEvent(const std::string& onlyTag, const std::string& adEvent) {
    EventReportManager::OnAdEvent(adEvent);
    if (adEvent == ProtocolConstant::AD_REWARDED) {
        const int seconds = ReportValues::TotalGameTime();
        // Whole minutes, rounded up: 61 seconds give 61 / 60.0 = 1.02 and so "2", 60 give "1" and
        // 0 gives "0". Dividing by 60.0 matters, as integer division would cut 61 / 60 down to 1
        // before the rounding.
        const std::string minutes = std::to_string(static_cast<int>(std::ceil(seconds / 60.0)));
        DKHelper::SendUserSetReport(DKHelper::U_first_ad_game_time, minutes, true);
        DKHelper::SendUserSetReport(DKHelper::U_latest_ad_game_time, minutes, false);
        // The reward comes last, after the Adjust tokens and both play-time reports, so what a
        // listener does with it cannot change the figures already sent. Only the tag is passed on;
        // listeners use it to tell which video paid out.
        MessageManager::OnCallBackVideoRewarded(onlyTag);
    } else if (adEvent == ProtocolConstant::INTERSTITIAL_SHOW) {
        EventReportManager::OnInterstitialEvent();
    }
}

}  // namespace Brenlow::NativeBridge
