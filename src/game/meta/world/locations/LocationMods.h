#pragma once

#include <vector>

#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

/// Takes its object out of the room; scene content calls it on a story event.
class LocationModDestroy : public Component {
  ENGINE_TYPE(LocationModDestroy, Component)

 public:
  void Execute();
};

/// Puts a new object into the room; scene content calls it on a story event.
class LocationModSpawn : public Component {
  ENGINE_TYPE(LocationModSpawn, Component)

 public:
  std::string newName;
  AssetReferenceGameObjectQuillmoor prefabReference;

  void Execute();

 private:
  Task<> Spawn();
};

/// A value for an animator parameter on a story event, written "i:3", "b:true", "f:0.5" or "t:".
struct AnimatorParameter {
  ENGINE_STRUCT(AnimatorParameter)

  std::string eventName;
  std::string parameterName;
  std::string parameterValue;
};

/// Sets an animator parameter of its object on a story event.
class LocationModSetAnimatorParameter : public Component {
  ENGINE_TYPE(LocationModSetAnimatorParameter, Component)

 public:
  std::vector<AnimatorParameter> parameters;

  void Execute(std::string eventName);

 protected:
  void Awake() override;

 private:
  Ref<Animator> _animator;
};

}  // namespace quillmoor
