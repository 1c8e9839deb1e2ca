#pragma once

#include <optional>
#include <vector>

#include "engine/animation/states/AnimatorController.h"
#include "engine/animation/states/AnimatorStateInfo.h"

namespace engine {

class Pose;

/// Runs the state machine of one layer of one animator.
class LayerPlayer {
 public:
  enum class Moment { Enter, Update, Exit };

  /// Something that happened while advancing. The animator tells the game afterwards, so that no
  /// handler runs while the machine is half-way through a step.
  struct Happening {
    const AnimationEvent* event = nullptr;  ///< Null for a state's moment.
    Moment moment = Moment::Update;
    const AnimatorState* state = nullptr;
    AnimatorStateInfo info = {};
  };

  LayerPlayer(const AnimatorLayer& layer, const AnimatorParameters& parameters);

  void Enter(int state, float normalizedTime, float fadeSeconds);
  /// `parametersChanged` false promises that no condition has come true since the last call.
  void Advance(float seconds, const AnimatorParameters& parameters, bool parametersChanged);
  void SetWeight(float weight);
  /// Adds the layer's clips to a pose.
  void Sample(Pose& pose);

  /// Whether the layer looks different from when it was last sampled.
  bool HasMoved() const { return _moved; }
  /// Whether the layer stands at the end of a state that does not loop, with nothing to report and
  /// nothing to show, so that only a parameter, another state or a weight can change it.
  bool Rests() const { return _rests && !_moved; }
  /// What `Advance` does for a layer that rests: its time goes on, and nothing else.
  void Rest(float seconds) { _current.time += seconds * _restingSpeed; }
  /// Whether a state that does not loop has played through.
  bool HasFinished() const;
  bool IsInTransition() const { return _leaving.has_value(); }
  int GetStateIndex() const { return _current.state; }
  const AnimatorState& GetState() const { return _layer->states[_current.state]; }
  AnimatorStateInfo GetInfo() const { return InfoOf(_current); }

  std::vector<Happening> happenings;
  std::vector<AnimatorId> usedTriggers;  ///< For the animator to lower once all layers have run.

 private:
  struct Playhead {
    int state = 0;
    double time = 0.0;  ///< Seconds of the clip, over all loops.
    bool fresh = true;  ///< Events at exactly `time` are still to come.
  };

  void TakeAnyStateTransition(const AnimatorParameters& parameters);
  bool TakeOwnTransition(const AnimatorParameters& parameters, bool atEnd);
  bool IsOpen(const AnimatorTransition& transition, const AnimatorParameters& parameters) const;
  void Take(const AnimatorTransition& transition, const AnimatorParameters& parameters);
  bool IsUsed(AnimatorId trigger) const;
  void Move(Playhead& playhead, double clipSeconds);
  void AdvanceFade(float seconds, const AnimatorParameters& parameters);
  void Report(Moment moment, const Playhead& playhead);
  AnimatorStateInfo InfoOf(const Playhead& playhead) const;

  const AnimatorLayer* _layer;
  float _weight;
  Playhead _current;
  std::optional<Playhead> _leaving;
  float _fadeSeconds = 0.f;
  float _fadeElapsed = 0.f;
  std::vector<bool> _anyStateHeld;  ///< Which any-state conditions held when last looked at.
  float _restingSpeed = 0.f;        ///< The speed of the state in which the layer rests.
  bool _moved = true;
  bool _started = false;
  bool _rests = false;
};

}  // namespace engine
