#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "events/anim/AnimEventContext.h"
#include "events/anim/UIAnimType.h"
#include "save/OrderInfo.h"

namespace TestSupport {

// Stands in for the scene's controls in simulation tests. It hears every animation request and answers
// the steps the scene answers, with what the scene sends, a chosen number of frames later:
//
//   Forest       CuttingTree, CuttingDownTree, StartPlanting: a new record with the area, the tree and
//                the step (the worker is left out: the engine needs nothing more)
//   Porter       MoveStevedoreToRes, GetRes, MoveStevedoreToTar, PutDown, WalkToWaitPlace: the request's
//                record; a log truck's GetRes is preceded by a new GetResRefreshStorage record
//   Peeling,     MoveToGetRes, MoveBackToProduce, Producing, MoveToStorage, PutInStorage: the request's
//   Cutting      record
//   Reception    PreComplete: the request's record, then a new TradeBusBack record (no area, no order)
//                when the truck is back; CompleteAutoOrder: that TradeBusBack only
//   SpecialEvent Enter (the visitor arrived): the request's record; every request is kept by its id for
//                TapBubble
//   Mineral      MoveToTar, PutDownRes, Back: the request's record
//   Train        Leave, Back: the request's record; UnlockBack: the request's record at once
//   Storage, SpeedUp, Manager, and every other step: no answer
//
//   auto* scene = SceneStandIn::Create();       // on a new object, answers 1 frame after each request
//   scene->Delay(UIAnimType::Porter, 5);         // porters take 5 frames per step
//   scene->Hold(UIAnimType::Forest);             // forest answers wait for Release or Flush
//   Step(10);
//   EXPECT_EQ(scene->Requests(UIAnimType::Forest).size(), 3u);
//
// A delay of 0 answers inside the request's own delivery. Otherwise a request heard in frame N is
// answered in the late update of frame N + delay, so the order of components within a frame does not
// matter. Answers of one frame go out in the order their requests came.
class SceneStandIn : public Engine::Component, public MMEventListener<AnimStartEvent> {
public:
    struct Message {
        UIAnimType kind;
        std::shared_ptr<AnimEventContext> context;
        int64_t frame;  // when heard or sent
    };

    // A stand-in on a new object of the active scene, answering `frames` frames after each request.
    static SceneStandIn* Create(int frames = 1);

    void Delay(int frames);                   // every kind
    void Delay(UIAnimType kind, int frames);  // one kind, over the general delay
    void Hold(UIAnimType kind, bool hold = true);
    void Release(UIAnimType kind);  // holds no more; the held answers go out with their delay counted
    void Flush();                   // every waiting answer, held ones too, goes out now
    // The answers of that kind still to come never go out (their scene objects left with the old map); for
    // SpecialEvent the kept bubbles go too.
    void Drop(UIAnimType kind);

    // What the player does in the scene.
    void TapCustomer(Brenlow::UI::OrderInfo* order);     // Reception CreateOrder: seat a waiting customer
    void CustomerLeaves(Brenlow::UI::OrderInfo* order);  // Reception Uncomplete
    void TapGoldPile();                                  // Reception GetAllReward
    // SpecialEvent: the latest request of that event id; false when none was heard.
    bool TapBubble(const std::string& eventID);

    const std::vector<Message>& Requests() const { return requests_; }
    const std::vector<Message>& Answers() const { return answers_; }
    std::vector<Message> Requests(UIAnimType kind) const;
    std::vector<Message> Answers(UIAnimType kind) const;
    size_t Waiting() const { return waiting_.size(); }
    void ClearRecord();  // forgets what was heard and sent; waiting answers stay
    // Lets a test point the answers still to come at other records (after the saves were read again, say):
    // `rebind` may replace each waiting answer's context, in the order they would go out.
    void RebindWaiting(const std::function<void(UIAnimType, std::shared_ptr<AnimEventContext>&)>& rebind);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnMMEvent(const AnimStartEvent& e) override;

private:
    struct Due {
        UIAnimType kind;
        std::shared_ptr<AnimEventContext> context;
        int64_t heard;
        int extraFrames;  // beyond the kind's delay (a truck back after its hand-over)
    };

    int DelayOf(UIAnimType kind) const;
    void Answer(UIAnimType kind, std::shared_ptr<AnimEventContext> context, int extraFrames = 0);
    void Send(UIAnimType kind, const std::shared_ptr<AnimEventContext>& context);
    void SendDue(bool all);

    int delay_ = 1;
    std::unordered_map<int, int> kindDelay_;
    std::unordered_map<int, bool> held_;
    std::vector<Due> waiting_;
    std::vector<Message> requests_;
    std::vector<Message> answers_;
    std::unordered_map<std::string, std::shared_ptr<AnimEventContext>> bubbles_;
};

}  // namespace TestSupport
