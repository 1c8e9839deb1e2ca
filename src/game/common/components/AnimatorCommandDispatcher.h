#pragma once

#include "game/Game.h"

namespace quillmoor {

class InstantiatePrefabFromAddressable;
class ModelLoader;

/// Forwards commands to the animators of a model that may still be loading.
class AnimatorCommandDispatcher : public Component {
  ENGINE_TYPE(AnimatorCommandDispatcher, Component)

 public:
  void ForwardTrigger(const std::string& trigger);
  void ForewardTriggerReset(const std::string& trigger);
  void ForwardBoolToggleOn(const std::string& boolToggle);
  void ForwardBoolToggleOff(const std::string& boolToggle);

 protected:
  void Awake() override;

 private:
  void SetUpFromModelLoader();
  void HandleModelLoaded();
  void HandlePrefabInstantiated(Ref<SceneObject> instance);
  void SetUpFromInstance(Ref<SceneObject> instance);
  /// None for an empty parameter name.
  std::vector<Ref<Animator>> Targets(const std::string& parameter) const;

  bool _useFirstAnimatorOnly = false;
  Ref<ModelLoader> _modelLoader;
  Ref<InstantiatePrefabFromAddressable> _prefabInstantiator;
  std::vector<Ref<Animator>> _animators;
};

}  // namespace quillmoor
