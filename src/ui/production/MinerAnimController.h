#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "save/MineralCaveDetailInfo.h"
#include "ui/production/MinerAnim.h"

namespace Brenlow::UI {

// The cave window's digging stage: every unlocked miner at a place of its own, digging and carrying ore
// to the mine cart, and the cart, which rolls away when the cave sends ore to a train and back empty,
// its load following how full the cave is. Pure presentation: it reads the cave record and changes
// nothing.
class MinerAnimController : public Engine::Component {
public:
    static constexpr float CartOffX = 300.0f;
    static constexpr float CartSeconds = 2.0f;
    static constexpr float CartTimeScale = 0.5f;
    static constexpr int MonkeyCave = 400002;

    Engine::Ref<Engine::Transform> m_TramcarPos;
    std::vector<Engine::Ref<Engine::Transform>> m_PosList;
    Engine::Ref<Engine::Transform> m_WorkerRoot;
    Engine::Ref<MinerAnim> m_MonkeyAnim;
    Engine::Ref<MinerAnim> m_GorillaAnim;
    Engine::Ref<Engine::UI::SkeletonGraphic> m_TramcarAnim;

    template <class V>
    void Fields(V& v) {
        v("m_TramcarPos", m_TramcarPos);
        v("m_PosList", m_PosList);
        v("m_WorkerRoot", m_WorkerRoot);
        v("m_MonkeyAnim", m_MonkeyAnim);
        v("m_GorillaAnim", m_GorillaAnim);
        v("m_TramcarAnim", m_TramcarAnim);
    }

    void Awake() override;

    // Adds figures for newly unlocked miners and applies the cave's cart state.
    void RefreShow(const MineralCaveDetailInfo& info);
    // The cart's load look from the cave's stock: empty, or level 1 (up to half), 2, 3 (full).
    void CheckMineralCur();
    // Only Free (the cart rolls back in, then `action`) and MoveToTar (it rolls away) are acted on, and
    // only when they differ from the last state acted on.
    void ChangeTramcarState(MineralCaveAnimState state, std::function<void()> action);

    // The load clip for a stock: "che_kong", or "tie_lv"/"tong_lv" with 1 to 3.
    static std::string LoadClip(int mineralID, int cur, int max);

    const std::vector<Engine::Ref<MinerAnim>>& Workers() const { return workers; }
    bool HasTramcar() const { return hasTramcar; }
    MineralCaveAnimState LastState() const { return lastState; }
    Engine::Vector2 CartRest() const { return _orgin; }

private:
    void SetHasTramcar(bool has);

    std::string _areaID;
    int _caveID = 0;
    bool hasTramcar = true;
    std::vector<Engine::Ref<MinerAnim>> workers;
    Engine::Ref<Engine::UI::RectTransform> _TramcarRT;
    Engine::Vector2 _orgin;
    MineralCaveAnimState lastState = MineralCaveAnimState::Free;
    Engine::TweenRef cartMove;
};

}  // namespace Brenlow::UI
