/*
 * Declares animations that act on scene objects and materials instead of interface elements. They
 * inherit playback and the curve from SelfContainedAnimation and add their targets and an
 * UpdateStatus that applies the current value. Those that depend on other objects, the composite
 * and the material one, also override Setup, which Play calls before the first update of a tween.
 */
#pragma once

#include "game/ui/windows/animations/SelfContainedAnimation.h"

namespace quillmoor {

class RenderersProvider;

/// Switches objects on once the curve reaches 1.
class ActivatorAnimation : public SelfContainedAnimation {
  ENGINE_TYPE(ActivatorAnimation, SelfContainedAnimation)

 public:
  // Default and UseAnimationCurve act alike; the other two disregard the value.
  enum class OnPlayAction { Default, UseAnimationCurve, Activate, Deactivate };

  OnPlayAction onPlayAction = OnPlayAction::Default;
  // While set, the targets are left as they are, though the animation itself still plays and
  // raises its events.
  bool ignoreTargetObjects = false;

  // Replaces the whole list, so earlier targets are no longer switched.
  void SetTargetObject(Ref<SceneObject> object) { _targetObjects = {object}; }

 protected:
  void UpdateStatus(float value) override;

 private:
  std::vector<Ref<SceneObject>> _targetObjects;
};

/// Its value is the time of its members.
class CompositeSelfContainedAnimation : public SelfContainedAnimation {
  ENGINE_TYPE(CompositeSelfContainedAnimation, SelfContainedAnimation)

 public:
  void Setup() override;

 protected:
  void UpdateStatus(float value) override;

 private:
  // Their own tweens are not used, so looping and easing come from the composite.
  std::vector<Ref<SelfContainedAnimation>> _selfContainedAnimations;
};

/// Moves between two points in the world.
class SceneObjectPositionAnimation : public SelfContainedAnimation {
  ENGINE_TYPE(SceneObjectPositionAnimation, SelfContainedAnimation)

 public:
  Vec3 StartPosition{}, EndPosition{};

 protected:
  void UpdateStatus(float value) override;
};

/// Blends floats of every material of some renderers.
class MaterialModifierSelfContainedAnimation : public SelfContainedAnimation {
  ENGINE_TYPE(MaterialModifierSelfContainedAnimation, SelfContainedAnimation)

 public:
  struct MaterialFloatPropertyConfiguration {
    ENGINE_STRUCT(MaterialFloatPropertyConfiguration)
    std::string propertyName;
    float startingValue = 0, endingValue = 0;
  };

  void Setup() override;

 protected:
  void UpdateStatus(float value) override;

 private:
  Ref<RenderersProvider> _renderersProvider;
  std::vector<MaterialFloatPropertyConfiguration> _materialConfigurations;
  // Filled by Setup; until then an update has nothing to write to.
  std::vector<Shared<Material>> _activeMaterials;
};

/// Turns from one rotation by its distance to another.
class RotatorSelfContainedAnimation : public SelfContainedAnimation {
  ENGINE_TYPE(RotatorSelfContainedAnimation, SelfContainedAnimation)

 public:
  // The sign given to the distance between the two rotations: minus for ClockWise, plus for
  // CounterClockWise.
  enum class RotationDirection { ClockWise, CounterClockWise };

 protected:
  void UpdateStatus(float value) override;

 private:
  Vec3 _startingRotation{}, _finalRotation{};
  RotationDirection _rotationDirection = RotationDirection::ClockWise;
};

/// Blends through a list of local placements.
class TransformControllerAnimation : public SelfContainedAnimation {
  ENGINE_TYPE(TransformControllerAnimation, SelfContainedAnimation)

 public:
  // Angles are blended as plain numbers: halfway between 350 and 10 lies 180, not 0, so write 370
  // for the short way round.
  struct TransformState {
    ENGINE_STRUCT(TransformState)
    Vec3 localPosition{}, localRotationEuler{}, localScale = kOne;
  };

 protected:
  void UpdateStatus(float value) override;

 private:
  // The order is the path: a rising value moves from the front of the list to the back.
  std::vector<TransformState> _animationTransformStates;
};

}  // namespace quillmoor
