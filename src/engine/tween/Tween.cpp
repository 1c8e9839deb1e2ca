/*
 * Implements the handle through which callers set up and steer a tween. Copies of a handle share
 * one Playback, so a setting made through one is seen by all, and each setter returns a handle for
 * chaining. An empty handle is accepted everywhere: setters do nothing and queries give false or
 * zero. Time itself is kept by the Playback; these methods change its fields or call its Seek,
 * Complete, Rewind and Kill.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Playback.h"

namespace engine::tween {
namespace {

using Notify = Playback::Notify;

// The type comes from the member alone, so a value such as `{}` or an int converts to it.
template <class Setting>
Tween With(const Tween& tween, Setting Playback::* setting, std::type_identity_t<Setting> value) {
  if (tween.GetPlayback()) (*tween.GetPlayback()).*setting = std::move(value);
  return tween;
}

Tween WithCallback(const Tween& tween, Playback::Callbacks Playback::* list, Action<> callback) {
  // A killed tween takes no more callbacks, as its lists have been cleared for good.
  if (callback && tween.IsActive()) ((*tween.GetPlayback()).*list).push_back(std::move(callback));
  return tween;
}

}  // namespace

Tween::Tween() = default;
Tween::Tween(std::shared_ptr<Playback> playback) : _playback(std::move(playback)) {}
Tween::Tween(const Tween&) = default;
Tween& Tween::operator=(const Tween&) = default;
Tween::~Tween() = default;

Tween Tween::SetEase(Ease ease, float overshoot) const {
  // A curve with keys wins over `ease`, so an earlier one has to go for this call to have effect.
  With(*this, &Playback::easeCurve, {});
  With(*this, &Playback::overshoot, overshoot);
  return With(*this, &Playback::ease, ease);
}

Tween Tween::SetEase(const Curve& curve) const { return With(*this, &Playback::easeCurve, curve); }
Tween Tween::Delay(float seconds) const { return With(*this, &Playback::delay, seconds); }

Tween Tween::Loops(int count, LoopType type) const {
  With(*this, &Playback::loopType, type);
  // Zero counts as one loop; a negative count loops without end.
  return With(*this, &Playback::loops, count == 0 ? 1 : count);
}

Tween Tween::SpeedBased(bool value) const { return With(*this, &Playback::speedBased, value); }
Tween Tween::Unscaled(bool unscaled) const { return With(*this, &Playback::unscaled, unscaled); }
Tween Tween::TimeScale(float scale) const { return With(*this, &Playback::timeScale, scale); }
Tween Tween::Relative() const { return With(*this, &Playback::relative, true); }
Tween Tween::AutoKill(bool autoKill) const { return With(*this, &Playback::autoKill, autoKill); }
Tween Tween::OwnedBy(ObjectRef owner) const { return With(*this, &Playback::owner, owner); }

Tween Tween::From() const {
  if (!IsActive()) return *this;
  // Set before ShowStart, which prepares the tween, and that happens only once. The first moment
  // shows at once, yet onStart still waits for the real start.
  _playback->from = true;
  _playback->ShowStart();
  return *this;
}

// Each sets one callback of the playback.
#define ENGINE_TWEEN_CALLBACK(Name, member)                             \
  Tween Tween::Name(Action<> callback) const {                          \
    return WithCallback(*this, &Playback::member, std::move(callback)); \
  }

ENGINE_TWEEN_CALLBACK(OnStart, onStart)
ENGINE_TWEEN_CALLBACK(OnUpdate, onUpdate)
ENGINE_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
ENGINE_TWEEN_CALLBACK(OnComplete, onComplete)
ENGINE_TWEEN_CALLBACK(OnPause, onPause)
ENGINE_TWEEN_CALLBACK(OnKill, onKill)
#undef ENGINE_TWEEN_CALLBACK

// Callbacks often reassign the handle they were called through, so these work on a copy of it.

Tween Tween::Pause() const {
  const Tween self = *this;
  if (!IsPlaying()) return self;
  // Paused before the callbacks run, so one of them may call Play and have it stand.
  self._playback->paused = true;
  self._playback->Run(self._playback->onPause);
  return self;
}

Tween Tween::Play() const {
  With(*this, &Playback::backwards, false);
  return With(*this, &Playback::paused, false);
}

// Play comes first because it sets the direction to forwards.
void Tween::PlayBackwards() const { With(Play(), &Playback::backwards, true); }

void Tween::Restart() const {
  const Tween self = *this;
  // Rewinding leaves the tween paused and its delay unspent, so Play waits the delay again.
  self.Rewind();
  self.Play();
}

void Tween::Rewind() const {
  if (!IsActive()) return;
  const auto playback = _playback;
  playback->paused = true;
  playback->Rewind();
}

void Tween::Goto(float seconds, bool andPlay) const {
  if (!IsActive()) return;
  const auto playback = _playback;
  playback->paused = !andPlay;
  // Counts over all loops and leaves out the delay. No start, update or completion callbacks run,
  // but reaching the end can still kill the tween and run onKill. Negative input is raised to 0,
  // as below that means rewound.
  playback->Seek(std::max(seconds, 0.f), Notify::No);
}

void Tween::Complete() const {
  if (const auto playback = _playback) playback->Complete(Notify::Yes);
}

void Tween::Kill(bool complete) const {
  const auto playback = _playback;
  if (!playback) return;
  if (complete) playback->Complete(Notify::Yes);
  // Completing has no effect on an endless tween, and may already have killed others, for which
  // this second call does nothing.
  playback->Kill();
}

bool Tween::IsActive() const {
  return _playback && !_playback->IsKilled() && !_playback->HasLapsed();
}

bool Tween::IsPlaying() const { return IsActive() && _playback->IsPlaying(); }
bool Tween::IsComplete() const { return _playback && _playback->IsComplete(); }

float Tween::Duration() const {
  if (!_playback) return 0.f;
  // Without this a speed would be reported as a length. Endless tweens give infinity.
  _playback->ResolveSpeed();
  return static_cast<float>(_playback->GetTotalDuration());
}

float Tween::Elapsed() const {
  return _playback ? static_cast<float>(_playback->GetPosition()) : 0.f;
}

Task<> Tween::AsTask() const {
  if (!IsActive() || IsComplete()) return CompletedTask();
  const TaskSource<> source;
  // Waiters are released by Kill as well, so the task also ends when the tween is killed before
  // completing.
  _playback->waiters.push_back([source] { source.SetResult(); });
  return source.AsTask();
}

}  // namespace engine::tween
