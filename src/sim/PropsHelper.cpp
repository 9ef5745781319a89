#include "sim/PropsHelper.h"

#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/json/Json.h"
#include "events/PropChangeEvent.h"

namespace Brenlow::UI {

namespace {

std::string PropKey(int id) { return "PropFlagHead" + std::to_string(id); }

void SetPropBigNum(int id, const BigNum& value) { Engine::PlayerPrefs::SetString(PropKey(id), Engine::Json::ToText(value)); }

}  // namespace

BigNum PropsHelper::GetPropBigNum(int propID) {
    BigNum value;
    std::string error;
    std::string text = Engine::PlayerPrefs::GetString(PropKey(propID));
    if (!text.empty()) Engine::Json::FromText(text, value, error);
    return value;
}

BigNum PropsHelper::AddGoldNum(const BigNum& num) {
    BigNum now = GetPropBigNum(PROPID_GOLD) + num;
    SetPropBigNum(PROPID_GOLD, now);
    PropChangeEvent::Trigger(PropChangeType::Gold, true, num);
    return now;
}

BigNum PropsHelper::AddDiamondNum(const BigNum& num, bool force) {
    BigNum now = force ? num : GetPropBigNum(PROPID_DIAMOND) + num;
    SetPropBigNum(PROPID_DIAMOND, now);
    PropChangeEvent::Trigger(PropChangeType::Diamond, true, num);
    return now;
}

bool PropsHelper::HasGlobalManager(int managerID) {
    return Engine::PlayerPrefs::GetInt("Manager_SaveKey" + std::to_string(managerID)) != 0;
}

void PropsHelper::AddGlobalManager(int managerID, bool isTemp) {
    Engine::PlayerPrefs::SetInt("Manager_SaveKey" + std::to_string(managerID), isTemp ? 2 : 1);
}

}  // namespace Brenlow::UI
