#pragma once

#include <array>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "scene/BaseVarRes.h"
#include "scene/Mineral.h"

namespace Engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace Engine

namespace Brenlow::Game {

class MineFullBubble;

// A mineral cave on the map: its closed and open looks, the rocking sign while it waits for its unlock
// tap, its level label and mineral flag, the progress toward its unlock, the bubble over a full store and
// the two points of its small cart's path. As set on the map it shows level 0: closed, everything else
// hidden.
class MineArea : public BaseVarRes {
public:
    static constexpr int IronOreConfigId = 400001;
    static constexpr int CopperConfigId = 400002;

    std::string GetResName() const override { return "MineArea"; }
    void OnAwake() override;
    void OnCameraTouchEvent(Engine::Camera* gameCamera, float orthographicRatio) override;
    int GetConfigId() const override;
    void UpgradeLevelSkin(int level, bool anim) override;
    void SetLevelSkin(int level) override;
    void SetLevelFlag(int lv) override;

    Mineral GetMineral() const { return m_mineral; }
    int GetSortId() const { return m_sortId; }
    bool IsWaitUnLockState() const { return m_isWaitUnLock; }
    // Shows child 0, 1 or 2 of the flag for Empty, IronOre or CopperMine.
    void SetMineFlag();
    // Shows or hides the wait-for-unlock sign; it rocks while shown.
    void FixWaitUnLockState(bool active);
    bool IsFull() const;
    // Shows the full bubble, playing the cave's mineral, or hides it.
    void FixFullState(bool isFull);
    // The cave's unlock progress: shown or hidden, with the orders done and the orders asked.
    void UpOrderProgress(bool active, int cur, int count);

    // The world point of a point local to the transform.
    static Engine::Vector3 GetWorldPos(const Engine::Transform* parentTf, Engine::Vector2 pos);
    // The small cart's path: its start beside the cave, its end at the train.
    std::array<Engine::Vector3, 2> GetMineCarMiniPath() const;
    std::array<Engine::Vector3, 2> GetMineCarTruckPath() const;

    MineFullBubble* fullBubble() const { return m_fullBubble.Get(); }
    Engine::GameObject* waitSign() const { return m_waitUnLockObj.Get(); }
    bool IsRocking() const { return m_animSeq.IsActive(); }
    Engine::Transform* orderProgress() const { return m_orderTf.Get(); }
    Engine::TextMesh* levelText() const { return m_LevelText.Get(); }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_openObj", m_openObj);
        v("m_closeObj", m_closeObj);
        v("m_LevelText", m_LevelText);
        v("m_waitUnLockObj", m_waitUnLockObj);
        v("m_orderTf", m_orderTf);
        v("m_fullBubble", m_fullBubble);
        v("m_trackObj", m_trackObj);
        v("m_mineralFlag", m_mineralFlag);
        v("m_sortId", m_sortId);
        v("m_mineral", m_mineral);
        v("m_miniCarStartPos", m_miniCarStartPos);
        v("m_miniCarEndPos", m_miniCarEndPos);
        v("m_maxCarStartPos", m_maxCarStartPos);
        v("m_maxCarEndPos", m_maxCarEndPos);
    }

private:
    Engine::Ref<Engine::GameObject> m_openObj;
    Engine::Ref<Engine::GameObject> m_closeObj;
    Engine::Ref<Engine::TextMesh> m_LevelText;
    Engine::Ref<Engine::GameObject> m_waitUnLockObj;
    Engine::Ref<Engine::Transform> m_orderTf;
    Engine::Ref<MineFullBubble> m_fullBubble;
    Engine::Ref<Engine::GameObject> m_trackObj;
    Engine::Ref<Engine::Transform> m_mineralFlag;
    int m_sortId = 1;
    Mineral m_mineral = Mineral::Empty;
    Engine::Vector2 m_miniCarStartPos;
    Engine::Vector2 m_miniCarEndPos;
    Engine::Vector2 m_maxCarStartPos;
    Engine::Vector2 m_maxCarEndPos;
    bool m_isWaitUnLock = false;
    Engine::Sequence m_animSeq;
};

}  // namespace Brenlow::Game
