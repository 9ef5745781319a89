#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

namespace Engine {

class AnimationState;

// One animation playing on a track. Valid while it is the track's current entry and during the notices
// about it.
class TrackEntry {
public:
    const AnimationData* animation() const { return animation_; }
    // The animation's name; "<empty>" for the empty animation.
    const std::string& animationName() const;
    bool isEmpty() const { return animation_ == nullptr; }
    int trackIndex() const { return track_; }

    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Seconds since the entry started, its own time scale applied.
    float trackTime() const { return trackTime_; }
    void SetTrackTime(float t) { trackTime_ = t; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }
    // The part of the animation that plays: from start to end (the whole animation by default). Equal
    // times hold one pose.
    float animationStart() const { return start_; }
    void SetAnimationStart(float t) { start_ = t; }
    float animationEnd() const { return end_; }
    void SetAnimationEnd(float t) { end_ = t; }
    // Where in the animation the entry stands now.
    float AnimationTime() const;
    bool IsComplete() const { return completions_ > 0; }

    // This entry's own notices, heard before the state's listeners.
    std::function<void(TrackEntry&)> onStart, onComplete, onEnd;
    std::function<void(TrackEntry&, const EventData&)> onEvent;

private:
    friend class AnimationState;
    const AnimationData* animation_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    float trackTime_ = 0, timeScale_ = 1, start_ = 0, end_ = 0;
    int completions_ = 0;
    bool posed_ = false;  // the skeleton took the entry's setup attachments
    bool ended_ = false;
};

// Plays animations on tracks (higher tracks pose over lower ones) and tells listeners when an entry
// starts, completes (at every loop end of a looping entry, once for one that does not loop), ends (is
// replaced or cleared) and when it passes an event key. Notices are sent after the state changed, so a
// listener may start another animation; a listener added while a notice is sent hears the next ones.
class AnimationState {
public:
    using EntryListener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const EventData&)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }

    // Replaces the track's entry at once. An unknown name logs an error, changes nothing and gives none.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* SetAnimation(int track, const AnimationData* animation, bool loop);
    // Replaces the track's entry by the empty animation: the skeleton goes back to its setup pose. Entries
    // are not blended here, so the mix time only keeps the familiar form.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration = 0.0f);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track by dt seconds (times the state's and each entry's time scale) and sends the
    // notices that fall in that time.
    void Update(float dt);
    // Poses the skeleton: bones from their setup pose, keyed slots on top. Call after Update.
    void Apply(Skeleton& skeleton);

    int AddStartListener(EntryListener l);
    int AddCompleteListener(EntryListener l);
    int AddEndListener(EntryListener l);
    int AddEventListener(EventListener l);
    void RemoveListener(int token);
    void ClearListeners();

private:
    enum class NoticeKind { Start, Complete, End, Event };
    struct Notice {
        NoticeKind kind;
        std::shared_ptr<TrackEntry> entry;
        const EventData* event = nullptr;
    };
    struct Listener {
        int token;
        NoticeKind kind;
        EntryListener entry;
        EventListener event;
    };

    std::shared_ptr<TrackEntry> Replace(int track, const AnimationData* animation, bool loop);
    void EndEntry(std::shared_ptr<TrackEntry> e);
    void QueueEvents(const std::shared_ptr<TrackEntry>& e, float from, float to);
    void Drain();
    void Compact();
    int Add(NoticeKind kind, EntryListener entry, EventListener event);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Notice> queue_;
    std::vector<Listener> listeners_;
    int nextToken_ = 1;
    bool draining_ = false;
    float timeScale_ = 1.0f;
};

}  // namespace Engine
