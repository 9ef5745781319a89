/*
 * Plays a miner figure's steps as a coroutine. WorkLoop asks ShowAnim for a step and then sleeps,
 * either for a random time or until a flag changes. ShowAnim picks the clip, turns the figure and
 * starts the tween; its completion callback sets stepDone, which wakes the loop. The controller
 * steers the loop from outside through hasTramcar, and is called back when an unload ends. Init
 * has to run before Show, since the loop reads the places, look and mineral stored there.
 */
#include "ui/production/MinerAnim.h"

#include <cmath>

#include "core/Debuger.h"
#include "engine/io/Random.h"
#include "engine/tween/Tweens.h"
#include "sim/PropsHelper.h"
#include "ui/production/MinerAnimController.h"

namespace Brenlow::UI {

void MinerAnim::Init(Engine::Vector3 tar, Engine::Vector3 origin, int mineralID, int id,
                     const std::string& resKey, MinerAnimController* owner) {
    _mineralID = mineralID;
    minerID = id;
    control = owner;
    const char last = resKey.empty() ? '\0' : resKey.back();
    if (last >= '1' && last <= '4') {
        // The digit becomes an index shared by skins and actions: a key ending in '3' gives 2, so
        // skin "3" and clip "kaicai_3".
        _type = last - '1';
    } else {
        // The configuration check refuses such a look; a figure shows the first one.
        Debuger::LogError("miner " + std::to_string(id) + ": look \"" + resKey + "\" does not end in 1 to 4");
        _type = 0;
    }
    if (m_Anim) {
        m_Anim->SetInitialSkinName(skins[_type]);
        m_Anim->Initialize(true);
    }
    _oringin = origin;
    _tar = tar;
    Engine::Transform* t = m_Selft ? static_cast<Engine::Transform*>(m_Selft.Get()) : transform();
    Engine::Vector3 p = t->position();
    // Just x is taken from the place; y and z stay as the figure already has them.
    p.x = origin.x;
    t->SetPosition(p);
}

void MinerAnim::Show() {
    // A figure may be shown again for another miner. Two loops running at once would share
    // stepDone and sq and cut each other's steps short.
    if (loop.id) StopRoutine(loop);
    loop = StartRoutine(WorkLoop());
}

const char* MinerAnim::OreClip(const char* iron, const char* copper) const {
    if (_mineralID == PropsHelper::PROPID_IRON_MINE) return iron;
    if (_mineralID == PropsHelper::PROPID_COPPER_MINE) return copper;
    Debuger::LogError("miner " + std::to_string(minerID) + ": mineral " + std::to_string(_mineralID) +
                      " is neither iron nor copper ore");
    return iron;
}

void MinerAnim::Face(float towardX) {
    Engine::Transform* t = m_Anim ? m_Anim->transform() : nullptr;
    if (!t) return;
    const float here = (m_Selft ? static_cast<Engine::Transform*>(m_Selft.Get()) : transform())->position().x;
    // At practically the same x there is no direction to face, so the figure keeps the one it has.
    if (std::fabs(towardX - here) < 0.001f) return;
    Engine::Vector3 s = t->localScale();
    // Taking the absolute value first keeps the size and makes repeated calls harmless: a scale of
    // 0.8 at x 5 becomes -0.8 towards 2 and 0.8 towards 9, whatever its sign was.
    s.x = std::fabs(s.x) * (towardX < here ? -1.0f : 1.0f);
    t->SetLocalScale(s);
}

void MinerAnim::ShowAnim(MinerActionType type, std::function<void()> compeleteAction) {
    sq.Kill();
    step = type;
    Engine::Transform* t = m_Selft ? static_cast<Engine::Transform*>(m_Selft.Get()) : transform();
    Engine::AnimationState* state = m_Anim ? m_Anim->state() : nullptr;
    auto play = [state](const char* clip, bool looped) -> Engine::TrackEntry* {
        return state ? state->SetAnimation(0, clip, looped) : nullptr;
    };
    switch (type) {
        case MinerActionType::Zou: {
            play(Zou, true);
            Engine::Vector3 p = t->position();
            // The way back starts exactly at the cart's x. This comes before Face, which compares
            // its target with the current position.
            p.x = _tar.x;
            t->SetPosition(p);
            Face(_oringin.x);
            sq = Engine::Tweens::MoveX(t, _oringin.x, WalkSeconds)
                     .SetEase(Engine::Ease::Linear)
                     .SetTarget(gameObject())
                     .OnComplete(std::move(compeleteAction));
            break;
        }
        case MinerActionType::Action:
            // This point mirrors the cart through the digging place: with the place at 3 and the
            // cart at 8 it is -2, so the figure turns left.
            Face(2.0f * _oringin.x - _tar.x);  // at the rock, its back to the cart
            play(actions[_type], true);
            break;
        case MinerActionType::Back:
            play(OreClip(Back_tie, Back_tong), true);
            Face(_tar.x);
            sq = Engine::Tweens::MoveX(t, _tar.x, WalkSeconds)
                     .SetEase(Engine::Ease::Linear)
                     .SetTarget(gameObject())
                     .OnComplete(std::move(compeleteAction));
            break;
        case MinerActionType::PutDown:
            if (Engine::TrackEntry* entry = play(OreClip(Get_tie, Get_tong), false))
                entry->onComplete = [action = std::move(compeleteAction)](Engine::TrackEntry&) {
                    if (action) action();
                };
            break;
        case MinerActionType::Idle:
            play(Idle, true);
            break;
        case MinerActionType::Wait:
            if (Engine::TrackEntry* entry = play(OreClip(Get_tie, Get_tong), false)) {
                // Playback is confined to a 0.01 s slice near the start of the unload clip, which
                // holds the figure in practically one pose with the ore.
                entry->SetAnimationStart(0.05f);
                entry->SetAnimationEnd(0.06f);
            }
            break;
    }
}

Engine::Routine MinerAnim::WorkLoop() {
    while (true) {
        ShowAnim(MinerActionType::Action, nullptr);
        co_await Engine::WaitForSeconds{Engine::Random::Range(MinDigSeconds, MaxDigSeconds)};
        // Cleared before the step starts, here and below. A true left over from the previous step
        // would end the next wait at once.
        stepDone = false;
        ShowAnim(MinerActionType::Back, [this] { stepDone = true; });
        co_await Engine::WaitUntil{[this] { return stepDone; }};
        // The cart is checked on arrival, not during the unload, so a cart that leaves after this
        // point does not interrupt the unload.
        if (!hasTramcar) {
            ShowAnim(MinerActionType::Wait, nullptr);
            co_await Engine::WaitUntil{[this] { return hasTramcar; }};
        }
        stepDone = false;
        ShowAnim(MinerActionType::PutDown, [this] {
            // The cart's load look is refreshed at the moment the unload clip ends, not when the
            // miner reaches the cart.
            if (control) control->CheckMineralCur();
            transform()->SetAsFirstSibling();
            stepDone = true;
        });
        co_await Engine::WaitUntil{[this] { return stepDone; }};
        stepDone = false;
        ShowAnim(MinerActionType::Zou, [this] { stepDone = true; });
        co_await Engine::WaitUntil{[this] { return stepDone; }};
    }
}

}  // namespace Brenlow::UI
