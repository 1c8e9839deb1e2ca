#pragma once

#include "engine/animation/Curve.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"

namespace quillmoor {

/// Throws tiles of one kind onto plain tiles of the board: each picture flies from the actor, and
/// where it lands the tile is replaced by a new one of that kind.
class SpawnAndThrowTileBehaviour : public AbstractBaseBehaviour {
  ENGINE_TYPE(SpawnAndThrowTileBehaviour, AbstractBaseBehaviour)

 public:
  Ref<SceneObject> fakeTileRenderer;  ///< Its sprite and transform make each flying picture.
  Ref<AbstractTile> tileToSpawn;      ///< Its kind and colour are spawned.
  float placingSpeed = 0.5f;
  Curve animCurve;
  int rowsFromTopToSpawnIn = 2;
  int ammountOfTilesToSpawn = 2;
  bool spawnTilesInSteps = false;
  float timeBetweenSteps = 0.3f;

  void UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void DoAction() override;
  void Die() override;
  void EnterActionState(const ValueMap& parameters) override;
  void ExitActionState(Shared<FSMState> nextState) override;

 private:
  Routine LogicChain();
  Ref<SceneObject> SpawnFakeTile();
  Ref<Match3BoardPiece> GetTargetBoardPiece() const;
  void ThrowTile(Ref<SceneObject> picture, Ref<Match3BoardPiece> piece);
  void SpawnTileOnBoard(Ref<Match3BoardPiece> piece);
};

/// Raises the value of a few plain tiles that other actors or the level's goal still need: a
/// trail flies to each, and the tile gets a value tag or a higher one.
class TileValueIncrementerBehaviour : public RoutineActBehaviour {
  ENGINE_TYPE(TileValueIncrementerBehaviour, RoutineActBehaviour)

 public:
  static inline Event<Ref<TileValueIncrementerBehaviour>> OnIncrementStart;
  static inline Event<Ref<TileValueIncrementerBehaviour>> OnIncrementDone;

  int numberOfAffectedtiles = 0;
  int ammountToIncrementValue = 0;
  Ref<SceneObject> travelGraphicPrefab;
  float graphicTravelSpeed = 10;
  Ref<SceneObject> incrementedTagPrefab;
  Ref<Transform> travelOriginPoint;
  Curve trailsAnimCurve;
  float onIncrementAnimationDelay = 2;
  bool isSteppedTrailLaunch = false;
  float steppedLaunchDelay = 0.25f;
  int activeTweens = 0;

  void UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void Die() override;
  void BlockUIPanel();
  void UnlockUIPanel();
  void IncrementValueOfTile(Ref<AbstractTile> tile);

 private:
  Routine LogicChain() override;
  std::vector<Ref<AbstractTile>> GetTilesToIncrementValue() const;
  Routine SpawnAndSendGraphicsToTargets(std::vector<Ref<AbstractTile>> targets);
  Routine SpawnAndSendGraphicToTile(Ref<AbstractTile> tile);
  void AddGraphicTagToTile(Ref<AbstractTile> tile);
};

}  // namespace quillmoor
