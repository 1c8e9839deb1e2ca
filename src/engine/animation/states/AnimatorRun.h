#pragma once

#include "engine/animation/Pose.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/animation/states/LayerPlayer.h"

namespace engine {

/// Everything that changes while one animator plays one controller.
class AnimatorRun : public std::enable_shared_from_this<AnimatorRun> {
 public:
  /// A null controller gives a run without layers.
  AnimatorRun(Ref<Animator> animator, Shared<AnimatorController> controller);

  /// Back to the default states and parameters.
  void Reset();
  void SetParameter(AnimatorId id, AnimatorParameters::Kind kind, float value);
  void Advance(float seconds);
  /// Whether no layer has anything to play, report or show until a parameter or a state is set.
  bool Rests() const;
  /// Writes the pose if it has changed.
  void ShowPose();
  /// Tells the behaviours that they are done with; nothing is reported after this.
  void End();

  const AnimatorParameters& Parameters() const { return _parameters; }
  std::vector<Ref<StateMachineBehaviour>> Behaviours() const;

  std::vector<LayerPlayer> layers;

 private:
  void Tell(const LayerPlayer::Happening& happening, int layer) const;

  Ref<Animator> _animator;
  Shared<AnimatorController> _controller;
  AnimatorParameters _parameters;
  Pose _pose;
  std::vector<std::pair<const AnimatorState*, Shared<StateMachineBehaviour>>> _behaviours;
  bool _parametersChanged = true;
  bool _posing = false;
  bool _ended = false;
};

}  // namespace engine
