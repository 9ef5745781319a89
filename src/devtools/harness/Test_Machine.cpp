/*
 * Draws one machine slot from its saved record and opens the machine window on a tap. Create
 * builds the widgets, Awake connects the button, and Init looks up the record and picks the look
 * that fits its level.
 */
#include "devtools/harness/Test_Machine.h"

#include "config/ConfigManager.h"
#include "config/MachineConfig.h"
#include "core/Debuger.h"
#include "devtools/harness/HarnessWidgets.h"
#include "devtools/harness/TestPanel.h"
#include "media/SpriteManager.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

namespace W = HarnessWidgets;

Test_Machine* Test_Machine::Create(Engine::Transform* parent, Engine::Vector2 size) {
    Engine::UI::RectTransform* rt = W::Node("Machine", parent, {0.0f, 1.0f}, {}, size);
    Engine::UI::Image* bg = W::Fill(rt, TestColors::Gray, true);
    // The button has to be added before Test_Machine, because Awake fetches it with GetComponent
    // and connects no tap handler if there is none.
    rt->gameObject()->AddComponent<Engine::UI::Button>()->SetTargetGraphic(bg);
    auto* slot = rt->gameObject()->AddComponent<Test_Machine>();
    slot->BG = bg;
    slot->emptyText = W::Label(rt, "Empty", 22, {0.0f, 0.0f}, size, W::DarkInk);
    slot->emptyText->SetText("空槽位");
    // The icon is a centred square 8 units smaller than the slot's height: a slot of 120 by 60
    // gets one of 52 by 52. It stays hidden until Init has a sprite for it.
    Engine::UI::RectTransform* art = W::Node("Icon", rt, {0.5f, 0.5f}, {}, {size.y - 8.0f, size.y - 8.0f});
    slot->icon = W::Fill(art, TestColors::White);
    art->gameObject()->SetActive(false);
    return slot;
}

void Test_Machine::Awake() {
    selfBtn = GetComponent<Engine::UI::Button>();
    if (selfBtn) {
        Engine::Ref<Test_Machine> self(this);
        selfBtn->onClick().AddListener([self] {
            if (self) self->BtnOnClick();
        });
    }
}

void Test_Machine::Init(const std::string& id) {
    areaID = id;
    MachineInfoSet* slots = SaveInfoManager::I()->MachineInfo_Save();
    MachineDetailInfo* record = slots ? slots->TryGet(id) : nullptr;
    info = record;
    // Stopping comes before the null check, so it also happens when the id is unknown.
    countdown.Stop(false);
    if (!record) {
        Debuger::LogError("机器 无此区域:" + id);
        return;
    }
    auto setActive = [](Engine::Component* c, bool on) {
        if (c) c->gameObject()->SetActive(on);
    };
    if (record->level <= 0) {
        // Level -1 gives a gray slot and level 0 a white one, both without an icon; from level 1
        // on the config row decides.
        W::SetColor(BG.Get(), record->level < 0 ? TestColors::Gray : TestColors::White);
        countdown.Show(false);
        setActive(icon.Get(), false);
        setActive(emptyText.Get(), true);
        return;
    }
    // The machine table may be missing (it is not loaded at start): the slot then shows no icon.
    const MachineConfig* config = ConfigManager::I()->GetMachineConfig(record->id);
    if (!config) return;
    for (const MachineLevelConfig& row : config->infos) {
        if (row.level != record->level || !icon) continue;
        icon->SetSprite(SpriteManager::GetMachineSprite(row.resKey));
        setActive(icon.Get(), true);
    }
}

void Test_Machine::OnUpdate(float, float pt) {
    countdown.Advance(pt);
}

void Test_Machine::BtnOnClick() {
    TestPanel::OpenAreaWindow(AreaType::Machine, areaID, false);
}

}  // namespace Brenlow::UI
