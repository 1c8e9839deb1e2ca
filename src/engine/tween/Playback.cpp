/*
 * Keeps the time of one tween and decides which moment of which loop to show. Advance turns frame
 * time into a position, and Seek does the rest: it starts the tween, finishes the loops passed,
 * shows the moment and ends the tween. The derived class draws through Show. A negative position
 * means not begun, and since callbacks may kill or move the tween, state is set before they run
 * and checked again afterwards.
 */
#include "engine/tween/Playback.h"

#include <limits>

#include "engine/core/Log.h"

namespace engine::tween {

void Playback::Advance(float seconds) {
  seconds *= timeScale;
  if (backwards) {
    const double position = GetPosition() - seconds;
    Seek(position > kTolerance ? position : kRewound, Notify::Yes);
    paused = paused || !HasBegun();
    return;
  }
  if (!HasBegun()) {
    _waited += seconds;
    if (_waited + kTolerance < delay) return;
    // What is left of the frame after the delay goes to the tween: a delay of 0.5 reached at 0.6
    // starts it 0.1 in.
    seconds = std::max(_waited - delay, 0.f);
    _waited = delay;
  }
  Seek(GetPosition() + seconds, Notify::Yes);
}

void Playback::Seek(double position, Notify notify) {
  if (_killed || (position < 0.0 && !HasBegun())) return;
  if (HasLapsed()) return Kill();
  const auto keepAlive = shared_from_this();

  if (!HasBegun()) {
    // Set before onStart runs, so a callback that seeks finds the tween begun and does not start
    // it twice.
    _position = 0.0;
    if (notify == Notify::Yes) Run(onStart);
    if (_killed) return;
    Prepare();
  }
  const double total = GetTotalDuration();
  const bool reachesEnd = position >= 0.0 && position + kTolerance >= total;
  if (reachesEnd && _complete) return;
  _position = reachesEnd ? total : position;
  _complete = reachesEnd;

  int loop = 0;
  if (duration > 0.f && position > 0.0) {
    // At the very end the last loop stays current: 3 loops of 1 second give loop 2 at position 3,
    // shown at its full duration, while position 2.2 gives loop 2 at 0.2.
    loop = reachesEnd ? loops - 1 : static_cast<int>((position + kTolerance) / duration);
  }
  // A callback may kill or move this tween; what it did then stands.
  const auto isInterrupted = [this, sought = _position] { return _killed || _position != sought; };
  while (_loop < loop && !isInterrupted()) FinishLoop(notify);
  if (isInterrupted()) return;
  // Going back lands here directly, so loops passed in reverse run no onStepComplete.
  _loop = loop;

  const double time = std::max(position - static_cast<double>(loop) * duration, 0.0);
  ShowLoop(position < 0.0 ? kRewound : reachesEnd ? duration : time, notify);
  if (notify == Notify::Yes && !isInterrupted()) Run(onUpdate);
  if (!reachesEnd || isInterrupted()) return;
  if (notify == Notify::Yes) {
    Run(onStepComplete);
    Run(onComplete);
  }
  // `_complete` is read again because onComplete may have rewound the tween. A nested one stays
  // alive, as its sequence may loop or play back.
  if (autoKill && !nested && _complete) Kill();
  ReleaseWaiters();
}

void Playback::FinishLoop(Notify notify) {
  ShowLoop(duration, notify);
  ++_loop;
  if (notify == Notify::Yes) Run(onStepComplete);
  // Rewinds what the loop showed so that the next one starts afresh; a yoyo carries on from where
  // it is.
  if (loopType != LoopType::Yoyo && !_killed) ShowLoop(kRewound, Notify::No);
}

void Playback::ShowLoop(double time, Notify notify) {
  if (HasLapsed()) return;
  // In a yoyo's odd loops time runs back: 0.5 into a loop of 2 seconds shows 1.5.
  const bool returning = loopType == LoopType::Yoyo && _loop % 2 == 1;
  Show(returning ? duration - time : time, loopType == LoopType::Incremental ? _loop : 0, notify);
}

void Playback::Complete(Notify notify) {
  if (loops < 0 || _killed) return;
  if (HasLapsed()) return Kill();
  // Until this is done `duration` may hold a speed, and the total below would be wrong.
  ResolveSpeed();
  Seek(GetTotalDuration(), notify);
}

void Playback::Rewind() {
  Seek(kRewound, Notify::No);
  _waited = 0.f;
}

void Playback::Kill() {
  if (_killed) return;
  const auto keepAlive = shared_from_this();
  // Set first, so that a Kill from within the callbacks returns at once.
  _killed = true;
  OnKilled();
  Run(onKill);
  // The callbacks often hold a handle to this very tween.
  for (Callbacks* list : {&onStart, &onUpdate, &onStepComplete, &onComplete, &onPause, &onKill}) {
    // Such a handle shares ownership of this object, which would keep itself alive if the lists
    // stayed filled.
    list->clear();
  }
  ReleaseWaiters();
}

void Playback::ReleaseWaiters() {
  // The list is emptied before the calls, so no waiter is told twice.
  for (const auto& waiter : std::exchange(waiters, {})) waiter();
}

void Playback::Prepare() {
  if (_prepared) return;
  // Set first because ResolveSpeed calls back into Prepare; its own flag is cleared early for the
  // same reason.
  _prepared = true;
  OnPrepare();
  ResolveSpeed();
}

void Playback::ShowStart() {
  if (HasLapsed()) return;
  Prepare();
  Show(0.0, 0, Notify::No);
}

void Playback::ResolveSpeed() {
  if (!speedBased || HasLapsed()) return;
  speedBased = false;
  Prepare();
  // `duration` held units per second: a distance of 10 at speed 5 takes 2 seconds. A speed of 0
  // ends at once.
  duration = duration > 0.f ? MeasureDistance() / duration : 0.f;
}

bool Playback::HasLapsed() const {
  // Only a reference that was assigned and has since died counts; one never assigned does not
  // lapse the tween.
  return (target.IsAssigned() && !target) || (owner.IsAssigned() && !owner);
}

double Playback::GetTotalDuration() const {
  return loops < 0 ? std::numeric_limits<double>::infinity()
                   : static_cast<double>(duration) * loops;
}

float Playback::ProgressAt(double time) const {
  if (time < 0.0) return 0.f;
  // A tween without length is at its end as soon as it begins.
  const float fraction = duration > 0.f ? Clamp01(static_cast<float>(time / duration)) : 1.f;
  if (easeCurve.IsEmpty()) return Evaluate(ease, fraction, overshoot);
  return easeCurve.Evaluate(fraction * easeCurve.GetDuration());
}

void Playback::Run(const Callbacks& callbacks) {
  // By index and by copy: a callback may add callbacks, or drop them all by killing the tween.
  for (size_t i = 0; i < callbacks.size() && !HasLapsed(); ++i) {
    const std::function<void()> callback = callbacks[i];
    Guarded("tween callback", callback);
  }
}

}  // namespace engine::tween
