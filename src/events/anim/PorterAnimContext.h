#pragma once

#include "core/RecordRef.h"
#include "events/anim/AnimEventContext.h"

// The saved records a request refers to (save/); it holds them through RecordRef.
namespace Brenlow::UI {
struct PorterDetailInfo;
struct Stevedore;
}  // namespace Brenlow::UI

// PutInStorage and WaitPutInStorage are defined but never published.
enum class PorterAnimType {
    MoveStevedoreToRes = 0,
    GetRes = 1,
    MoveStevedoreToTar = 2,
    PutDown = 3,
    WaitPutDown = 4,
    PutInStorage = 5,
    WaitPutInStorage = 6,
    StopMove = 7,
    StartMove = 8,
    WalkToWaitPlace = 9,
    GetResRefreshStorage = 10,
};

// A step of a porter, log truck or trade porter. The answer needs `type`, `areaID` (the porter area) and
// `stevedore`.
class PorterAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = UIAnimType::Porter;

    PorterAnimType type = PorterAnimType::MoveStevedoreToRes;
    Brenlow::UI::RecordRef<Brenlow::UI::Stevedore> stevedore;
    Brenlow::UI::RecordRef<Brenlow::UI::PorterDetailInfo> detailInfo;
    bool isOriginTarArea = true;  // the carrier goes to the target area it was first given
};
