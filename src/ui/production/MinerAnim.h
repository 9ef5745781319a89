#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"

namespace Brenlow::UI {

class MinerAnimController;

// One miner of the cave window's digging stage and its endless work loop: dig for a random 10 to 40 s,
// carry the ore to the cart, hold it while the cart is away, unload, walk back to its place, again. Only
// the figure's x moves; the loop ends with the figure's object.
class MinerAnim : public Engine::Component {
public:
    enum class MinerActionType { Zou = 0, Action = 1, Back = 2, PutDown = 3, Idle = 4, Wait = 5 };

    static constexpr const char* Idle = "idle";
    static constexpr const char* Zou = "zou";
    static constexpr const char* Get_tie = "get_tie";
    static constexpr const char* Back_tie = "back_tie";
    static constexpr const char* Get_tong = "get_tong";
    static constexpr const char* Back_tong = "back_tong";
    static constexpr float WalkSeconds = 4.0f;
    static constexpr float MinDigSeconds = 10.0f;
    static constexpr float MaxDigSeconds = 40.0f;

    Engine::Ref<Engine::UI::RectTransform> m_Selft;
    Engine::Ref<Engine::UI::SkeletonGraphic> m_Anim;

    template <class V>
    void Fields(V& v) {
        v("m_Selft", m_Selft);
        v("m_Anim", m_Anim);
    }

    // `resKey`'s last character (1 to 4) chooses the figure's look and dig clip; the figure stands at
    // `origin` at once. Positions are world positions.
    void Init(Engine::Vector3 tar, Engine::Vector3 origin, int mineralID, int minerID,
              const std::string& resKey, MinerAnimController* control);
    // Starts the work loop.
    void Show();
    // One step; the previous move is killed first. `compeleteAction` runs at the step's end (walks and
    // carries at the end of the move, the unload when its clip completes; digging, idling and holding
    // have no end).
    void ShowAnim(MinerActionType type, std::function<void()> compeleteAction);

    void SetHasTramcar(bool has) { hasTramcar = has; }
    bool HasTramcar() const { return hasTramcar; }
    int MinerID() const { return minerID; }
    int Type() const { return _type; }
    MinerActionType Step() const { return step; }

private:
    Engine::Routine WorkLoop();
    const char* OreClip(const char* iron, const char* copper) const;
    // The figure faces the way it walks.
    void Face(float towardX);

    static constexpr const char* skins[] = {"1", "2", "3", "4"};
    static constexpr const char* actions[] = {"kaicai_1", "kaicai_2", "kaicai_3", "kaicai_4"};

    int _mineralID = 0;
    int minerID = 0;
    int _type = 0;
    Engine::Vector3 _oringin;
    Engine::Vector3 _tar;
    bool hasTramcar = true;
    MinerAnimController* control = nullptr;
    Engine::TweenRef sq;
    MinerActionType step = MinerActionType::Idle;
    bool stepDone = false;
    Engine::RoutineHandle loop;
};

}  // namespace Brenlow::UI
