/*
 * Registers an object in groups when created and removes it when destroyed, through virtual hooks
 * that a subclass can replace. The debug switch replaces both; its ChangeUIActiveState saves the
 * elements' states when switching off and puts them back when switching on.
 */
#include "game/meta/world/groups/MetaGameObjectGroupIdentifier.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameObjectGroupIdentifier) { ENGINE_FIELDS(_mask, _targetComponent); }
ENGINE_DESCRIBE(UISwitchDebugUtility) {
  ENGINE_FIELDS(_canvasGroupToSwitch, _gameObjectsToSwitch, _imagesToSwitch, _behaviorsToSwitch,
                _isActiveStatus);
  ENGINE_METHODS(SwitchActiveStatus);
}

void MetaGameObjectGroupIdentifier::Awake() { OnCreated(); }
void MetaGameObjectGroupIdentifier::OnDestroy() { OnDestroyed(); }

void MetaGameObjectGroupIdentifier::OnCreated() {
  _targetValue = _targetComponent ? Ref<Object>(_targetComponent) : Ref<Object>(sceneObject);
  _metaGameObjectGroupManager = Service::Get<MetaGameObjectGroupManager>();
  if (_metaGameObjectGroupManager) _metaGameObjectGroupManager->RegisterForGroup(this, _mask);
}

void MetaGameObjectGroupIdentifier::OnDestroyed() {
  // Uses the manager kept since OnCreated, so it leaves the one it joined.
  if (_metaGameObjectGroupManager) _metaGameObjectGroupManager->RemoveFromGroup(this, _mask);
}

// Does not call the base, so nothing is registered and the empty OnDestroyed has nothing to undo.
void UISwitchDebugUtility::OnCreated() { Destroy(Ref<Component>(this)); }

void UISwitchDebugUtility::ChangeUIActiveState(bool isActive) {
  _isActiveStatus = isActive;
  // States are saved before anything is changed, as the loops below overwrite them.
  if (!isActive) {
    if (!_gameObjectsToSwitch.empty()) {
      _gameObjectsStatus.clear();
      for (const auto& object : _gameObjectsToSwitch)
        if (object) _gameObjectsStatus[object] = object->ActiveSelf();
    }
    if (!_imagesToSwitch.empty()) {
      _imageColorsSetup.clear();
      for (const auto& image : _imagesToSwitch)
        if (image) _imageColorsSetup[image] = image->color;
    }
    if (!_behaviorsToSwitch.empty()) {
      _behaviorStatus.clear();
      for (const auto& behavior : _behaviorsToSwitch)
        if (behavior) _behaviorStatus[behavior] = behavior->IsEnabled();
    }
  }
  // An object that was inactive before switching off stays inactive when switched on again.
  for (const auto& object : _gameObjectsToSwitch)
    if (object) object->SetActive(isActive && _gameObjectsStatus[object]);
  for (const auto& behavior : _behaviorsToSwitch)
    if (behavior) behavior->SetEnabled(isActive && _behaviorStatus[behavior]);
  for (const auto& image : _imagesToSwitch) {
    if (!image) continue;
    Color color = _imageColorsSetup[image];
    // Only the copy loses its alpha: an image at 0.4 goes to 0, and the saved 0.4 returns later.
    if (!isActive) color.a = 0;
    image->color = color;
  }
  if (_canvasGroupToSwitch) {
    _canvasGroupToSwitch->alpha = isActive ? 1 : 0;
    _canvasGroupToSwitch->blocksRaycasts = isActive;
    _canvasGroupToSwitch->interactable = isActive;
  }
}

}  // namespace quillmoor
