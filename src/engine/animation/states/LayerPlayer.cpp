/*
 * Plays one layer of a controller, with one playhead for the current state and a second for the
 * state fading out. Advance takes transitions, spends the frame's seconds on the playheads and
 * finishes fades; Sample then adds the states to the pose by their share. Events, state changes
 * and used triggers are only collected here, and the owner must empty those lists after each step.
 * Playheads count clip seconds, which are frame seconds times the state's speed.
 */
#include "engine/animation/states/LayerPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Pose.h"

namespace engine {
namespace {

/// Stops a ring of empty states from spinning within one frame.
constexpr int kMostTransitionsPerFrame = 8;
/// Sums of frame times fall just short of round lengths; that must not cost a frame.
constexpr double kTolerance = 1e-5;

float SpeedOf(const AnimatorState& state, const AnimatorParameters& parameters) {
  const bool scaled = state.speedParameter && parameters.Contains(*state.speedParameter);
  // An unset parameter leaves the speed as it is. Negative products become 0, so time does not run
  // backwards: speed 2 with a parameter of 0.5 gives 1, with -1 it gives 0.
  return std::max(state.speed * (scaled ? parameters.Get(*state.speedParameter) : 1.f), 0.f);
}

/// The clip seconds until the current pass ends; 0 once a clip that does not loop is over.
double TimeToEnd(const AnimationClip& clip, double time) {
  // A loop without length counts as over, which also keeps fmod from dividing by zero. For a
  // 2-second loop, time 5 leaves 1 second, and time 4 leaves a full pass of 2.
  if (!clip.loop || clip.length <= 0.f) return std::max(clip.length - time, 0.0);
  return clip.length - std::fmod(time, clip.length);
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, const AnimatorParameters& parameters)
    : _layer(&layer), _weight(layer.weight), _current{layer.defaultState} {
  for (const AnimatorTransition& transition : layer.anyStateTransitions) {
    // A condition that already holds at the start is noted as held, so it does not count as coming
    // true in the first frame.
    _anyStateHeld.push_back(transition.condition.Holds(parameters));
  }
}

void LayerPlayer::Enter(int state, float normalizedTime, float fadeSeconds) {
  // Only one state can fade out at a time. A new transition during a fade ends the older state at
  // once, and the current one takes its place.
  if (_leaving) Report(Moment::Exit, *_leaving);
  _leaving.reset();
  // A default state that is replaced before its first frame has never been entered.
  if (_started && fadeSeconds > 0.f) {
    _leaving = _current;
  } else if (_started) {
    Report(Moment::Exit, _current);
  }
  _rests = false;
  _fadeSeconds = fadeSeconds;
  _fadeElapsed = 0.f;
  _current = {state, static_cast<double>(normalizedTime) * _layer->states[state].clip->length};
  _started = true;
  _moved = true;
  Report(Moment::Enter, _current);
}

void LayerPlayer::Advance(float seconds, const AnimatorParameters& parameters,
                          bool parametersChanged) {
  // The default state is entered on the first step, not in the constructor, so a state set before
  // that can replace it.
  if (!_started) Enter(_current.state, 0.f, 0.f);
  if (parametersChanged) TakeAnyStateTransition(parameters);
  if (!parametersChanged && !_leaving && HasFinished()) {
    // At rest: only a parameter can lead on from here.
    _restingSpeed = GetState().speed;
    // Behaviours expect an update every frame, so a state that has some keeps its layer from
    // resting even when its clip is over.
    _rests = GetState().behaviours.empty();
    Rest(seconds);
    return Report(Moment::Update, _current);
  }

  double left = seconds;
  // Conditions without "end" can only change their answer when a parameter does, so they are
  // tested then or in a state just entered. Every later round of the loop starts in a new state,
  // which is why it sets this to true.
  bool mayLeave = parametersChanged || _current.fresh;
  for (int step = 0; step < kMostTransitionsPerFrame; ++step, mayLeave = true) {
    const AnimatorState& state = GetState();
    if (mayLeave && TakeOwnTransition(parameters, false)) continue;

    const double speed = SpeedOf(state, parameters);
    const double toEnd = TimeToEnd(*state.clip, _current.time);
    if (toEnd > left * speed + kTolerance) {
      Move(_current, left * speed);
      break;
    }
    // What is left of the frame after the end belongs to the next state.
    Move(_current, toEnd);
    // With a 1-second clip at 0.9, speed 2 and 0.1 seconds left, the end takes 0.05 seconds and
    // the next state gets the other 0.05. At speed 0 the state is already at its end, so the whole
    // rest is passed on without a division.
    const double after = speed > 0.0 ? std::max(left - toEnd / speed, 0.0) : left;
    if (!TakeOwnTransition(parameters, true)) {
      Move(_current, after * speed);
      break;
    }
    left = after;
  }
  // After a change at a clip's end, the fade gets only the seconds that followed it.
  if (_leaving) AdvanceFade(static_cast<float>(left), parameters);
  Report(Moment::Update, _current);
}

void LayerPlayer::TakeAnyStateTransition(const AnimatorParameters& parameters) {
  const AnimatorTransition* chosen = nullptr;
  for (size_t i = 0; i < _anyStateHeld.size(); ++i) {
    const AnimatorTransition& transition = _layer->anyStateTransitions[i];
    const bool holds = transition.condition.Holds(parameters);
    const bool triggered = transition.condition.UsesRaisedTrigger(parameters);
    const bool cameTrue = !_anyStateHeld[i] && transition.target != _current.state;
    // A raised trigger counts even if the target is already playing, which restarts it. Other
    // conditions must have just turned true and lead to a different state.
    if (!chosen && holds && (triggered || cameTrue)) chosen = &transition;
    // Updated for every transition, even after one is chosen; a skipped entry would look newly
    // true in a later frame.
    _anyStateHeld[i] = holds;
  }
  if (chosen) return Take(*chosen, parameters);

  for (int state = 0; state < std::ssize(_layer->states); ++state) {
    const AnimatorId id = _layer->states[state].id;
    if (parameters.IsRaisedTrigger(id) && !_layer->Mentions(id)) {
      // A trigger that no condition in the layer mentions enters the state of the same name. It is
      // put into the condition so that Take marks it as used.
      return Take({state, {.terms = {{id}}}}, parameters);
    }
  }
}

bool LayerPlayer::TakeOwnTransition(const AnimatorParameters& parameters, bool atEnd) {
  for (const AnimatorTransition& transition : GetState().transitions) {
    if ((transition.condition.needsEnd && !atEnd) || !IsOpen(transition, parameters)) continue;
    Take(transition, parameters);
    return true;
  }
  return false;
}

bool LayerPlayer::IsOpen(const AnimatorTransition& transition,
                         const AnimatorParameters& parameters) const {
  // A used trigger stays raised until the owner lowers it after the step. Without this test, one
  // trigger could carry the layer through several states in a frame.
  const auto isSpent = [this](const auto& term) { return IsUsed(term.parameter); };
  return transition.condition.Holds(parameters) &&
         std::ranges::none_of(transition.condition.terms, isSpent);
}

void LayerPlayer::Take(const AnimatorTransition& transition, const AnimatorParameters& parameters) {
  for (const auto& term : transition.condition.terms) {
    if (parameters.IsRaisedTrigger(term.parameter)) usedTriggers.push_back(term.parameter);
  }
  // A state that is left in the frame it was entered still makes its opening calls.
  if (_current.fresh) Move(_current, 0.0);
  Enter(transition.target, 0.f, _layer->states[transition.target].fade);
}

bool LayerPlayer::IsUsed(AnimatorId trigger) const {
  return std::ranges::find(usedTriggers, trigger) != usedTriggers.end();
}

void LayerPlayer::Move(Playhead& playhead, double clipSeconds) {
  const AnimationClip& clip = *_layer->states[playhead.state].clip;
  const double from = playhead.time;
  playhead.time += clipSeconds;
  const bool fresh = std::exchange(playhead.fresh, false);
  // Time keeps growing after a clip is over, but nothing more is shown or fired. The test uses the
  // starting time, so the step that crosses the end still counts, and a fresh playhead passes even
  // without moving, for events at its first instant.
  if (!fresh && (clipSeconds <= 0.0 || (!clip.loop && from >= clip.length))) return;

  _moved = _moved || !clip.tracks.empty();
  if (clip.events.empty()) return;
  clip.VisitEvents(from, playhead.time, fresh,
                   [this](const AnimationEvent& event) { happenings.push_back({&event}); });
}

void LayerPlayer::AdvanceFade(float seconds, const AnimatorParameters& parameters) {
  Move(*_leaving, seconds * SpeedOf(_layer->states[_leaving->state], parameters));
  _fadeElapsed += seconds;
  // The shares change during a fade even if both clips stand still.
  _moved = true;
  if (_fadeElapsed + kTolerance < _fadeSeconds) return;
  Report(Moment::Exit, *_leaving);
  _leaving.reset();
}

void LayerPlayer::SetWeight(float weight) {
  _rests = false;
  _weight = weight;
  _moved = true;
}

bool LayerPlayer::HasFinished() const {
  const AnimationClip& clip = *GetState().clip;
  // A clip of length 0 would count as finished before its first step, so a fresh playhead is
  // excluded.
  return !clip.loop && !_current.fresh && _current.time >= clip.length;
}

void LayerPlayer::Sample(Pose& pose) {
  const auto add = [&](const Playhead& playhead, float share) {
    const auto& clip = _layer->states[playhead.state].clip;
    pose.Add(clip, clip->TimeAfter(playhead.time), share * _weight);
  };
  // A fade is only kept with a duration above 0, so the division is defined. At 0.1 of 0.4 seconds
  // the shares are 0.25 and 0.75; with a layer weight of 0.5, the layers below keep the other
  // half.
  const float arrived = _leaving ? _fadeElapsed / _fadeSeconds : 1.f;
  if (_leaving) add(*_leaving, 1.f - arrived);
  add(_current, arrived);
  pose.EndLayer();
  _moved = false;
}

void LayerPlayer::Report(Moment moment, const Playhead& playhead) {
  const AnimatorState& state = _layer->states[playhead.state];
  // The info is a snapshot, because the playhead may have moved on by the time the behaviours are
  // told.
  if (!state.behaviours.empty()) happenings.push_back({nullptr, moment, &state, InfoOf(playhead)});
}

AnimatorStateInfo LayerPlayer::InfoOf(const Playhead& playhead) const {
  const AnimatorState& state = _layer->states[playhead.state];
  const float length = state.clip->length;
  // A state without length reads as played through from the start: after 0.5 clip seconds it
  // reports 1.5 passes.
  const double passes = length > 0.f ? playhead.time / length : 1.0 + playhead.time;
  return {.name = state.name,
          .shortNameHash = state.id.hash,
          .fullPathHash = state.fullPathId.hash,
          .length = state.Length(),
          .normalizedTime = static_cast<float>(passes),
          .speed = state.speed,
          .loop = state.clip->loop};
}

}  // namespace engine
