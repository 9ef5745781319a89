#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

class UIMachineSelectWindow;
struct MachineConfig;

// One machine of the machine select window: free to build into the slot for gold, locked behind the
// machine it needs, or built already (each machine is built once). A locked or built row tells why in
// the window's tip when tapped.
class MachineSelectItem : public Engine::Component {
public:
    enum State { Free = 0, Locked = 1, Limit = 2 };

    Engine::Ref<Engine::UI::Button> m_SelfBtn;
    Engine::Ref<Engine::UI::Image> m_MachineIcon;
    Engine::Ref<Engine::UI::Text> m_DesText;
    Engine::Ref<Engine::UI::Button> m_UnlockBtn;
    Engine::Ref<Engine::UI::Text> m_UnlockText;
    Engine::Ref<Engine::UI::Image> m_LockedIcon;
    Engine::Ref<Engine::UI::Image> m_MaxIcon;

    template <class V>
    void Fields(V& v) {
        v("m_SelfBtn", m_SelfBtn);
        v("m_MachineIcon", m_MachineIcon);
        v("m_DesText", m_DesText);
        v("m_UnlockBtn", m_UnlockBtn);
        v("m_UnlockText", m_UnlockText);
        v("m_LockedIcon", m_LockedIcon);
        v("m_MaxIcon", m_MaxIcon);
    }

    void Init(const std::string& areaID, int machineID, UIMachineSelectWindow* owner);
    void CheckState();
    void RefreshShow();
    void SelfBtnOnClick();
    void UnlockBtnOnClick();

    // Machine slots whose record carries the machine at level 1 or more.
    static int BuiltCount(int machineID);

    int MachineID() const { return id; }
    int GetState() const { return state; }
    int BuildCount() const { return buildCount; }

private:
    int id = 0;
    std::string areaID;
    UIMachineSelectWindow* window = nullptr;
    const MachineConfig* config = nullptr;
    int buildCount = 0;
    int state = Free;
    bool bound = false;
};

}  // namespace Brenlow::UI
