/*
 * Adapts the machine window to cutting machines, whose level rows, built count, sprites and name
 * all depend on the kind held in the record's ID. The lookups go through currentInfo, so the
 * record has to be loaded before they can find anything.
 */
#include "ui/production/UICuttingWindow.h"

#include "config/ConfigManager.h"
#include "media/SpriteManager.h"
#include "ui/area/CuttingWindowContextData.h"

namespace Brenlow::UI {

void UICuttingWindow::SetWindowId() {
    windowID = WindowID::WindowID_Cutting;
    sortID = 1;
}

bool UICuttingWindow::ReadContext(const BaseWindowContextData* contextData, BaseAreaContextData& out) const {
    // Context data of another window's type makes the cast null, and the read reports failure with
    // out untouched.
    auto* record = dynamic_cast<const CuttingWindowContextData*>(contextData);
    if (!record) return false;
    out = record->areaData;
    return true;
}

CuttingInfoSet* UICuttingWindow::Set() const {
    return SaveInfoManager::I()->CuttingInfo_Save();
}

const CuttingLevelConfig* UICuttingWindow::ConfigOf(int level) const {
    // Levels are counted per kind, so a level alone does not identify a row; without a record
    // there is no kind and the result is null.
    return currentInfo ? ConfigManager::I()->GetCuttingLevelConfig(currentInfo->ID, level) : nullptr;
}

const std::vector<CuttingLevelConfig>* UICuttingWindow::Table() const {
    const CuttingConfig* kind = currentInfo ? ConfigManager::I()->GetCuttingConfig(currentInfo->ID) : nullptr;
    return kind ? &kind->infos : nullptr;
}

int UICuttingWindow::CountBuilt() const {
    return SaveInfoManager::I()->GetCuttingUnlockNum(currentInfo->ID);
}

std::shared_ptr<Engine::Sprite> UICuttingWindow::SkinSprite(int skinID) const {
    // Without a record the switch sees 0, which matches neither kind and gives no sprite.
    switch (currentInfo ? currentInfo->ID : 0) {
        case PlankKind:
            return SpriteManager::GetPlankSprite(skinID);
        case StripKind:
            return SpriteManager::GetStripSprite(skinID);
        default:
            return nullptr;
    }
}

void UICuttingWindow::DrawArea() {
    // The base draws first, so that the title set below is the one that remains.
    UIMachineAreaWindow::DrawArea();
    const int kind = currentInfo->ID;
    if (kind != PlankKind && kind != StripKind) return;
    if (m_PlankIcon) m_PlankIcon->SetActive(kind == PlankKind);
    if (m_StripIcon) m_StripIcon->SetActive(kind == StripKind);
    const char* name =
        kind == PlankKind ? LangTextKey::ui_cutting_name_230001 : LangTextKey::ui_cutting_name_230002;
    if (m_TitleText)
        m_TitleText->SetText(
            StringFormat::Format("LV{0} \u00b7 {1}", current->level, LangTextManager::GetText(name)));
}

void UICuttingWindow::Release() {
    // One kind is shown at a time, yet both atlases are dropped, so this needs no record.
    SpriteManager::RemoveAtlas(AtlasType::Plank);
    SpriteManager::RemoveAtlas(AtlasType::Strip);
}

}  // namespace Brenlow::UI
