#pragma once

#include "engine/animation/Curve.h"
#include "game/match3/actors/veltrin/AbstractBaseBehaviourActor.h"
#include "game/match3/characters/records/AbstractCharacterSerializer.h"

namespace quillmoor {

class ExpandableBoardPiece;

/// Puts a tile of a configured kind on a piece that a thrown tile reached.
class SpawnTileAtBaseBehaviourHelper : public AbstractBaseBehaviourHelper {
  ENGINE_TYPE(SpawnTileAtBaseBehaviourHelper, AbstractBaseBehaviourHelper)

 public:
  std::string nameTileToSpawn;
  std::string audioKeyOnSpawned;
  Ref<AbstractTile> prefab;

  void LoadTilePrefab();
  Ref<AbstractTile> GetTilePrefab();
  void SpawnTileOnBoard(Ref<Match3BoardPiece> piece);

 protected:
  void Awake() override;

 private:
  void HandleOnTileSpawnNeeded(Ref<VeltrinBaseBehaviour> behaviour, Ref<Match3BoardPiece> piece);
};

/// Takes the tile off a piece that a thrown tile reached.
class DestroyTileAtBaseBehaviourHelper : public AbstractBaseBehaviourHelper {
  ENGINE_TYPE(DestroyTileAtBaseBehaviourHelper, AbstractBaseBehaviourHelper)

 public:
  bool isNormalDestruction = false;

  void DestroyTileOnBoard(Ref<Match3BoardPiece> piece);

 protected:
  void Awake() override;

 private:
  void HandleOnTileDestructionNeeded(Ref<VeltrinBaseBehaviour> behaviour,
                                     Ref<Match3BoardPiece> piece);
};

/// A piece put out of play for a number of moves, with what its tile could do before.
struct ToReEnableBoardPiece {
  ToReEnableBoardPiece(Ref<Match3BoardPiece> piece, int maxTurnsDisabled);

  Ref<Match3BoardPiece> piece;
  int maxTurnsDisabled = 0;
  bool cachedAffectsGravity = false;
  bool cachedCanBeTileMatched = false;
  bool cachedCantBeTarget = false;
  bool cachedCanBeShuffled = false;
  bool cachedIsDestructible = false;
  bool cachedIsUserMoveable = false;
  int currentTurnsDisabled = 0;

  void PassTurn() { ++currentTurnsDisabled; }
  bool HasToReEnable() const { return currentTurnsDisabled >= maxTurnsDisabled; }
};

/// Puts a piece out of play, for good or for a number of player moves.
class RemovePieceAtBaseBehaviourHelper : public AbstractBaseBehaviourHelper {
  ENGINE_TYPE(RemovePieceAtBaseBehaviourHelper, AbstractBaseBehaviourHelper)

 public:
  bool areTempDisables = false;
  int turnsToReEnablePieces = 0;
  std::vector<ToReEnableBoardPiece> toReEnablePieces;

  void RemovePieceFromBoard(Ref<Match3BoardPiece> piece);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnBoardPieceRemovalNeeded(Ref<VeltrinBaseBehaviour> behaviour,
                                       Ref<Match3BoardPiece> piece);
  void HandleOnNewMove(Ref<AbstractTile> first, Ref<AbstractTile> second);
  void HandleOnStableBoard();
  void HandleOnFreeFall();
  static void SetTileInPlay(Ref<AbstractTile> tile, bool shown);

  bool _freeFalling = false;
};

/// Flies a shot from where a travelling graphic is to its piece, then clears or replaces the tile.
class SteppedShotBaseBehaviourHelper : public AbstractBaseBehaviourHelper {
  ENGINE_TYPE(SteppedShotBaseBehaviourHelper, AbstractBaseBehaviourHelper)

 public:
  Ref<SceneObject> shotPrefab;
  Ref<SceneObject> impactEffectPrefab;
  float shotAnimSpeed = 10;
  Curve shotAnimCurve;
  std::string shotAudioEvent;
  std::string aimAudioEvent;
  bool ReplaceInsteadOfDestroy = false;
  Shared<DestroyTilesPair> replaceTile;

  void SteppedShotLogic(Ref<Match3BoardPiece> piece, Vec3 origin);
  Ref<SceneObject> SpawnShot(Vec3 origin);
  void SpawnImpactEffect(Vec3 position);

 protected:
  void Awake() override;

 private:
  void HandleOnSteppedShotNeeded(Ref<VeltrinBaseBehaviour> behaviour, Ref<Match3BoardPiece> piece,
                                 Vec3 origin);
  void Land(Ref<SceneObject> shot, Ref<Match3BoardPiece> piece);
};

/// Opens the next configured zone of the board's hidden pieces; the last zone ends the acts.
class ExpandBoardBaseBehaviourHelper : public AbstractBaseBehaviourHelper {
  ENGINE_TYPE(ExpandBoardBaseBehaviourHelper, AbstractBaseBehaviourHelper)

 public:
  std::vector<FilterInZone> zonesToExpand;
  std::vector<Ref<ExpandableBoardPiece>> expandablePieces;

  void ExpandBoardArea();
  void GetAllExpandablePieces();
  void AwakeExpandablePiecesZone(const std::vector<Ref<ExpandableBoardPiece>>& pieces);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnExtendBoardNeeded(Ref<VeltrinBaseBehaviour> behaviour);
  void HandleOnShowBoard(float delay, float duration);
};

/// Starts the counter of the character last hit again and drops its waiting turn.
class ResetTagetUICountBaseBehaviourHelper : public AbstractBaseBehaviourHelper {
  ENGINE_TYPE(ResetTagetUICountBaseBehaviourHelper, AbstractBaseBehaviourHelper)

 public:
  Ref<VeltrinBaseBehaviour> targetBehaviour;

  void ResetTargetCharactersUI();

 protected:
  void Awake() override;

 private:
  void HandleOnResetTargetUICounter(Ref<VeltrinBaseBehaviour> behaviour);
};

}  // namespace quillmoor
