#pragma once

#include <string>

#include "devtools/harness/TestPanel.h"
#include "engine/ui/Text.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/MMEventListener.h"

namespace Brenlow::UI {

// The panel of a worker hut (lumberjacks or planters): its name with the level, its id, and the debug
// bubbles of its workers. Its workers' steps are the forest's requests.
class TestHutPanel : public TestPanel,
                     public MMEventListener<AreaEvent>,
                     public MMEventListener<AnimStartEvent> {
public:
    // Scene data.
    Engine::Ref<Engine::UI::Button> btn;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> ID;

    // Shows the first saved hut of the kind.
    void Init();
    void InitPanel() override { Init(); }
    void BtnOnClick();
    const std::string& AreaID() const { return areaID; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMMEvent(const AreaEvent& e) override;
    void OnMMEvent(const AnimStartEvent& e) override;

protected:
    // The hut's kind, its title format and its saved record's id and level (none: no such hut).
    virtual AreaType Kind() const = 0;
    virtual const char* TitleFormat() const = 0;
    virtual bool FirstHut(std::string& id, int& level) const = 0;

private:
    std::string areaID;
};

}  // namespace Brenlow::UI
