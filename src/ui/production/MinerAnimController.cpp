/*
 * Fills the digging stage from a cave record and moves the cart. RefreShow gives newly unlocked
 * miners a figure and then hands the cart state to ChangeTramcarState. Whether the cart is there
 * is kept here and copied into the figures by SetHasTramcar, which makes their loops hold the ore
 * or unload it. In return, a figure calls CheckMineralCur after unloading, which reads the stock
 * again and picks the cart's clip. Awake must come before the first cart move, as it records the
 * rest position the moves are measured from.
 */
#include "ui/production/MinerAnimController.h"

#include "config/MinerConfig.h"
#include "core/Debuger.h"
#include "engine/tween/Tweens.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

void MinerAnimController::Awake() {
    // The two placed figures serve as patterns to copy and are not shown themselves.
    if (m_MonkeyAnim) m_MonkeyAnim->gameObject()->SetActive(false);
    if (m_GorillaAnim) m_GorillaAnim->gameObject()->SetActive(false);
    if (m_TramcarAnim) {
        _TramcarRT = m_TramcarAnim->rectTransform();
        if (_TramcarRT) _orgin = _TramcarRT->anchoredPosition();
    }
}

void MinerAnimController::RefreShow(const MineralCaveDetailInfo& info) {
    _areaID = info.areaID;
    _caveID = info.id;
    for (const MinerDetailInfo& miner : info.workers) {
        if (!miner.unlock) continue;
        bool shown = false;
        // A miner who already has a figure is skipped, so refreshing the window does not restart a
        // dig in progress.
        for (const Engine::Ref<MinerAnim>& w : workers) shown = shown || (w && w->MinerID() == miner.id);
        if (shown) continue;
        MinerAnim* figure = nullptr;
        for (const Engine::Ref<MinerAnim>& w : workers)
            if (!figure && w && !w->gameObject()->activeSelf()) figure = w.Get();
        const size_t n = figure ? workers.size() : workers.size() + 1;
        // n counts places from 1: with two figures present, a new copy gets n = 3 and stands at
        // m_PosList[2]. It is never 0, so n - 1 cannot wrap around.
        if (n > m_PosList.size() || !m_PosList[n - 1]) {
            // The configuration check keeps caves within the stage's places.
            Debuger::LogError("cave " + _areaID + ": no stage place for miner " + std::to_string(miner.id));
            continue;
        }
        if (figure) {
            figure->gameObject()->SetActive(true);
        } else {
            const MinerAnim* original = info.id == MonkeyCave ? m_MonkeyAnim.Get() : m_GorillaAnim.Get();
            if (!original || !m_WorkerRoot) continue;
            Engine::GameObject* copy =
                Engine::Object::Instantiate(original->gameObject(), m_WorkerRoot.Get());
            figure = copy ? copy->GetComponent<MinerAnim>() : nullptr;
            if (!figure) continue;
            copy->SetActive(true);
            workers.emplace_back(figure);
        }
        const MinerConfig* config = MineralCaveHelper::GetMinerConfig(miner.id);
        // A miner without a config passes an empty look key, for which Init logs an error and uses
        // the first look.
        figure->Init(m_TramcarPos ? m_TramcarPos->position() : Engine::Vector3{},
                     m_PosList[n - 1]->position(), info.mineralId, miner.id,
                     config ? config->resChara : std::string(), this);
        figure->SetHasTramcar(true);
        figure->Show();
        figure->transform()->SetAsFirstSibling();
    }
    // Applied after the loop, so that a departing cart is also reported to the figures just added.
    ChangeTramcarState(info.animState, nullptr);
}

std::string MinerAnimController::LoadClip(int mineralID, int cur, int max) {
    // The cast matters: in whole numbers, 60 of 100 would give 0 instead of 0.6. A capacity of 0
    // counts as empty.
    const double r = max > 0 ? static_cast<double>(cur) / static_cast<double>(max) : 0.0;
    int level = 0;
    // Tested from the top down: 50 of 100 is level 1, 60 is level 2, and 100 or more is level 3,
    // so 60 iron gives "tie_lv2".
    if (r >= 1.0)
        level = 3;
    else if (r > 0.5)
        level = 2;
    else if (r > 0.0)
        level = 1;
    if (level == 0) return "che_kong";
    return std::string(mineralID == PropsHelper::PROPID_COPPER_MINE ? "tong_lv" : "tie_lv") +
           std::to_string(level);
}

void MinerAnimController::CheckMineralCur() {
    const MineralCaveDetailInfo* cave = MineralCaveHelper::GetMineralCaveInfo(_areaID);
    if (!cave || !m_TramcarAnim) return;
    m_TramcarAnim->SetTimeScale(CartTimeScale);
    if (Engine::AnimationState* state = m_TramcarAnim->state())
        state->SetAnimation(0, LoadClip(cave->mineralId, cave->mineralCapCur, cave->mineralCapMax), true);
}

void MinerAnimController::SetHasTramcar(bool has) {
    hasTramcar = has;
    for (const Engine::Ref<MinerAnim>& w : workers)
        if (w) w->SetHasTramcar(has);
}

void MinerAnimController::ChangeTramcarState(MineralCaveAnimState state, std::function<void()> action) {
    if (state != MineralCaveAnimState::Free && state != MineralCaveAnimState::MoveToTar) return;
    // Refreshes repeat the same state, and acting on it again would restart the roll. As lastState
    // begins as Free, a first Free leaves the cart at rest and does not run `action`.
    if (state == lastState) return;
    lastState = state;
    if (!_TramcarRT) return;
    cartMove.Kill();
    if (state == MineralCaveAnimState::MoveToTar) {
        cartMove = Engine::Tweens::AnchorPosX(_TramcarRT.Get(), _orgin.x - CartOffX, CartSeconds)
                       .SetTarget(_TramcarRT->gameObject());
        // Miners lose the cart as soon as it starts to leave, but get it back only when it has
        // fully returned.
        SetHasTramcar(false);
        return;
    }
    m_TramcarAnim->SetTimeScale(CartTimeScale);
    if (Engine::AnimationState* anim = m_TramcarAnim->state()) anim->SetAnimation(0, "che_kong", true);
    // The return starts from the far point even if the departure was cut short: with a rest x of
    // 120 the cart rolls from -180 to 120.
    _TramcarRT->SetAnchoredPosition({_orgin.x - CartOffX, _orgin.y});
    cartMove = Engine::Tweens::AnchorPosX(_TramcarRT.Get(), _orgin.x, CartSeconds)
                   .SetTarget(_TramcarRT->gameObject())
                   .OnComplete([this, action = std::move(action)] {
                       // Miners holding ore are released before `action` runs.
                       SetHasTramcar(true);
                       if (action) action();
                   });
}

}  // namespace Brenlow::UI
