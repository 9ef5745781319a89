/*
 * Plays one reveal as a chain of routines: Begin resets the state and starts StarAnim, which pops
 * the parts, then runs the subclass's CountUp beside FlyCard and finally hides the item. The flag
 * flyOver joins the two, since StarAnim holds until the last icon has landed. Routines and tweens
 * are kept in lists so that ShowOver and Hide can cut the reveal short at any point.
 */
#include "ui/meta/GachaRevealItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "media/AudioManager.h"

namespace Brenlow::UI {

void GachaRevealItem::Begin(int addNum, int originNum) {
    skipCount = 0;
    onShow = true;
    flyOver = false;
    gameObject()->SetActive(true);
    // A negative amount counts as 0, so the target never falls below the origin: 10 on top of 25
    // ends at 35, -3 ends at 25.
    _addNum = std::max(0, addNum);
    _originNum = originNum;
    _tarNum = _addNum + _originNum;
    for (Engine::Transform* part : PoppedParts())
        if (part) part->SetLocalScale({0, 0, 0});
    Engine::UI::Image* icon = FlierTemplate();
    if (cardIconList.empty() && icon)
        for (int i = 0; i < PoolSize; ++i) MakeFlier();
    // The pool outlives a reveal, so its icons take the template's present sprite and start
    // hidden.
    for (auto& flier : cardIconList)
        if (flier) {
            if (icon) flier->SetSprite(icon->sprite());
            flier->gameObject()->SetActive(false);
        }
    coList.push_back(StartRoutine(StarAnim()));
}

// Reuses an icon that has landed; when all are still in flight the pool grows by one. Null only
// without a template.
Engine::UI::Image* GachaRevealItem::GetFlyCard() {
    for (auto& flier : cardIconList)
        if (flier && !flier->gameObject()->activeSelf()) return flier.Get();
    return MakeFlier();
}

Engine::UI::Image* GachaRevealItem::MakeFlier() {
    Engine::UI::Image* icon = FlierTemplate();
    if (!icon) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(icon->gameObject(), transform());
    copy->SetActive(false);
    const float s = FlierScale();
    const Engine::Vector3 scale = icon->transform()->localScale();
    copy->transform()->SetLocalScale({scale.x * s, scale.y * s, scale.z});
    auto* image = copy->GetComponent<Engine::UI::Image>();
    cardIconList.push_back(image);
    return image;
}

Engine::Routine GachaRevealItem::StarAnim() {
    AudioManager::PlayAudioFromKey(AudioClipKey::SE_fgm_award);
    ShowCount(_originNum);
    bool popped = false;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    const std::vector<Engine::Transform*> parts = PoppedParts();
    // Part i starts at 0.1 * i seconds, so a third part ends at 0.2 + 0.3 = 0.5 s. A null part
    // leaves its slot empty without moving the others.
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i])
            sequence.Insert(0.1f * static_cast<float>(i),
                            Engine::Tweens::Scale(parts[i], PoppedScale(static_cast<int>(i)), PopSeconds)
                                .SetEase(Engine::Ease::Flash));
    sequence.OnComplete([&popped] { popped = true; });
    Track(sequence);
    co_await Engine::WaitUntil{[&popped] { return popped; }};
    if (_addNum == 0) {
        flyOver = true;  // nothing to count: revealed at once
    } else {
        coList.push_back(StartRoutine(FlyCard()));
        co_await CountUp();
    }
    // Counting may end before the last icon lands.
    co_await Engine::WaitUntil{[this] { return flyOver; }};
    co_await Engine::WaitForSeconds{HoldSeconds};
    Hide();
}

Engine::Routine GachaRevealItem::FlyCard() {
    flyOver = false;
    const int count = FlierCount();
    // Up to 6 icons leave 0.15 s apart; more share about one second, so 20 leave every 0.05 s.
    const float interval = std::min(0.15f, 1.0f / static_cast<float>(count));
    Engine::Transform* from = FlightFrom();
    Engine::UI::Image* target = FlierTemplate();
    for (int i = 0; i < count; ++i) {
        Engine::UI::Image* flier = GetFlyCard();
        if (flier && from && target) {
            flier->transform()->SetPosition(from->position());
            flier->gameObject()->SetActive(true);
            const bool last = i == count - 1;
            // The icon or the item may be gone at landing, so the callback checks both.
            Engine::Ref<Engine::UI::Image> keep = flier;
            Engine::Ref<GachaRevealItem> self = this;
            Track(Engine::Tweens::Move(flier->transform(), target->transform()->position(), FlightSeconds)
                      .SetEase(Engine::Ease::Flash)
                      .OnComplete([keep, self, last] {
                          if (Engine::UI::Image* f = keep.Get()) f->gameObject()->SetActive(false);
                          if (GachaRevealItem* item = self.Get(); item && last) item->flyOver = true;
                      }));
        } else if (i == count - 1) {
            // With no flight to end, the last step itself must release StarAnim's wait.
            flyOver = true;
        }
        co_await Engine::WaitForSeconds{interval};
    }
}

void GachaRevealItem::StopAll() {
    for (const auto& handle : coList) StopRoutine(handle);
    coList.clear();
    for (auto& tween : twList) tween.Kill();
    twList.clear();
}

void GachaRevealItem::ShowOver() {
    if (!onShow) return;
    ++skipCount;
    if (skipCount == 2) {
        StopRoutine(hideLater);
        Hide();
        return;
    }
    // This also stops StarAnim, which would have hidden the item, so a delayed Hide is set up
    // below.
    StopAll();
    for (auto& flier : cardIconList)
        if (flier) flier->gameObject()->SetActive(false);
    ShowEndValues();
    Engine::Ref<GachaRevealItem> self = this;
    hideLater = Invoke(
        [self] {
            if (GachaRevealItem* item = self.Get()) item->Hide();
        },
        SkipHoldSeconds);
}

void GachaRevealItem::Hide() {
    StopAll();
    StopRoutine(hideLater);
    gameObject()->SetActive(false);
    onShow = false;
}

}  // namespace Brenlow::UI
