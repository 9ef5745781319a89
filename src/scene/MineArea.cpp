/*
 * Shows the state of one mine: its mineral flag, level look, unlock sign, full bubble and order
 * counter, and gives the paths its cars follow. Waking sets up the bubble's key, touch and the
 * flag; after that, callers push changes in through the setters. The level, unlock and full
 * setters return early when nothing changes, so repeated calls do not restart animations. Car
 * paths are worked out from the area's transform on request.
 */
#include "scene/MineArea.h"

#include "core/StringFormat.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "scene/AttentionSign.h"
#include "scene/MineFullBubble.h"

namespace Brenlow::Game {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// A missing group, child or text component is skipped silently, so a scene may leave out either
// number.
void SetText(Engine::Transform* group, const char* child, int value) {
    Engine::Transform* t = group ? group->Find(child) : nullptr;
    if (auto* text = t ? t->gameObject()->GetComponent<Engine::TextMesh>() : nullptr)
        text->SetText(std::to_string(value));
}

// The skeleton of the full bubble, on its child "skel".
Engine::SkeletonAnimation* BubbleSkeleton(const MineFullBubble* bubble) {
    Engine::Transform* skel = bubble ? bubble->transform()->Find("skel") : nullptr;
    return skel ? skel->gameObject()->GetComponent<Engine::SkeletonAnimation>() : nullptr;
}

}  // namespace

void MineArea::OnAwake() {
    BaseVarRes::OnAwake();
    if (MineFullBubble* bubble = m_fullBubble.Get()) bubble->key(m_key);
    AddClickTouch();
    SetMineFlag();
}

void MineArea::OnCameraTouchEvent(Engine::Camera* /*gameCamera*/, float orthographicRatio) {
    // The cast drops the fraction: a ratio of 5.4 gives 20.8, so the maximum size is 20.
    if (m_LevelText) m_LevelText->SetResizeTextMaxSize(static_cast<int>(2.0f * orthographicRatio + 10.0f));
}

int MineArea::GetConfigId() const {
    switch (m_mineral) {
        case Mineral::IronOre:
            return IronOreConfigId;
        case Mineral::CopperMine:
            return CopperConfigId;
        default:
            return BaseVarRes::GetConfigId();
    }
}

void MineArea::SetMineFlag() {
    Engine::Transform* flag = m_mineralFlag.Get();
    if (!flag) return;
    for (int i = 0; i < flag->childCount(); ++i) flag->GetChild(i)->gameObject()->SetActive(false);
    // The mineral's enum value is used as a child index, so the flag's children must stand in enum
    // order. With too few children, none is shown.
    const int shown = static_cast<int>(m_mineral);
    if (shown < flag->childCount()) flag->GetChild(shown)->gameObject()->SetActive(true);
}

void MineArea::FixWaitUnLockState(bool active) {
    Engine::GameObject* sign = m_waitUnLockObj.Get();
    // Cleared before the early return, so the wait ends even if there is no sign or it is already
    // off.
    if (!active) m_isWaitUnLock = false;
    if (!sign || sign->activeSelf() == active) return;
    m_isWaitUnLock = active;
    sign->SetActive(active);
    if (active) {
        // The check keeps a second rocking sequence from starting on the same sign.
        if (!m_animSeq.IsActive()) m_animSeq = AttentionSign::Rock(sign->transform());
    } else {
        m_animSeq.Kill();
        m_animSeq = {};
    }
}

// The bubble's own active flag is the stored full state; without a bubble the mine never counts as
// full.
bool MineArea::IsFull() const {
    const MineFullBubble* bubble = m_fullBubble.Get();
    return bubble && bubble->gameObject()->activeSelf();
}

void MineArea::FixFullState(bool isFull) {
    MineFullBubble* bubble = m_fullBubble.Get();
    // Asking for the state already shown leaves the running clip alone.
    if (!bubble || IsFull() == isFull) return;
    bubble->gameObject()->SetActive(isFull);
    Engine::SkeletonAnimation* skel = BubbleSkeleton(bubble);
    Engine::AnimationState* state = skel ? skel->state() : nullptr;
    if (!state) return;
    if (isFull)
        state->SetAnimation(0, m_mineral == Mineral::IronOre ? "tie" : "tong", true);
    else
        state->SetEmptyAnimation(0, 0.0f);
}

// Both numbers are written even when the group is being hidden.
void MineArea::UpOrderProgress(bool active, int cur, int count) {
    Engine::Transform* group = m_orderTf.Get();
    if (!group) return;
    group->gameObject()->SetActive(active);
    SetText(group, "TextLeft", cur);
    SetText(group, "TextRight", count);
}

void MineArea::SetLevelFlag(int lv) {
    BaseVarRes::SetLevelFlag(lv);
    if (m_LevelText) m_LevelText->SetText(StringFormat::Format("{0}{1}", "Lv", lv));
}

void MineArea::SetLevelSkin(int level) {
    if (level == m_Level) return;
    BaseVarRes::SetLevelSkin(level);
    m_Level = level;
    // Level 0 and below show the closed look; from level 1 the open object, track and level text
    // appear together.
    const bool open = level >= 1;
    Show(m_openObj, open);
    if (m_LevelText) m_LevelText->gameObject()->SetActive(open);
    Show(m_trackObj, open);
    Show(m_closeObj, !open);
}

void MineArea::UpgradeLevelSkin(int level, bool anim) {
    if (level == m_Level) return;
    BaseVarRes::UpgradeLevelSkin(level, anim);
    // SetLevelSkin stores the new level itself. Setting m_Level here beforehand would make it
    // return early and leave the old look.
    SetLevelSkin(level);
}

// Treats pos as an offset in the parent's local space, so the point follows its position, rotation
// and scale. With an unrotated, unscaled parent at (10, 4, 0), an offset of (1, -2) gives (11, 2,
// 0). The parent must not be null.
Engine::Vector3 MineArea::GetWorldPos(const Engine::Transform* parentTf, Engine::Vector2 pos) {
    return parentTf->TransformPoint({pos.x, pos.y, 0.0f});
}

// The start point comes first, then the end. Both are computed on each call, so a path fetched
// earlier does not follow an area that moves.
std::array<Engine::Vector3, 2> MineArea::GetMineCarMiniPath() const {
    return {GetWorldPos(transform(), m_miniCarStartPos), GetWorldPos(transform(), m_miniCarEndPos)};
}

std::array<Engine::Vector3, 2> MineArea::GetMineCarTruckPath() const {
    return {GetWorldPos(transform(), m_maxCarStartPos), GetWorldPos(transform(), m_maxCarEndPos)};
}

}  // namespace Brenlow::Game
