#pragma once

#include "engine/animation/Curve.h"
#include "game/match3/actors/veltrin/AbstractBaseBehaviourActor.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/actors/veltrin/actors/MoveCharactersAroundBaseBehaviorActor.h"

namespace quillmoor {

/// Throws a copy of a tile graphic at each target piece of the act; where it lands, the final
/// logic makes the change.
class ThrowFakeTileAtBaseBehaviourActor : public AbstractBaseBehaviourActor {
  ENGINE_TYPE(ThrowFakeTileAtBaseBehaviourActor, AbstractBaseBehaviourActor)

 public:
  std::string fakeTileRendererName;
  Ref<SceneObject> trailFakeTilePrefab;
  Ref<SceneObject> effectAfterSpawnPrefab;
  float placingSpeed = 10;
  Curve animCurve;
  bool spawnTilesInSteps = false;
  float timeBetweenSteps = 0.3f;
  VeltrinBaseBehaviour::FinalLogic onFakeTileReachesLogic =
      VeltrinBaseBehaviour::FinalLogic::SpawnTile;
  Ref<Transform> originAnimTransform;
  float timeToDestroyFakeTile = 0;
  std::string customLayerFakeTile;
  std::vector<Ref<Match3BoardPiece>> targetPieces;
  int fakeTilesTravelling = 0;
  Ref<SceneObject> fakeTileRendererGo;

  void DoAction() override;
  Ref<SceneObject> SpawnFakeTile();
  Ref<SceneObject> CopyTile(Ref<SceneObject> prefab, Vec3 origin);
  void ThrowTile(Ref<SceneObject> copy, Ref<Match3BoardPiece> piece);

 protected:
  void Awake() override;

 private:
  Routine LogicChain();
};

/// Sends a graphic on a curved path into the screen, past each target piece and out again; near
/// the piece, the final logic fires from where the graphic is.
class ThrowGraphicAndMoveByBaseBehaviour : public AbstractBaseBehaviourActor {
  ENGINE_TYPE(ThrowGraphicAndMoveByBaseBehaviour, AbstractBaseBehaviourActor)

 public:
  Ref<SceneObject> graphicPrefab;
  std::vector<TravelNodes> travelCoords;
  float moveSpeed = 10;
  Curve moveAnimCurve;
  bool spawnTilesInSteps = false;
  float timeBetweenSteps = 0.3f;
  float distanceFromTileToDoLogic = 1.3f;
  VeltrinBaseBehaviour::FinalLogic onFakeTileReachesLogic =
      VeltrinBaseBehaviour::FinalLogic::SpawnTile;
  std::string movementAudioEvent;
  std::vector<Ref<Match3BoardPiece>> targetPieces;
  int graphicsFlyingCounter = 0;
  int coordsCounter = 0;

  void DoAction() override;
  Ref<SceneObject> SpawnGraphicPrefab();
  void LaunchMovement(Ref<SceneObject> graphic, Ref<Match3BoardPiece> piece,
                      const TravelNodes& travelNodes);
  Routine DoLogicWhenTileIsInRange(Ref<SceneObject> graphic, Ref<Match3BoardPiece> piece);

 private:
  Routine LogicChain();
};

/// Throws a graphic at the act's target characters in turn, at most so many an act; an offset
/// set for an act number makes it miss.
class ThrowGraphicAtCharacterBaseBehaviourActor : public AbstractBaseBehaviourActor {
  ENGINE_TYPE(ThrowGraphicAtCharacterBaseBehaviourActor, AbstractBaseBehaviourActor)

 public:
  /// The graphic, the character aimed at, and whether it hit.
  static inline Event<Ref<SceneObject>, Ref<Transform>, bool> OnGraphicEndedMoving;

  int maxThrows = 1;
  Ref<SceneObject> graphicPrefab;
  Vec3 offsetToTarget{};  ///< Away from the target: a miss.
  float placingSpeed = 10;
  Curve animCurve;
  bool spawnGraphicsInSteps = false;
  float timeBetweenSteps = 0.3f;
  VeltrinBaseBehaviour::FinalLogic onGraphicReachesLogic =
      VeltrinBaseBehaviour::FinalLogic::SpawnTile;
  Ref<Transform> originAnimTransform;
  std::string shotAudioEvent;
  std::vector<Ref<Transform>> targetTransforms;
  int graphicsTravelling = 0;
  int currentTargetIndex = 0;
  std::vector<int> turns;
  std::vector<ThrowGraphicAction> actions;
  std::vector<ThrowGraphicParameter> parameters;

  void DoAction() override;
  void UpdateOffset();
  Ref<SceneObject> SpawnGraphic();
  void ThrowGraphic(Ref<SceneObject> graphic, Ref<Transform> target);
  Vec3 GetTargetPosition(Ref<Transform> target, bool missedShot) const;
  Vec3 GetOffsetedPosition(Ref<Transform> target) const;
  Vec3 GetDirectPosition(Ref<Transform> target) const;

 protected:
  void Awake() override;

 private:
  Routine LogicChain();
};

}  // namespace quillmoor
