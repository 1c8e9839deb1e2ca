#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween {

/// The clock behind a `Tween` handle: delay, loops, direction and callbacks. Kinds of tween derive
/// from it and say what a moment of one loop looks like.
class Playback : public std::enable_shared_from_this<Playback> {
 public:
  /// Callbacks of one kind, run in the order they were added.
  using Callbacks = std::vector<std::function<void()>>;
  enum class Notify { No, Yes };

  /// A position before the beginning: unlike 0, nothing placed at time 0 has happened yet.
  static constexpr double kRewound = -1.0;
  /// Sums of frame times fall just short of round durations; that must not cost a frame.
  static constexpr double kTolerance = 1e-5;

  Playback(ObjectRef target, float seconds) : target(target), duration(seconds) {}
  virtual ~Playback() = default;

  void Advance(float seconds);
  /// Moves to a position counted over all loops, passing through every loop's end on the way.
  void Seek(double position, Notify notify);
  void Complete(Notify notify);
  void Rewind();
  void Kill();
  /// Turns a speed into a duration, once; nothing for a tween that is not speed-based.
  void ResolveSpeed();

  bool HasLapsed() const;
  bool IsKilled() const { return _killed; }
  bool IsComplete() const { return _complete; }
  bool IsPlaying() const { return !paused && (backwards || !_complete); }
  bool HasBegun() const { return _position >= 0.0; }
  double GetPosition() const { return std::max(_position, 0.0); }
  double GetTotalDuration() const;

  ObjectRef target;  ///< Empty for an ownerless tween.
  ObjectRef owner;
  float duration;  ///< Of one loop.
  float delay = 0.f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  Curve easeCurve;  ///< Replaces `ease` when it has keys.
  float timeScale = 1.f;
  bool speedBased = false;
  bool relative = false;
  bool from = false;
  bool unscaled = false;
  bool autoKill = true;
  bool paused = false;
  bool backwards = false;
  bool nested = false;  ///< Driven by a sequence rather than by the frame.
  Callbacks onStart, onUpdate, onStepComplete, onComplete, onPause, onKill;
  Callbacks waiters;  ///< Unlike the callbacks, these are told even when the tween lapses.

  void Run(const Callbacks& callbacks);
  /// Reads the values to start from, once.
  void Prepare();
  /// Shows the first moment without starting.
  void ShowStart();

 protected:
  virtual void OnPrepare() {}
  virtual void OnKilled() {}
  /// What a speed is measured against.
  virtual float MeasureDistance() const { return 1.f; }
  /// Shows `time` seconds into a loop; a negative time is before its beginning. `increments` is
  /// the number of finished incremental loops.
  virtual void Show(double time, int increments, Notify notify) = 0;

  /// The eased progress at a time within a loop.
  float ProgressAt(double time) const;

 private:
  void ShowLoop(double time, Notify notify);
  void FinishLoop(Notify notify);
  void ReleaseWaiters();

  double _position = kRewound;
  float _waited = 0.f;
  int _loop = 0;
  bool _prepared = false;
  bool _complete = false;
  bool _killed = false;
};

/// Hands a new playback to the frame loop; it first advances in the next tween phase.
Tween Start(std::shared_ptr<Playback> playback);

}  // namespace engine::tween
