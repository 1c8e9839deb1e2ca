#pragma once

#include "engine/animation/Curve.h"
#include "game/match3/actors/veltrin/AbstractBaseBehaviourActor.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"

namespace quillmoor {

/// Once its behaviour has been switched off, takes every tile of the given kinds off the board at
/// its next act: each flies to a point of the scene and goes.
class RecolectTilesOfTypeBaseBehaviourActor : public AbstractBaseBehaviourActor {
  ENGINE_TYPE(RecolectTilesOfTypeBaseBehaviourActor, AbstractBaseBehaviourActor)

 public:
  Event<> OnRecollect;

  std::vector<SpecificSenderData> toRecolectTilesData;
  bool isSteppedRecollection = false;
  float timeBetweenSteps = 0.15f;
  bool hasNormalDestruction = false;
  float collectAnimSpeed = 10;
  Curve collectAnimCurve;
  Ref<Transform> targetAnimTransform;
  Ref<SceneObject> fakeTilePrefab;
  Ref<SceneObject> trailToFakeTail;
  Vec3 trailOffset{};
  bool hasToCollect = false;
  int travellingFakeTiles = 0;

  void DoAction() override;
  Routine RecollectTiles();
  void RecollectSpecificTile(Ref<AbstractTile> tile);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine CollectRoutine();
  void HandleOnActionDisabled(Ref<VeltrinBaseBehaviour> behaviour);
};

/// Shows a copy of an object for a while.
class SpawnGameObjectBaseBehaviourActor : public AbstractBaseBehaviourActor {
  ENGINE_TYPE(SpawnGameObjectBaseBehaviourActor, AbstractBaseBehaviourActor)

 public:
  Ref<SceneObject> objectToSpawn;
  float timeToDestroy = 0;

  void DoAction() override;
};

}  // namespace quillmoor
