/*
 * Fills in the peeling side of the shared machine window. The base class UIMachineAreaWindow runs
 * the window, while these overrides tell it which saved set, level table and sprites to use. Saved
 * data comes from SaveInfoManager and level rows from ConfigManager.
 */
#include "ui/production/UIPeelingWindow.h"

#include "config/ConfigManager.h"
#include "media/SpriteManager.h"
#include "ui/area/PeelingWindowContextData.h"

namespace Brenlow::UI {

void UIPeelingWindow::SetWindowId() {
    windowID = WindowID::WindowID_Peeling;
    sortID = 1;
}

// On a context of another type it returns false and leaves out untouched, so the caller must not
// use out then.
bool UIPeelingWindow::ReadContext(const BaseWindowContextData* contextData, BaseAreaContextData& out) const {
    auto* record = dynamic_cast<const PeelingWindowContextData*>(contextData);
    if (!record) return false;
    out = record->areaData;
    return true;
}

PeelingInfoSet* UIPeelingWindow::Set() const {
    return SaveInfoManager::I()->PeelingInfo_Save();
}

const PeelingConfig* UIPeelingWindow::ConfigOf(int level) const {
    return ConfigManager::I()->GetPeelingConfig(level);
}

const std::vector<PeelingConfig>* UIPeelingWindow::Table() const {
    return &ConfigManager::I()->Peeling_Configs;
}

int UIPeelingWindow::CountBuilt() const {
    return SaveInfoManager::I()->GetPeelingUnlockNum();
}

std::shared_ptr<Engine::Sprite> UIPeelingWindow::SkinSprite(int skinID) const {
    return SpriteManager::GetPeelingSprite(skinID);
}

// Needs current to be set. At level 3 the title reads LV3, a middle dot and the translated machine
// name.
void UIPeelingWindow::WriteTitleInRefreshText() {
    if (m_TitleText)
        m_TitleText->SetText(StringFormat::Format("LV{0} \u00b7 {1}", current->level,
                                                  LangTextManager::GetText(LangTextKey::ui_GE_name_peeling)));
}

void UIPeelingWindow::Release() {
    SpriteManager::RemoveAtlas(AtlasType::Peeling);
}

}  // namespace Brenlow::UI
