/*
 * Sends animator triggers and bools to a set of animators that may only be known once a model or
 * prefab has loaded. Awake looks for a source: a model loader first, otherwise a prefab
 * instantiator, whose instance may itself carry a model loader. Either path ends by appending to
 * the shared animator list, which the forwarding methods read through Targets at each call. A
 * command sent before loading ends reaches only the animators listed by then; it is not queued.
 */
#include "game/common/components/AnimatorCommandDispatcher.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/meta/world/characters/ModelLoader.h"
#include "game/startup/assets/InstantiatePrefabFromAddressable.h"

namespace quillmoor {

ENGINE_DESCRIBE(AnimatorCommandDispatcher) {
  ENGINE_FIELDS(_useFirstAnimatorOnly, _modelLoader, _prefabInstantiator, _animators);
  ENGINE_METHODS(ForwardTrigger, ForewardTriggerReset, ForwardBoolToggleOn, ForwardBoolToggleOff);
}

void AnimatorCommandDispatcher::Awake() {
  if (_modelLoader) return SetUpFromModelLoader();
  if (!_prefabInstantiator) return;
  if (_prefabInstantiator->isLoaded())
    return SetUpFromInstance(_prefabInstantiator->instantiatedPrefab);
  _prefabInstantiator->OnPrefabInstantiated.Add(this, &Self::HandlePrefabInstantiated);
}

void AnimatorCommandDispatcher::SetUpFromModelLoader() {
  // An already loaded model is handled at once; otherwise the handler waits for the event and
  // unsubscribes itself when it runs.
  if (_modelLoader->isLoaded()) return HandleModelLoaded();
  _modelLoader->OnModelLoaded.Add(this, &Self::HandleModelLoaded);
}

void AnimatorCommandDispatcher::HandleModelLoaded() {
  _modelLoader->OnModelLoaded.Remove(this, &Self::HandleModelLoaded);
  if (_modelLoader->animator) _animators.push_back(_modelLoader->animator);
}

void AnimatorCommandDispatcher::HandlePrefabInstantiated(Ref<SceneObject> instance) {
  _prefabInstantiator->OnPrefabInstantiated.Remove(this, &Self::HandlePrefabInstantiated);
  if (instance) SetUpFromInstance(instance);
}

void AnimatorCommandDispatcher::SetUpFromInstance(Ref<SceneObject> instance) {
  // A model loader on the instance takes precedence, so the instance's child animators are
  // gathered only when it has none.
  _modelLoader = instance->GetComponent<ModelLoader>();
  if (_modelLoader) return SetUpFromModelLoader();
  for (const Ref<Animator>& animator : instance->GetComponentsInChildren<Animator>())
    _animators.push_back(animator);
}

std::vector<Ref<Animator>> AnimatorCommandDispatcher::Targets(const std::string& parameter) const {
  if (parameter.empty()) return {};
  std::vector<Ref<Animator>> targets = _animators;
  // On an empty list this adds one null entry, which the erase below drops. Cutting before erasing
  // also means that a null first animator gives no target, not the second one.
  if (_useFirstAnimatorOnly) targets.resize(1);
  std::erase(targets, nullptr);
  return targets;
}

void AnimatorCommandDispatcher::ForwardTrigger(const std::string& trigger) {
  for (const Ref<Animator>& animator : Targets(trigger)) animator->SetTrigger(trigger);
}

void AnimatorCommandDispatcher::ForewardTriggerReset(const std::string& trigger) {
  for (const Ref<Animator>& animator : Targets(trigger)) animator->ResetTrigger(trigger);
}

void AnimatorCommandDispatcher::ForwardBoolToggleOn(const std::string& boolToggle) {
  for (const Ref<Animator>& animator : Targets(boolToggle)) animator->SetBool(boolToggle, true);
}

void AnimatorCommandDispatcher::ForwardBoolToggleOff(const std::string& boolToggle) {
  for (const Ref<Animator>& animator : Targets(boolToggle)) animator->SetBool(boolToggle, false);
}

}  // namespace quillmoor
