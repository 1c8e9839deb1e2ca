#pragma once

#include "engine/tween/Tween.h"

namespace engine::tween {

/// Tweens, pauses and calls on one time line, played as a single tween. Fill it in the frame it is
/// made; what is put in belongs to the sequence from then on.
///
///     tween::Sequence(this).Append(tween::Scale(icon, 1.2f, 0.1f)).AppendInterval(1).Loops(-1);
class Sequence : public Tween {
 public:
  /// An empty handle.
  Sequence() = default;
  /// Starts a sequence that lapses with `owner`, which is also its target for `Kill`.
  explicit Sequence(ObjectRef owner);

  Sequence Append(const Tween& tween) const;
  /// Starts together with whatever was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  /// Pushes everything so far later.
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(Action<> callback) const;
  Sequence InsertCallback(float time, Action<> callback) const;

 private:
  class Schedule;

  Schedule& GetSchedule() const;
};

}  // namespace engine::tween
