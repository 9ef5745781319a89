/*
 * Advances the entries on numbered tracks, turns the time that passed into notices, and writes the
 * resulting pose into a Skeleton. Setting, clearing and updating first change the tracks and fill
 * queue_; only then does Drain hand the notices out, so listeners meet a finished state and may
 * call back in. Calls made from a listener just add to the queue, which the running Drain works
 * off in order. Apply is separate: it reads the entries' times, samples their timelines and sends
 * nothing.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"

namespace Engine {

namespace {

// Lives as long as the program because animationName returns a reference to it.
const std::string kEmptyName = "<empty>";
constexpr int kMaxLoopsPerUpdate = 64;  // a tiny clip in a long frame does not flood the listeners

// Index of the last key at or before t; -1 before the first.
int KeyAt(const std::vector<float>& times, float t) {
    // A key exactly at t counts as reached: with keys at 0, 1 and 2, both t = 1 and t = 1.5 give
    // 1. Of several keys at the same time the last one wins.
    return static_cast<int>(std::upper_bound(times.begin(), times.end(), t) - times.begin()) - 1;
}

// Value `n` numbers wide of a timeline at time t (before its first key: the first key).
void Sample(const Timeline& tl, float t, int width, float* out) {
    int k = KeyAt(tl.times, t);
    if (k < 0) k = 0;
    // Keys are packed one after another, so with width 4 the numbers of key 2 start at values[8].
    const float* a = &tl.values[static_cast<size_t>(k) * width];
    // The last key holds for the rest of the clip. That test also has to come before anything
    // reads key k + 1.
    if (k + 1 >= static_cast<int>(tl.times.size()) || tl.stepped[k]) {
        std::copy_n(a, width, out);
        return;
    }
    const float* b = a + width;
    const float span = tl.times[k + 1] - tl.times[k];
    const float alpha = span > 0.0f ? (t - tl.times[k]) / span : 1.0f;
    // Numbers are blended as they are, angles too: halfway from 350 to 10 degrees gives 180, not
    // 0.
    for (int i = 0; i < width; ++i) out[i] = a[i] + (b[i] - a[i]) * alpha;
}

}  // namespace

const std::string& TrackEntry::animationName() const {
    return animation_ ? animation_->name : kEmptyName;
}

// Folds the track time into the played part. With start 1, end 3 and track time 5, a looping entry
// gives 1 + fmod(5, 2) = 2, while a one-shot stays at 3. A looping entry at exactly 2 is back at
// 1, and a negative track time wraps from the end: -0.5 gives 2.5.
float TrackEntry::AnimationTime() const {
    const float d = end_ - start_;
    if (d <= 0.0f) return start_;
    if (loop_) {
        const float r = std::fmod(trackTime_, d);
        return start_ + (r < 0.0f ? r + d : r);
    }
    return start_ + std::clamp(trackTime_, 0.0f, d);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    const AnimationData* a = data_->FindAnimation(name);
    if (!a) {
        Log::Error("Skeleton " + data_->name() + ": no animation '" + name + "'");
        return nullptr;
    }
    return SetAnimation(track, a, loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const AnimationData* animation, bool loop) {
    if (!animation || track < 0) return nullptr;
    TrackEntry* e = Replace(track, animation, loop).get();
    Drain();
    return e;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float /*mixDuration*/) {
    if (track < 0) return nullptr;
    TrackEntry* e = Replace(track, nullptr, false).get();
    Drain();
    return e;
}

// Queues the old entry's End before the new one's Start and sends neither; the callers run Drain
// once the track holds the new entry. The track must not be negative, which the callers check. A
// null animation makes the empty entry, whose end stays 0.
std::shared_ptr<TrackEntry> AnimationState::Replace(int track, const AnimationData* animation, bool loop) {
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(track) + 1);
    if (tracks_[track]) EndEntry(std::move(tracks_[track]));
    auto e = std::make_shared<TrackEntry>();
    e->animation_ = animation;
    e->track_ = track;
    e->loop_ = loop;
    e->end_ = animation ? animation->duration : 0.0f;
    tracks_[track] = e;
    queue_.push_back({NoticeKind::Start, e});
    return e;
}

// The ended_ flag keeps End to one notice per entry. The queue takes over the reference, so the
// entry outlives its place on the track until the notice is sent.
void AnimationState::EndEntry(std::shared_ptr<TrackEntry> e) {
    if (!e || e->ended_) return;
    e->ended_ = true;
    queue_.push_back({NoticeKind::End, std::move(e)});
}

// The track's place stays in the vector, empty, so trackCount does not shrink and other tracks
// keep their numbers.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track]) return;
    EndEntry(std::move(tracks_[track]));
    tracks_[track].reset();
    Drain();
}

void AnimationState::ClearTracks() {
    for (auto& t : tracks_)
        if (t) EndEntry(std::move(t));
    for (auto& t : tracks_) t.reset();
    Drain();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track].get() : nullptr;
}

// Needs an entry with an animation; Update skips empty ones before it gets here. The early break
// relies on the events being sorted by time, as SkeletonData::FromText stores them.
void AnimationState::QueueEvents(const std::shared_ptr<TrackEntry>& e, float from, float to) {
    // Animation times in [from, to), and `to` itself when the pass ends at the clip's end.
    const bool closed = to >= e->end_;
    for (const auto& k : e->animation_->events) {
        if (k.time < from) continue;
        if (k.time > to || (k.time == to && !closed)) break;
        queue_.push_back({NoticeKind::Event, e, &data_->events()[k.event]});
    }
}

// Moves every track first and only collects notices on the way; listeners run in the Drain at the
// end, when all tracks stand at their new times.
void AnimationState::Update(float dt) {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        std::shared_ptr<TrackEntry> e = tracks_[i];
        if (!e) continue;
        const float prev = e->trackTime_;
        const float next = prev + dt * timeScale_ * e->timeScale_;
        e->trackTime_ = next;
        if (e->isEmpty() || next <= prev) continue;  // nothing passes when time stands or runs back
        const float d = e->end_ - e->start_;
        if (d <= 0.0f) {
            // A held pose: a looping one completes every update, a one-shot once.
            if (e->loop_ || e->completions_ == 0) {
                ++e->completions_;
                queue_.push_back({NoticeKind::Complete, e});
            }
            continue;
        }
        if (!e->loop_) {
            // A one-shot that already reached its end sends nothing more, unless its track time is
            // set back before the end.
            if (prev >= d) continue;
            // Events come before Complete. With start 0, end 1, prev 0.9 and next 1.2 the pass
            // covers 0.9 to 1, end included, and then the entry completes.
            QueueEvents(e, e->start_ + prev, e->start_ + std::min(next, d));
            if (next >= d) {
                ++e->completions_;
                queue_.push_back({NoticeKind::Complete, e});
            }
            continue;
        }
        // Loop ends passed, counted on whole loops so rounding never adds or loses one.
        const double n0 = std::floor(static_cast<double>(prev) / d),
                     n1 = std::floor(static_cast<double>(next) / d);
        // The cap limits notices, not time: a clip of 0.01 seconds in a frame of one second passes
        // about 100 ends but reports 64, and trackTime_ has still moved the full second.
        const int loops = static_cast<int>(std::min<double>(n1 - n0, kMaxLoopsPerUpdate));
        float from = e->start_ + std::fmod(prev, d);
        // Each round finishes one loop. With start 0, length 2, prev 1.5 and next 4.5 there are
        // two rounds, 1.5 to 2 and 0 to 2, each followed by Complete; the rest, 0 to 0.5, is
        // handled after them.
        for (int k = 0; k < loops; ++k) {
            QueueEvents(e, from, e->end_);
            ++e->completions_;
            queue_.push_back({NoticeKind::Complete, e});
            from = e->start_;
        }
        const float to = e->start_ + std::fmod(next, d);
        // Landing exactly on a loop end leaves nothing here; an event at the start then goes out
        // with the next update, which begins there.
        if (to > from) QueueEvents(e, from, to);
    }
    Drain();
}

// Bones are rebuilt from the setup pose on each call, so a bone that no timeline keys falls back
// to it. Only local poses are written: Skeleton::UpdateWorldTransform has to follow before the
// world matrices are read.
void AnimationState::Apply(Skeleton& skeleton) {
    skeleton.SetBonesToSetupPose();
    for (const auto& e : tracks_) {
        if (!e) continue;
        // Attachments persist between calls, so those left by earlier entries are dropped once, at
        // the entry's first Apply. This stands before the empty check so that the empty animation
        // clears them too. Slot colours are not reset.
        if (!e->posed_) {
            skeleton.SetAttachmentsToSetupPose();
            e->posed_ = true;
        }
        if (e->isEmpty()) continue;
        const float t = e->AnimationTime();
        auto& bones = skeleton.bones();
        auto& slots = skeleton.slots();
        for (const Timeline& tl : e->animation_->timelines) {
            float v[4];
            switch (tl.kind) {
                case TimelineKind::Rotate: {
                    Sample(tl, t, 1, v);
                    Bone& b = bones[tl.target];
                    // Keys are offsets from the setup pose: setup 30 with key 15 gives 45. A
                    // higher track that keys the same bone therefore replaces the lower one's
                    // value and does not add to it.
                    b.rotation = b.data->rotation + v[0];
                    break;
                }
                case TimelineKind::Translate: {
                    Sample(tl, t, 2, v);
                    Bone& b = bones[tl.target];
                    b.x = b.data->x + v[0];
                    b.y = b.data->y + v[1];
                    break;
                }
                case TimelineKind::Scale: {
                    Sample(tl, t, 2, v);
                    Bone& b = bones[tl.target];
                    // Scale keys are factors, so 1 means the setup scale: setup 2 with key 0.5
                    // gives 1.
                    b.scaleX = b.data->scaleX * v[0];
                    b.scaleY = b.data->scaleY * v[1];
                    break;
                }
                case TimelineKind::Attachment: {
                    const int k = KeyAt(tl.times, t);
                    // Before the first key the slot keeps what it has. An empty key name takes the
                    // attachment off.
                    if (k >= 0) skeleton.SetAttachment(slots[tl.target], tl.names[k]);
                    break;
                }
                case TimelineKind::Color: {
                    // Sample writes a colour for whatever time it is given, so this test is what
                    // leaves the slot's colour alone until the first key.
                    if (KeyAt(tl.times, t) < 0) break;
                    Sample(tl, t, 4, v);
                    slots[tl.target].color = Color(v[0], v[1], v[2], v[3]);
                    break;
                }
            }
        }
    }
}

// Token 0 marks a removed listener; real tokens start at 1. Must not run while Drain sends, since
// erasing would shift the indexes it walks by.
void AnimationState::Compact() {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.token == 0; }),
        listeners_.end());
}

// Only the callback that fits the kind is set; Drain picks the field by the same kind.
int AnimationState::Add(NoticeKind kind, EntryListener entry, EventListener event) {
    const int token = nextToken_++;
    listeners_.push_back({token, kind, std::move(entry), std::move(event)});
    return token;
}

int AnimationState::AddStartListener(EntryListener l) {
    return Add(NoticeKind::Start, std::move(l), {});
}
int AnimationState::AddCompleteListener(EntryListener l) {
    return Add(NoticeKind::Complete, std::move(l), {});
}
int AnimationState::AddEndListener(EntryListener l) {
    return Add(NoticeKind::End, std::move(l), {});
}
int AnimationState::AddEventListener(EventListener l) {
    return Add(NoticeKind::Event, {}, std::move(l));
}

void AnimationState::RemoveListener(int token) {
    for (auto& l : listeners_)
        if (l.token == token) l.token = 0;  // dropped after the notice being sent, if any
    if (!draining_) Compact();
}

void AnimationState::ClearListeners() {
    for (auto& l : listeners_) l.token = 0;
    if (!draining_) listeners_.clear();
}

// A nested call returns at once, and the outer loop, which reads the queue's size anew each round,
// sends what was added. Notices thus go out strictly in the order they were queued.
void AnimationState::Drain() {
    if (draining_) return;
    draining_ = true;
    for (size_t i = 0; i < queue_.size(); ++i) {
        const Notice n = queue_[i];  // a copy: listeners may add notices
        TrackEntry& e = *n.entry;
        switch (n.kind) {
            case NoticeKind::Start:
                // The handler is copied before the call, so it may replace or clear itself while
                // it runs.
                if (auto h = e.onStart) h(e);
                break;
            case NoticeKind::Complete:
                if (auto h = e.onComplete) h(e);
                break;
            case NoticeKind::End:
                if (auto h = e.onEnd) h(e);
                break;
            case NoticeKind::Event:
                if (auto h = e.onEvent) h(e, *n.event);
                break;
        }
        // Listeners added while this notice is sent hear only later ones.
        const size_t listening = listeners_.size();
        for (size_t k = 0; k < listening; ++k) {
            if (listeners_[k].token == 0 || listeners_[k].kind != n.kind) continue;
            if (n.kind == NoticeKind::Event) {
                // Called through a copy because a listener may add others, and a growing vector
                // would move the function that is running.
                EventListener l = listeners_[k].event;
                if (l) l(e, *n.event);
            } else {
                EntryListener l = listeners_[k].entry;
                if (l) l(e);
            }
        }
    }
    // Drops the queue's references, which frees replaced and cleared entries that nothing else
    // holds.
    queue_.clear();
    draining_ = false;
    Compact();
}

}  // namespace Engine
