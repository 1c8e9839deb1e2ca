#pragma once

#include "game/meta/world/groups/MetaGameObjectGroupManager.h"

namespace quillmoor {

/// Puts its object, or one of its components, into the named groups for as long as it lives.
class MetaGameObjectGroupIdentifier : public Component {
  ENGINE_TYPE(MetaGameObjectGroupIdentifier, Component)

 public:
  const MetaGameObjectGroupsMask& mask() const { return _mask; }
  /// What was registered: the target component when set, else this object.
  Ref<Object> targetValue() const { return _targetValue; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void OnCreated();
  virtual void OnDestroyed();

  MetaGameObjectGroupsMask _mask;
  Ref<Component> _targetComponent;  ///< Leave blank to link this game object.
  Ref<Object> _targetValue;
  Shared<MetaGameObjectGroupManager> _metaGameObjectGroupManager;
};

/// A debug switch for interface elements. It removes itself when created, so it never acts in
/// the game.
class UISwitchDebugUtility : public MetaGameObjectGroupIdentifier {
  ENGINE_TYPE(UISwitchDebugUtility, MetaGameObjectGroupIdentifier)

 public:
  void SwitchActiveStatus() { ChangeUIActiveState(!_isActiveStatus); }
  void ChangeUIActiveState(bool isActive);

 protected:
  void OnCreated() override;
  void OnDestroyed() override {}

 private:
  Ref<CanvasGroup> _canvasGroupToSwitch;
  std::vector<Ref<SceneObject>> _gameObjectsToSwitch;
  std::vector<Ref<Image>> _imagesToSwitch;
  std::vector<Ref<Component>> _behaviorsToSwitch;
  bool _isActiveStatus = true;
  std::map<ObjectRef, bool> _gameObjectsStatus;
  std::map<ObjectRef, Color> _imageColorsSetup;
  std::map<ObjectRef, bool> _behaviorStatus;
};

}  // namespace quillmoor
