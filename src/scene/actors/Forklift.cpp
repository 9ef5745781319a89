/*
 * Dresses a vehicle skeleton in one of four colour skins and shows as many cargo slots as there
 * are goods on board. InitSlot sorts the attached slots into four lists by bone, once; SetLoadType
 * stores the kind and count, and FixSlotActive turns them into visible slots. The lists hold
 * indices into the body skeleton's slots, so they fit only the skeleton they were collected from.
 */
#include "scene/actors/Forklift.h"

#include <algorithm>
#include <charconv>

#include "config/GameConfig.h"
#include "core/Debuger.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"

namespace Brenlow::Game {

const std::array<std::string, 4> Forklift::CAR_SKIN{"red", "yellow", "cyan", "blue"};

namespace {

// cargoSlots returns a reference, so the empty result has to be an object that outlives the call.
const std::vector<int> kNoSlots;

}  // namespace

std::string Forklift::GetSkinName() const {
    return CAR_SKIN[static_cast<size_t>(std::clamp(m_skinIndex, 0, 3))];
}

void Forklift::SetSkinIndex(int index) {
    if (index < 0 || index > 3) {
        // Logged before the clamp, so the message carries the index that was asked for, such as 5,
        // which then becomes 3.
        Debuger::LogError("Forklift " + m_key + ": colour skin index " + std::to_string(index) +
                          " is outside 0 to 3 (an area sortID outside 1 to 4); clamped");
        index = std::clamp(index, 0, 3);
    }
    m_skinIndex = index;
    // The clip playing goes on in the new colour.
    if (Engine::SkeletonAnimation* b = body(); b && b->skeleton()) b->SetSkin(GetSkinName());
}

void Forklift::SetCarOrientation(CarDirection direction) {
    if (direction == m_CarDirection) return;
    m_CarDirection = direction;
    SetCarRunState(false);
}

void Forklift::OnTurnClipStart(CarDirection reaches, CarDirection /*final*/) {
    m_CarDirection = reaches;
}

void Forklift::level(int value) {
    m_Level = value;
    Engine::SkeletonAnimation* b = body();
    if (!b) return;
    const std::string& name = b->gameObject()->name();
    if (name.find("start") != std::string::npos || name.find("idle") != std::string::npos)
        SetCarRunState(m_Is_Runing);
}

int Forklift::SlotNumber(const std::string& slotName, const std::string& prefix) {
    std::string rest = slotName;
    // An empty prefix would be found at 0 forever, hence the test. With prefix "mukuai",
    // "mukuai12" leaves "12".
    if (!prefix.empty())
        for (size_t at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix))
            rest.erase(at, prefix.size());
    if (rest.empty()) return 0;
    int n = 0;
    const auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // from_chars stops at the first character that is no digit, so "12a" parses as 12; only
    // comparing the end rejects it. A number too big for int sets err.
    if (err != std::errc() || end != rest.data() + rest.size()) {
        Debuger::LogError("Forklift: cargo slot '" + slotName + "' carries no number after '" + prefix +
                          "'; it counts as 0 and shows first");
        return 0;
    }
    return n;
}

void Forklift::SortSlotList(std::vector<int>& list, const std::string& prefix) {
    // Needs a body with a skeleton; InitSlot comes here only after VisitAttachedSlots has returned
    // true.
    const Engine::Skeleton* s = body()->skeleton();
    std::vector<std::pair<int, int>> keyed;  // number, slot index
    keyed.reserve(list.size());
    for (int i : list) keyed.emplace_back(SlotNumber(s->slots()[static_cast<size_t>(i)].name(), prefix), i);
    // Compares numbers, not text, so "mu2" comes before "mu10"; equal numbers keep the order they
    // were collected in.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < keyed.size(); ++k) list[k] = keyed[k].second;
}

void Forklift::InitSlot() {
    if (slotsCollected_) return;
    m_logSlot.reserve(8);
    m_woodSlot.reserve(8);
    m_stripSlot.reserve(36);
    m_plankSlot.reserve(30);
    slotsCollected_ = VisitAttachedSlots([this](int index, const Engine::Slot&, const std::string& bone) {
        if (bone == "yuanmu")
            m_logSlot.push_back(index);
        else if (bone == "mutou")
            m_woodSlot.push_back(index);
        else if (bone == "muban")
            m_plankSlot.push_back(index);
        else if (bone == "mukuai")
            m_stripSlot.push_back(index);
    });
    // The flag stays false after a failed visit, so the next SetLoadType tries again.
    if (!slotsCollected_) return;
    SortSlotList(m_logSlot, "mu");
    SortSlotList(m_stripSlot, "mukuai");
    SortSlotList(m_plankSlot, "muban");
    SortSlotList(m_woodSlot, "bpmu");
    FixSlotActive();
}

const std::vector<int>& Forklift::cargoSlots(LoadType kind) const {
    switch (kind) {
        case LoadType::Log:
            return m_logSlot;
        case LoadType::Wood:
            return m_woodSlot;
        case LoadType::Plank:
            return m_plankSlot;
        case LoadType::Strip:
            return m_stripSlot;
        default:
            return kNoSlots;
    }
}

void Forklift::SetLoadType(LoadType loadType, int num) {
    // Stored before InitSlot, which already reads both through FixSlotActive when it collects the
    // slots.
    m_loadType = loadType;
    m_curNum = num;
    InitSlot();
    FixSlotActive();
}

void Forklift::FixSlotActive() {
    // Goes through all four kinds so that a change of goods also hides the old ones. With 3
    // planks, positions 0 to 2 of the plank list show and everything else hides.
    for (LoadType kind : {LoadType::Log, LoadType::Strip, LoadType::Plank, LoadType::Wood})
        ShowSlots(cargoSlots(kind), [this, kind](size_t k, const Engine::Slot&) {
            return kind == m_loadType && static_cast<int>(k) < m_curNum;
        });
}

}  // namespace Brenlow::Game
