/*
 * Plays a set of tweens as one by seeking each of them to its own local time. The Sequence methods
 * only work out start times and pass the tweens to the Schedule, a Playback whose loops, delay and
 * callbacks work as for other tweens. Its Show turns the sequence's time into a Seek on each
 * child. The children are marked nested and die with the schedule.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/tween/Playback.h"

namespace engine::tween {

class Sequence::Schedule : public Playback {
 public:
  // Linear replaces the default ease, which would otherwise bend the timing of the whole sequence.
  explicit Schedule(ObjectRef owner) : Playback(owner, 0.f) { ease = Ease::Linear; }

  void Insert(float time, const std::shared_ptr<Playback>& child) {
    // A tween can sit in one sequence only; a second insertion is ignored.
    if (!child || child->nested) return;
    child->nested = true;
    if (child->loops < 0) {
      Log::Error("A tween inside a sequence cannot loop forever; loop the sequence instead");
      child->loops = 1;
    }
    // Needed before the length is read, as a speed-based child still holds a speed there.
    child->ResolveSpeed();
    // The child's delay becomes part of its start, because Seek does not wait: time 1 with delay
    // 0.5 and a length of 2 runs from 1.5 to 3.5.
    const float start = time + child->delay;
    // Behind entries of the same start, so equal starts play in the order of insertion.
    _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::start), {start, child});
    duration = std::max(duration, start + static_cast<float>(child->GetTotalDuration()));
  }

  void Postpone(float seconds) {
    for (Entry& entry : _entries) entry.start += seconds;
    // Moved along too, so that a later Join still meets the tween appended last.
    lastAppendTime += seconds;
    duration += seconds;
  }

  float lastAppendTime = 0.f;

 protected:
  void Show(double time, int /*increments*/, Notify notify) override {
    const bool eased = ease != Ease::Linear || !easeCurve.IsEmpty();
    // Negative time is left alone, as it means rewound. An ease that dips below 0 is held at 0 for
    // the same reason.
    if (eased && time >= 0.0) time = std::max(ProgressAt(time) * duration, 0.f);
    const bool forwards = time >= _shownTime;
    _shownTime = time;

    // Going back, the earliest tween of a property must have the last word.
    const size_t count = _entries.size();
    // A child's callback may kill the sequence, which empties `_entries`, or show another time;
    // either ends this pass.
    for (size_t i = 0; i < count && !IsKilled() && _shownTime == time; ++i) {
      const Entry entry = _entries[forwards ? i : count - 1 - i];
      const double local = time - entry.start;
      entry.child->Seek(local < -kTolerance ? kRewound : std::max(local, 0.0), notify);
    }
  }

  void OnKilled() override {
    // Nested children do not kill themselves on completion, so they are killed here.
    for (const Entry& entry : std::exchange(_entries, {})) entry.child->Kill();
  }

 private:
  struct Entry {
    float start;
    std::shared_ptr<Playback> child;
  };

  std::vector<Entry> _entries;  ///< In order of start.
  double _shownTime = kRewound;
};

Sequence::Sequence(ObjectRef owner) : Tween(Start(std::make_shared<Schedule>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
  GetSchedule().lastAppendTime = GetSchedule().duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  return Insert(GetSchedule().lastAppendTime, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  GetSchedule().Insert(time, tween.GetPlayback());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  Schedule& schedule = GetSchedule();
  // A Join after the interval starts with it: appended at 2 with length 1, Join begins at 2 and
  // Append at 3.
  schedule.lastAppendTime = schedule.duration;
  schedule.duration += seconds;
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  GetSchedule().Postpone(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Action<> callback) const {
  return Append(DelayedCall(GetSchedule().target, 0.f, std::move(callback)));
}

Sequence Sequence::InsertCallback(float time, Action<> callback) const {
  return Insert(time, DelayedCall(GetSchedule().target, 0.f, std::move(callback)));
}

Sequence::Schedule& Sequence::GetSchedule() const {
  if (!GetPlayback()) throw std::logic_error("A sequence must be made with its owner before use");
  // The cast holds because the constructor taking an owner puts nothing but a Schedule in the
  // handle.
  return static_cast<Schedule&>(*GetPlayback());
}

}  // namespace engine::tween
