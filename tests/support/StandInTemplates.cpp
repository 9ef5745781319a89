/*
 * Fills a temporary folder with generated window templates and points the asset root at it for the
 * object's lifetime. The constructor reads the real canvas, writes it and one template per
 * Registry row, and only then switches the root; the destructor switches it back. TemplateText
 * turns a row into JSON whose StandInWindow fields carry the placement, so a window loaded from
 * the folder knows its own site, order and modes. Write can replace a file afterwards.
 */
#include "support/StandInTemplates.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "ui/framework/UIResourceDefine.h"

namespace TestSupport {

using namespace Brenlow::UI;

const std::vector<StandInTemplates::Placement>& StandInTemplates::Registry() {
    using S = UIWindowSite;
    using W = WindowID;
    // Rows that stop after the sort order take the defaults declared in Placement: WindowID_Exit
    // becomes Top, 9999, DoNothing, NormalNavigation, not fixed and not clearing navigation.
    // WindowID_Menu alone hides other windows and clears navigation, and WindowID_MapLoading alone
    // is fixed and ignores navigation.
    static const std::vector<Placement> rows{
        {W::WindowID_Menu, S::Bottom, 0, UIWindowShowMode::HideOtherWindow,
         UIWindowNavigationMode::NormalNavigation, false, true},
        {W::WindowID_Exit, S::Top, 9999},
        {W::WindowID_Harvest, S::Middle, 1},
        {W::WindowID_Planter, S::Middle, 1},
        {W::WindowID_Forest, S::Middle, 1},
        {W::WindowID_Porter, S::Middle, 1},
        {W::WindowID_Peeling, S::Middle, 1},
        {W::WindowID_Cutting, S::Middle, 1},
        {W::WindowID_Reception, S::Middle, 1},
        {W::WindowID_MachineSelect, S::Middle, 1},
        {W::WindowID_SkipBuildWindow, S::Middle, 1},
        {W::WindowID_Setting, S::Middle, 1},
        {W::WindowID_Machine, S::Middle, 1},
        {W::WindowID_Language, S::Top, 1},
        {W::WindowID_Share, S::Top, 1},
        {W::WindowID_ProductDetail, S::Middle, 2},
        {W::WindowID_SkipOrderWait, S::Middle, 2},
        {W::WindowID_ADSkip, S::Middle, 2},
        {W::WindowID_Rate, S::Top, 1},
        {W::WindowID_DiamondUse, S::Top, 2},
        {W::WindowID_Shop, S::Middle, 10},
        {W::WindowID_CommonTip, S::Top, 99},
        {W::WindowID_Task, S::Middle, 1},
        {W::WindowID_Receive, S::Top, 15},
        {W::WindowID_Event, S::Middle, 3},
        {W::WindowID_Offline, S::Top, 99},
        {W::WindowID_BubbleEvent, S::Top, 2},
        {W::WindowID_MapLoading, S::Top, 99, UIWindowShowMode::DoNothing,
         UIWindowNavigationMode::IgnoreNavigation, true},
        {W::WindowID_NormalTip, S::Top, 200},
        {W::WindowID_Extension, S::Middle, 1},
        {W::WindowID_Test, S::Top, 1},
        {W::WindowID_Manager, S::Middle, 1},
        {W::WindowID_ManagerDes, S::Middle, 10},
        {W::WindowID_ManagerGacha, S::Top, 11},
        {W::WindowID_Manual, S::Middle, 1},
        {W::WindowID_MineralCave, S::Middle, 1},
        {W::WindowID_Train, S::Middle, 1},
    };
    return rows;
}

std::string StandInTemplates::TemplateText(const Placement& p, float slideSeconds) {
    // The id must have a template name, since the result is dereferenced unchecked. The same name
    // serves as the object's name and as the title's text.
    const std::string name = *UIResourceDefine::TemplateName(p.id);
    // The panel's colour tells the site at a glance in a picture: green for Bottom, blue-grey for
    // Middle, orange for Top.
    const char* colour = p.site == UIWindowSite::Bottom   ? "#3C8A33"
                         : p.site == UIWindowSite::Middle ? "#6E8FA8"
                                                          : "#F28A3A";
    // The text is JSON cut into raw strings with the values pasted between them, unescaped, so
    // names must hold no quotes or backslashes. Numbers and true or false go in without quotes.
    // The menu row, for example, gives "order": 0, "site": "Bottom", "clearNavigation": true and
    // "keepWhenHidden": true; every other id gets keepWhenHidden false and is destroyed once
    // hidden.
    return R"({"name": ")" + name + R"(",
  "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
  "components": [{"type": "StandInWindow", "fields": {"id": ")" +
           ToString(p.id) + R"(", "order": )" + std::to_string(p.sortID) + R"(, "site": ")" +
           Engine::EnumToName(p.site) + R"(", "showMode": ")" + Engine::EnumToName(p.showMode) +
           R"(", "navigationMode": ")" + Engine::EnumToName(p.navigation) + R"(", "fixed": )" +
           (p.fixed ? "true" : "false") + R"(, "clearNavigation": )" +
           (p.clearNavigation ? "true" : "false") + R"(, "slideSeconds": )" + std::to_string(slideSeconds) +
           R"(, "keepWhenHidden": )" + (p.id == WindowID::WindowID_Menu ? "true" : "false") + R"(}}],
  "children": [
    {"name": "Panel",
     "transform": {"type": "RectTransform", "fields": {"sizeDelta": [900, 300]}},
     "components": [{"type": "Image", "fields": {"sprite": "Atlas/Common:panel", "type": "Sliced", "color": ")" +
           colour + R"("}}],
     "children": [{"name": "Title",
       "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-60, -60]}},
       "components": [{"type": "Text", "fields": {"text": ")" +
           name + R"(", "fontSize": 56, "alignment": "MiddleCenter",
                                                  "fontStyle": "Bold", "raycastTarget": false}}]}]}]
})";
}

StandInTemplates::StandInTemplates(float slideSeconds) : oldRoot_(Engine::Resources::Root()) {
    // Must be read while the root is still the real one; after SetRoot below the same path would
    // lead into the temporary folder.
    const auto canvas = Engine::Resources::LoadText("UIPrefab/UIRoot.prefab");
    // A missing canvas fails the test without stopping the constructor: an empty object is written
    // in its place and the window templates still follow.
    if (!canvas) ADD_FAILURE() << "no UI canvas template in " << oldRoot_;
    Write("UIPrefab/UIRoot.prefab", canvas.value_or("{}"));
    for (const Placement& p : Registry())
        Write("UI_Prefab/" + *UIResourceDefine::TemplateName(p.id) + ".prefab",
              TemplateText(p, slideSeconds));
    Engine::Resources::SetRoot(folder_.Path());
}

StandInTemplates::~StandInTemplates() {
    // Runs before the members are destroyed, so the root has left the temporary folder by the time
    // folder_ goes.
    Engine::Resources::SetRoot(oldRoot_);
}

void StandInTemplates::Write(const std::string& relativePath, const std::string& text) const {
    const auto path = std::filesystem::path(folder_.Path()) / relativePath;
    // Creates the subfolder on first use and does nothing when it is already there.
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before Write
    // returns. Opening truncates, which lets a later call replace a template; binary mode keeps
    // the line ends as given.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace TestSupport
