/*
 * Drives a figure whose template holds several bodies, with one switched on at a time.
 * SetCharacterID picks that body, and FixState gives it the clip and skin that fit the walking
 * state and m_Level, so SetCharacterID, OnRunStateChange and SetLevelSkin each call it. The patrol
 * is a chain: each arrival callback starts the next leg, at once or after a rest, with
 * m_nextPathIndex holding the place in the path between legs. Animations are played under a key
 * made from their own skeleton, and OnDestroy unregisters by the same keys.
 */
#include "scene/actors/AreaManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "scene/SkeletonUtil.h"
#include "scene/actors/Facing.h"
#include "scene/actors/PorterLooks.h"
#include "scene/service/CharacterCost.h"

namespace Brenlow::Game {

const std::array<std::string, 3> AreaManager::OutWardSkin = {"1", "2", "3"};

namespace {

constexpr float kMinSpeed = 3.0f, kMaxSpeed = 5.0f;
constexpr float kMinRest = 3.0f, kMaxRest = 6.0f;
// Above the hall's floor, desks and signs; ten steps for each unit nearer the front.
constexpr int kHallFrontOrder = 50;

}  // namespace

float AreaManager::LabelHeight(int animationIndex) {
    static constexpr std::array<float, 14> kHeights = {6.2f, 6.2f, 5.8f, 7.2f, 6.2f, 8.8f, 6.2f,
                                                       5.8f, 6.2f, 6.2f, 5.8f, 8.8f, 7.2f, 7.8f};
    // An index outside the table takes the height of body 0.
    if (animationIndex < 0 || animationIndex >= static_cast<int>(kHeights.size())) return 6.2f;
    return kHeights[static_cast<size_t>(animationIndex)];
}

void AreaManager::OnAwake() {
    BaseRole::OnAwake();
    m_speed = Engine::Random::Range(kMinSpeed, kMaxSpeed);
    m_Customize_Event = true;
}

void AreaManager::OnDestroy() {
    for (const auto& body : m_SkeletonAnimation)
        SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(body.Get()));
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(m_SkeletonAnimationLvUp.Get()));
    BaseRole::OnDestroy();
}

Engine::SkeletonAnimation* AreaManager::GetSkeleton() const {
    if (m_animationIndex < 0 || m_animationIndex >= static_cast<int>(m_SkeletonAnimation.size()))
        return nullptr;
    return m_SkeletonAnimation[static_cast<size_t>(m_animationIndex)].Get();
}

const std::string& AreaManager::LookSkin() const {
    // Levels outside 1 to 3 take the nearest skin: 0 gives "1" and 7 gives "3".
    return OutWardSkin[static_cast<size_t>(std::clamp(m_Level, 1, 3) - 1)];
}

void AreaManager::SetCharacterID(int id) {
    m_characterID = id;
    auto row = CharacterCost::AreaManagerMap.find(id);
    int index = row == CharacterCost::AreaManagerMap.end() ? 0 : row->second.animationIndex;
    if (index >= static_cast<int>(m_SkeletonAnimation.size())) {
        Engine::Log::Error("AreaManager: the template has no body " + std::to_string(index) +
                           " for manager " + std::to_string(id) + "; body 0 stands in");
        index = 0;
    }
    // Set before FixState, which finds the body to animate through this index.
    m_animationIndex = index;
    for (size_t i = 0; i < m_SkeletonAnimation.size(); ++i)
        if (Engine::SkeletonAnimation* body = m_SkeletonAnimation[i].Get())
            body->gameObject()->SetActive(static_cast<int>(i) == index);
    // The label's parent sets its height over the body.
    if (Engine::TextMesh* label = m_LevelText.Get())
        if (Engine::Transform* flag = label->transform()->parent()) {
            Engine::Vector3 p = flag->localPosition();
            p.y = LabelHeight(index);
            flag->SetLocalPosition(p);
        }
    FixState();
}

void AreaManager::FixState() {
    Engine::SkeletonAnimation* body = GetSkeleton();
    if (!body) return;
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(body), body, LookSkin(), IsRunning() ? "zou" : "idle",
                                true, {});
}

void AreaManager::SetLevelSkin(int look) {
    // Stored first, because FixState takes the skin from m_Level.
    m_Level = look;
    FixState();
    ShowLvUpAnimation({});
}

// Changes the label only; m_Level, which chooses the skin and the action clip, stays as it is.
void AreaManager::SetLevelFlag(int lv) {
    PorterLooks::SetLevelFlag(m_LevelText.Get(), lv);
}

void AreaManager::ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) {
    Engine::SkeletonAnimation* light = m_SkeletonAnimationLvUp.Get();
    PorterLooks::ShowLvUp(SkeletonUtil::OwnerKey(light), light, std::move(onCallback));
}

void AreaManager::ShowAction(Quorvel::Delegate::OnCallback<> onCallback) {
    Engine::SkeletonAnimation* body = GetSkeleton();
    if (!body) {
        if (onCallback) onCallback();
        return;
    }
    // Any m_Level other than 2 or 3 plays the first look's clip.
    const char* clip = m_Level == 3 ? "action3" : m_Level == 2 ? "action2" : "action";
    Engine::Ref<Engine::SkeletonAnimation> held(body);
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(body), body, LookSkin(), clip, false,
                                [this, held, onCallback = std::move(onCallback)] {
                                    // The body may be gone by the end of the clip; the caller is
                                    // still called back.
                                    if (Engine::SkeletonAnimation* b = held.Get())
                                        SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(b), b, LookSkin(),
                                                                    "idle", true, {});
                                    if (onCallback) onCallback();
                                });
}

void AreaManager::OnCameraTouchEvent(Engine::Camera* /*gameCamera*/, float orthographicRatio) {
    PorterLooks::FitLevelLabel(m_LevelText.Get(), orthographicRatio);
}

Engine::Vector3 AreaManager::GetFocusPosition() const {
    const Engine::TextMesh* label = m_LevelText.Get();
    const Engine::Vector3 at = label ? label->transform()->position() : transform()->position();
    return at + Engine::Vector3{1.0f, -2.0f, 0.0f};
}

Engine::Vector3 AreaManager::GetBodyCentre() const {
    const Engine::Vector3 at = transform()->position();
    const auto* body = GetComponent<Engine::BoxCollider2D>();
    if (!body || !body->isActiveAndEnabled()) return at;
    const Engine::Bounds2D b = body->bounds();
    return {(b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f, at.z};
}

bool AreaManager::Covers(Engine::Vector2 worldPoint) const {
    const auto* body = GetComponent<Engine::BoxCollider2D>();
    // A figure hidden through a parent takes no tap even if its own collider is enabled.
    return body && body->isActiveAndEnabled() && gameObject()->activeInHierarchy() &&
           body->OverlapPoint(worldPoint);
}

Engine::Vector3 AreaManager::GetBubblePosition() const {
    return PorterLooks::BubblePosition(m_state_Animation.Get(), transform()->position());
}

void AreaManager::OnRunStateChange() {
    BaseRole::OnRunStateChange();
    FixState();
}

bool AreaManager::IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) {
    // z is ignored, and the comparison is exact, so the smallest step in x or y asks for a turn.
    return curPos.x != dstPos.x || curPos.y != dstPos.y;
}

void AreaManager::FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) {
    const int facing = FacingSign(transform()->position(), dstPos);
    if (Engine::Transform* holder = m_animationParent.Get(); holder && facing != 0) {
        Engine::Vector3 s = holder->localScale();
        // The absolute value makes the result independent of the present side: a scale of -0.8
        // becomes 0.8 for facing 1 and stays -0.8 for facing -1.
        s.x = facing * std::fabs(s.x);
        holder->SetLocalScale(s);
    }
    // Runs also when there was nothing to turn, so a caller waiting for the turn goes on.
    if (onCallback) onCallback(true);
}

void AreaManager::LateUpdate() {
    if (auto* group = GetComponent<Engine::SortingGroup>())
        group->SetSortingOrder(kHallFrontOrder -
                               static_cast<int>(std::lround(transform()->localPosition().y * 10.0f)));
}

void AreaManager::SetManagerInfo(ManagerArea* area, const ManagerInfo& info) {
    m_managerArea = Engine::Ref<ManagerArea>(area);
    m_managerInfo = info;
    // The info must be stored by now, since the first leg reads the points and their stand from
    // m_managerInfo.
    if (m_managerInfo.m_isPatrol && m_managerInfo.m_paths.size() > 1) StartPatrol();
}

void AreaManager::StartPatrol() {
    MoveToIndexPath(m_nextPathIndex, {});
}

void AreaManager::MoveToIndexPath(int index, Quorvel::Delegate::OnCallback<> action) {
    const Engine::Transform* stand = m_managerInfo.m_target.Get();
    const int n = static_cast<int>(m_managerInfo.m_paths.size());
    // Returning here ends the patrol, as only the arrival callback leads to the next leg.
    if (!stand || index < 0 || index >= n) return;
    const Engine::Vector3 target =
        ManagerArea::GetWorldPos(stand, m_managerInfo.m_paths[static_cast<size_t>(index)]);
    // The index is advanced before the walk, so the arrival callback already finds the next one.
    // Negative values mark the way back, and their absolute value is the point. With three points
    // and backtracking the field runs 0, 1, 2, -2, -1, 0, which targets points 0, 1, 2, 2, 1, 0;
    // without backtracking it runs 0, 1, 2, 0.
    const int prev = m_nextPathIndex;
    m_nextPathIndex = prev + 1;
    // A rest follows the arrival at point 0 and at the last point on the way out; the values -2
    // and -1 in the example above give none.
    const bool rest = std::abs(prev + 1) == n || prev == 0;
    if (m_nextPathIndex == n) m_nextPathIndex = m_managerInfo.m_isBacktrack ? 1 - n : 0;
    MoveToPosition(target, [this, rest, action = std::move(action)] {
        if (!rest) {
            MoveToIndexPath(std::abs(m_nextPathIndex), action);
            return;
        }
        StartRoutine(Quorvel::Util::TimeUtil::WaitCallback(
            Engine::Random::Range(kMinRest, kMaxRest),
            [this, action] { MoveToIndexPath(std::abs(m_nextPathIndex), action); }));
    });
}

}  // namespace Brenlow::Game
