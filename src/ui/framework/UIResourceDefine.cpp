/*
 * Maps window ids to template names through one fixed table. TemplateName searches that table by
 * the id's numeric value, so the keys must stay in step with the WindowID enum.
 */
#include "ui/framework/UIResourceDefine.h"

namespace Brenlow::UI {

const std::map<int, std::string>& UIResourceDefine::windowPrefabPath() {
    // Built on the first call and kept until the program ends, so it can be used during static
    // initialization and references into it stay valid.
    static const std::map<int, std::string> table{
        {1, "UIMenuWindow"},           {2, "UIExitWindow"},
        {3, "UIHarvestWindow"},        {4, "UIPlanterWindow"},
        {5, "UIForestWindow"},         {6, "UIPorterWindow"},
        {7, "UIPeelingWindow"},        {8, "UICuttingWindow"},
        {9, "UIReception2Window"},     {10, "UIMachineSelectWindow"},
        {11, "UISkipBuildWindow"},     {12, "UISettingWindow"},
        {13, "UIMachineWindow"},       {14, "UILanguageWindow"},
        {15, "UIShareWindow"},         {16, "UIProductDetailWindow"},
        {17, "UISkipOrderWaitWindow"}, {18, "UIADSkipWindow"},
        {19, "UIRateWindow"},          {20, "UIDiamondUseWindow"},
        {21, "UIShopWindow"},          {22, "UICommonTipWindow"},
        {23, "UITaskWindow"},          {24, "UIReceiveWindow"},
        {25, "UIEventWindow"},         {26, "UIOfflineRevenueWindow"},
        {27, "UIBubbleEventWindow"},   {28, "UIMapLoadingWindow"},
        {29, "UINormalTipWindow"},     {30, "UIExtensionWindow"},
        {31, "UITestWindow"},          {32, "UIMangerWindow"},
        {33, "UIManagerDesWindow"},    {34, "UIMangerGachaWindow"},
        {35, "UIManualWindow"},        {36, "UIMineralCaveWindow"},
        {37, "UITrainWindow"},
    };
    return table;
}

// The pointer leads into the shared table, so the caller must not free it. Id 24 gives
// "UIReceiveWindow", which UIAddressWindowPath turns into "UI_Prefab/UIReceiveWindow.prefab";
// WindowID_Invaild gives null, so check before dereferencing.
const std::string* UIResourceDefine::TemplateName(WindowID id) {
    const auto& table = windowPrefabPath();
    auto it = table.find(static_cast<int>(id));
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace Brenlow::UI
