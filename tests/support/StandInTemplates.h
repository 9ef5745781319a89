#pragma once

#include <string>
#include <vector>

#include "events/window/WindowID.h"
#include "support/TempFolder.h"
#include "ui/framework/WindowCoreData.h"

namespace TestSupport {

// While it lives, the asset root is a folder of small stand-in window templates, one per window id
// under its real template name (a StandInWindow with the id's placement and a labelled panel), beside a
// copy of the real UI canvas template. For tests of the window framework itself, before the game's own
// windows exist. Make it before the WindowKit.
class StandInTemplates {
public:
    struct Placement {
        WindowID id;
        Brenlow::UI::UIWindowSite site;
        int sortID;
        Brenlow::UI::UIWindowShowMode showMode = Brenlow::UI::UIWindowShowMode::DoNothing;
        Brenlow::UI::UIWindowNavigationMode navigation =
            Brenlow::UI::UIWindowNavigationMode::NormalNavigation;
        bool fixed = false;
        bool clearNavigation = false;
    };
    // The placement of every window of the game, ids 1 to 37.
    static const std::vector<Placement>& Registry();

    // `slideSeconds`: how long each stand-in slides in and out (0: at once).
    explicit StandInTemplates(float slideSeconds = 0.0f);
    ~StandInTemplates();
    StandInTemplates(const StandInTemplates&) = delete;
    StandInTemplates& operator=(const StandInTemplates&) = delete;

    // Replaces one window's template (a template of the wrong id, a broken one).
    void Write(const std::string& relativePath, const std::string& text) const;
    // The stand-in template text of one placement.
    static std::string TemplateText(const Placement& p, float slideSeconds);

private:
    TempFolder folder_;
    std::string oldRoot_;
};

}  // namespace TestSupport
