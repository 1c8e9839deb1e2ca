#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/states/AnimatorParameters.h"

namespace engine {

class StateMachineBehaviour;

struct AnimatorTransition {
  int target = 0;  ///< The place of a state in its layer.
  AnimatorCondition condition;
};

struct AnimatorState {
  /// Seconds for one pass.
  float Length() const { return speed > 0.f ? clip->length / speed : clip->length; }

  std::string name;
  AnimatorId id;
  AnimatorId fullPathId;       ///< Of "Layer.State".
  Shared<AnimationClip> clip;  ///< Never null.
  float speed = 1.f;
  std::optional<AnimatorId> speedParameter;  ///< Multiplies `speed` once it has been set.
  float fade = 0.f;                          ///< Seconds of cross-fade when a transition enters.
  std::vector<AnimatorTransition> transitions;
  /// Each animator works on copies of these.
  std::vector<Shared<StateMachineBehaviour>> behaviours;
};

struct AnimatorLayer {
  /// The place of the state with this short or full name, or -1.
  int FindState(AnimatorId id) const;
  /// Whether any condition names the parameter.
  bool Mentions(AnimatorId parameter) const;

  std::string name;
  float weight = 1.f;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  /// Taken from any state at the moment their condition comes true.
  std::vector<AnimatorTransition> anyStateTransitions;
};

/// The states and transitions that animators share; see docs/animation.md for the format.
class AnimatorController : public Asset {
  ENGINE_TYPE(AnimatorController, Asset)

 public:
  void ReadFrom(const Json& json, ReadContext& context) override;

  /// The clips of all states, in order, without repeats.
  std::vector<Shared<AnimationClip>> GetAnimationClips() const;

  std::vector<AnimatorLayer> layers;
  AnimatorParameters parameters;  ///< The values to start with.
  bool keep = false;  ///< Properties stay as a state left them, instead of returning to rest.
};

}  // namespace engine
