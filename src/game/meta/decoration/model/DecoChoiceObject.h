#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The root of a decoration choice's object in the room: it plays the pick's flourish.
class DecoChoiceObject : public Component {
  ENGINE_TYPE(DecoChoiceObject, Component)

 public:
  /// Fires the select trigger and spawns the select effect, where there are ones.
  void OnSelect();
  /// The flourish of a newly granted premium decoration.
  void NewPremiumDecoFX();

 private:
  Ref<Transform> _scaleTransform;  ///< Where effects are spawned.
  Ref<Animator> _animator;
  std::string _selectAnimTrigger;
  Ref<SceneObject> _selectVfx;
  Ref<SceneObject> _newPremiumDecoFX;
};

/// Data that a choice's object hands to the components beside its spot's manager.
class DecoUpdateData : public Component {
  ENGINE_TYPE(DecoUpdateData, Component)
};

/// A character that is part of a choice's object.
class DecoUpdateCharacterData : public DecoUpdateData {
  ENGINE_TYPE(DecoUpdateCharacterData, DecoUpdateData)

 public:
  Ref<Animator> animator;
  Ref<Transform> chatterBubbleAttachPoint;  ///< Its chatter bubble is shown above it.
};

/// A component beside a spot's manager that follows the object shown at the spot.
class IDecoChangeUpdater {
 public:
  virtual ~IDecoChangeUpdater() = default;
  virtual void OnDecoChoiceObjectSelected(Ref<DecoUpdateData> newObjectData) = 0;
};

}  // namespace quillmoor
