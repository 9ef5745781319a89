/*
 * Animates a mine train made of a head, a rear and two wagons, and records what each wagon holds.
 * OnAwake builds one slot per wagon in _goods; AddMineralGood fills a slot by id and ClearGood
 * frees them all. SetCarRunState reads the slots to choose the wagons' clips, so loads must be
 * recorded there to survive a change between moving and standing. Clips go through Play, which
 * keys them by skeleton.
 */
#include "scene/actors/TrainCar.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "media/AudioManager.h"
#include "scene/AttentionSign.h"
#include "scene/SkeletonUtil.h"

namespace Brenlow::Game {

namespace {

const char* LoadClip(Mineral mineral, int amountLevel) {
    // Amounts are held to 1 to 3 before becoming an index: 0 uses entry 0, 2 uses entry 1 and 5
    // uses entry 2.
    const size_t i = static_cast<size_t>(std::clamp(amountLevel, 1, 3) - 1);
    switch (mineral) {
        case Mineral::CopperMine:
            return TrainCar::CopperAmount[i];
        case Mineral::IronOre:
            return TrainCar::IronOreAmount[i];
        default:
            return "idle_kong";
    }
}

const char* RunningClip(Mineral mineral) {
    switch (mineral) {
        case Mineral::CopperMine:
            return "move_tong";
        case Mineral::IronOre:
            return "move_tie";
        default:
            return "move_kong";
    }
}

}  // namespace

void TrainCar::OnAwake() {
    MineVehicle::OnAwake();
    AddClickTouch();
    // Emptied first, so a repeated awake does not add the wagons twice. The left wagon comes first
    // and is therefore filled first.
    _goods.clear();
    for (const auto& skel : {m_centerSkelLeft, m_centerSkelRight})
        _goods.push_back({{}, Mineral::Empty, 0, skel});
}

void TrainCar::OnDestroy() {
    // These are the same skeleton keys that Play uses, so a new skeleton played through it must be
    // listed here too.
    for (const auto* s :
         {m_headSkel.Get(), m_rearSkel.Get(), m_centerSkelLeft.Get(), m_centerSkelRight.Get()})
        if (s) SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(s));
    MineVehicle::OnDestroy();
}

float TrainCar::BaseSpeed() const {
    return GameConfig::TRAIN_CAR_BASE_SPEED;
}

void TrainCar::OnCarRunStateChange() {
    MineVehicle::OnCarRunStateChange();
    if (Engine::AudioSource* source = m_AudioSource.Get()) {
        if (m_Is_Runing)
            AudioManager::PlaySound(source, source->clip(), true);
        else
            AudioManager::StopSound(source);
    }
}

MiniCarGood* TrainCar::GetGoodBean(const std::string& id) {
    // Ids are searched in all slots before a free one is taken. With the left slot free and "b" on
    // the right, a single pass would return the left slot and record "b" twice.
    for (MiniCarGood& good : _goods)
        if (good.id == id) return &good;
    for (MiniCarGood& good : _goods)
        if (good.id.empty()) return &good;
    return nullptr;
}

void TrainCar::AddMineralGood(const std::string& id, Mineral mineral, int amountLevel) {
    MiniCarGood* good = GetGoodBean(id);
    // With both slots held by other ids, a third load is ignored.
    if (!good) return;
    good->id = id;
    good->mineral = mineral;
    good->amountLevel = amountLevel;
    SetMineral(good->skel.Get(), mineral, amountLevel);
}

void TrainCar::ClearGood() {
    for (MiniCarGood& good : _goods) {
        // An empty id marks a slot as free for GetGoodBean; the skeleton reference stays for the
        // next load.
        good.id.clear();
        good.mineral = Mineral::Empty;
        good.amountLevel = 0;
        Play(good.skel.Get(), "idle_kong", false);
    }
}

void TrainCar::SetMineral(Engine::SkeletonAnimation* skel, Mineral mineral, int amountLevel) {
    Play(skel, LoadClip(mineral, amountLevel), false);
}

void TrainCar::FixGiveState(bool hasGive) {
    Engine::Transform* icon = m_giveTf.Get();
    // Returning when the icon already has the wanted state keeps repeated calls from restarting
    // the rocking.
    if (!icon || icon->gameObject()->activeSelf() == hasGive) return;
    icon->gameObject()->SetActive(hasGive);
    if (hasGive) {
        if (!m_animSeq.IsActive()) m_animSeq = AttentionSign::Rock(icon);
    } else {
        // The rocking is stopped along with the icon, and the handle is emptied so that the next
        // showing starts a new one.
        m_animSeq.Kill();
        m_animSeq = {};
    }
}

void TrainCar::SetCarRunState(bool isRun) {
    Play(m_headSkel.Get(), isRun ? "move" : "idle", isRun);
    Play(m_rearSkel.Get(), isRun ? "move" : "idle", isRun);
    // Moving clips depend on the mineral alone, standing ones on the amount too: iron at amount 2
    // moves with "move_tie" and stops on IronOreAmount[1]. The run flag is also the loop flag, so
    // standing clips play once.
    for (const MiniCarGood& good : _goods)
        Play(good.skel.Get(), isRun ? RunningClip(good.mineral) : LoadClip(good.mineral, good.amountLevel),
             isRun);
}

void TrainCar::SetSkeletonTimeScale(float timeScale) {
    for (auto* s : {m_headSkel.Get(), m_rearSkel.Get(), m_centerSkelLeft.Get(), m_centerSkelRight.Get()})
        if (s) s->SetTimeScale(timeScale);
}

void TrainCar::Play(Engine::SkeletonAnimation* skel, const std::string& clip, bool loop) {
    if (skel) SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(skel), skel, "", clip, loop, {});
}

}  // namespace Brenlow::Game
