#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The settings of one behaviour of a cell. A subclass joins by giving its behaviour's name as its
/// attribute "BehaviorName".
class PieceBehaviorData : public Object {
  ENGINE_TYPE(PieceBehaviorData, Object)

 public:
  static constexpr const char* kNameAttribute = "BehaviorName";

  /// A record with its defaults; nothing for an unknown name.
  static Shared<PieceBehaviorData> Create(std::string_view behaviorName);

  /// Gives the piece the behaviour, unless it has it already, and these settings.
  virtual void Apply(Ref<SceneObject> piece) const = 0;
};

/// An obstacle that stands on its cell, and what destroys it.
class StationaryBehaviorData : public PieceBehaviorData {
  ENGINE_TYPE(StationaryBehaviorData, PieceBehaviorData)

 public:
  bool isDestructible = false;
  bool byNeighborMatch = false;
  bool byNeighborDestroy = false;
  bool byForcedHitCover = false;
  bool byHitCover = false;
  bool byDestroyEffects = false;

  void Apply(Ref<SceneObject> piece) const override;

 protected:
  virtual bool IsDestructible() const { return isDestructible; }
  /// Gets or adds the behaviour component.
  virtual Ref<Component> ApplyExtender(Ref<SceneObject> piece) const;
};

/// An obstacle that goes once the goal of its layer is met.
class ClearableObstacleBehaviorData : public StationaryBehaviorData {
  ENGINE_TYPE(ClearableObstacleBehaviorData, StationaryBehaviorData)

 public:
  std::string layerToClear;

 protected:
  bool IsDestructible() const override { return true; }
  Ref<Component> ApplyExtender(Ref<SceneObject> piece) const override;
};

/// A destructible obstacle whose light settings are carried for editing tools only.
class LightBehaviorData : public StationaryBehaviorData {
  ENGINE_TYPE(LightBehaviorData, StationaryBehaviorData)

 public:
  std::string lightPatternName;
  bool isEmitting = false;

 protected:
  bool IsDestructible() const override { return true; }
};

class PortalBehaviorData : public PieceBehaviorData {
  ENGINE_TYPE(PortalBehaviorData, PieceBehaviorData)

 public:
  bool isExitFromBoard = false;
  int connectedCol = 0;
  int connectedRow = 0;
  float speedDampening = 0.5f;

  void Apply(Ref<SceneObject> piece) const override;
};

class FogBehaviorData : public PieceBehaviorData {
  ENGINE_TYPE(FogBehaviorData, PieceBehaviorData)

 public:
  void Apply(Ref<SceneObject> piece) const override;
};

class DarknessBehaviorData : public PieceBehaviorData {
  ENGINE_TYPE(DarknessBehaviorData, PieceBehaviorData)

 public:
  void Apply(Ref<SceneObject> piece) const override;
};

}  // namespace quillmoor
