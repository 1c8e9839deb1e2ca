#pragma once

#include "game/match3/tiles/TileSettingsCache.h"

namespace quillmoor {

class NeighbourMatchesListener;
class TileGraphicController;
class TileGravityController;

/// How many tiles of its run lie on each side of a matched tile, on the screen.
struct MatchCount {
  int left = 0, top = 0, right = 0, bottom = 0;

  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
};

/// Whatever stands on a cell: a coloured piece, a power piece, an obstacle. Destroying a tile takes
/// two steps: it scores and reports itself here, and the turn director then takes it off the board.
class AbstractTile : public Component {
  ENGINE_TYPE(AbstractTile, Component)

 public:
  using TileEvent = Event<Ref<AbstractTile>>;
  using SwitchEvent = Event<Ref<AbstractTile>, Ref<AbstractTile>>;

  static inline TileList allInstantiatedTiles;

  static inline TileEvent OnTileGameObjectInit;
  static inline TileEvent OnTileInitAfterAttachedToBoard;
  static inline TileEvent OnTileGameObjectDeactivated;
  static inline TileEvent OnTileGameObjectDestroyed;
  static inline TileEvent OnAddRaceEventStamps;
  static inline TileEvent OnTileTap;
  static inline TileEvent OnTileMovingChanged;
  static inline TileEvent OnBoardPieceWillChange;
  static inline TileEvent OnGlobalBoardPieceWillChange;
  static inline TileEvent OnBoardPieceChanged;
  static inline TileEvent OnGlobalBoardPieceChanged;
  static inline TileEvent OnBreakGemEvent;
  static inline SwitchEvent OnTileSwitchAnimBegan;
  static inline SwitchEvent OnTileSwitchAnimEnded;
  static inline Event<int> OnAddScore;

  Event<> OnTileCreated;
  Event<> OnTileMatched;
  Event<> OnTileDestroyed;
  Event<> OnTileCollected;  ///< Its copy has reached the power-up meter.

  // What the template says of the tile.
  int tileType = 0;   ///< A row of the `TileTypeAsset`.
  int tileColor = 0;  ///< A row of the `ColorsAsset`; 0 is no colour.
  int numPoints = 0;
  int numToCharge = 1;  ///< What it adds to the power-up meter.
  int TileValue = 1;    ///< What it counts for towards a goal.
  int groupIndex = 0;
  bool isTeleporting = false;
  bool canBeTileMatched = true;
  bool canSwitchBackOnMatchFail = true;
  bool isTileUserMoveable = true;
  bool canHaveColor = true;
  bool canBeSpread = false;
  bool canInteractWithTriggerTiles = false;
  bool canBeSquareMatched = true;
  bool canSpawnTriggers = true;
  bool canBeShuffled = false;
  bool canDragTileOnBadSwitch = true;
  bool canBeClearedByTriggerTiles = true;
  bool canBeHitByInGameBoosts = true;
  bool canTriggerTilesHitTileBoardPiece = true;
  bool canInteractWithRainbowSnowflake = true;
  bool isTrigger = false;                    ///< A power piece.
  Ref<SceneObject> flyerTilePrefabOverride;  ///< Flies to the interface instead of a copy.

  Ref<TileGraphicController> tileGraphicController;
  Ref<TileGravityController> gravity;
  Ref<Transform> tileModelTransform;
  Ref<Collider> cachedCollider;
  Ref<NeighbourMatchesListener> cachedNeighboursListener;
  Ref<GameBoard> board;
  TileSettingsCache tileSettingsCache;

  MatchCount matchCount;
  /// Never null. The tiles of one merged match share the list.
  Shared<TileList> matchedWithTiles = MakeShared<TileList>();
  Ref<AbstractTile> theOtherTileSwitched;
  float timeStoppedMoving = 0;  ///< On the fixed-step clock.
  float FinalDestroyRotation = 0;

  bool wasInitialized = false;
  bool isDestroying = false;
  bool useDestroyEffect = true;
  bool isTileIgnoredByMatchSystems = false;
  bool isTileSwitching = false;
  bool movedByInput = false;
  bool outOfCamera = false;
  bool wasTappedFirst = false;
  bool isBehindMaskSpawner = false;
  bool isScoreSpawned = false;
  bool willSpawnTrigger = false;
  bool isCreatedByPlayer = false;
  bool ignoresDragAttempts = false;
  bool rainbowTriggerAbsorbed = false;
  bool isMonolithSpawned = false;
  bool IsInmune = false;

  /// Called by whoever makes the tile.
  virtual void InitComponent();
  /// Called once it stands on its piece.
  virtual void InitAfterAttachedToBoard();

  Ref<Match3BoardPiece> BoardPiece() const { return _boardPiece; }
  void SetBoardPiece(Ref<Match3BoardPiece> piece);
  /// Whether its piece holds it; it also names the piece it is falling away from.
  bool IsOnItsPiece() const;
  Ref<Match3BoardRenderer> boardRenderer() const;

  virtual bool cantBeTarget() const { return _cantBeTarget; }
  virtual void SetCantBeTarget(bool value) { _cantBeTarget = value; }
  bool isDestructible() const { return _isDestructible && !isTeleporting; }
  void SetIsDestructible(bool value);
  bool CanBeMatched() const;
  void SetCanBeMatched(bool value) { canBeTileMatched = value; }
  bool IsUserMoveable() const;
  void SetIsUserMoveable(bool value) { isTileUserMoveable = value; }
  bool IsMatched() const;
  bool IsMatchedRawValue() const { return _isMatched; }
  void SetIsMatched(bool value);
  bool IsMoving() const { return _isMoving; }
  void SetIsMoving(bool value);
  /// Hit by a power piece and waiting to be destroyed.
  bool isBroken() const;
  bool IsBlocker() const { return CheckBlock() || CheckCustomBlock(); }
  /// At rest with its gravity off.
  bool CheckBlock() const;
  bool IsCovered() const;
  bool IsBeingModificated() const;
  bool IsStable() const;
  bool hasNeighboursListeners() const { return bool(cachedNeighboursListener); }
  int GetTileGUID() const { return _tileGUID; }
  /// A number that no tile has, nor will have.
  static int GetUniqueTileGUID();

  virtual int GetTileType() const { return tileType; }
  virtual int GetFinalTileType() const { return tileType; }
  virtual bool CheckCustomBlock() const { return false; }
  virtual bool CanBeGroupRendered() const { return true; }
  virtual bool CanCountForWinCondition() const { return true; }
  /// Whether goals that collect tiles of that kind count this one.
  virtual bool CountsAsKind(int kind) const { return kind == tileType; }
  virtual bool HasDelayedAction() const { return isBroken(); }
  virtual bool WillBeDestroyed() const { return isDestructible(); }
  virtual bool ShouldBeDestroyedBy(const std::string& effectName) const { return true; }

  bool IsMatchWith(Ref<AbstractTile> otherTile) const;
  /// Whether the player may swap the tile with the one on that piece.
  bool CanMoveAt(Ref<Match3BoardPiece> targetBoardPiece) const;
  bool CanMoveThoughWall(bool canMove, Ref<Match3BoardPiece> boardPiece,
                         Ref<Match3BoardPiece> targetBoardPiece) const;

  /// Does nothing to an indestructible tile or one that is already going. This hides
  /// `engine::Destroy` inside tile classes.
  void Destroy(bool useEffect = true, bool usePoints = true, bool useSound = true,
               bool useBulkFxSound = true);
  static void Destroy(ObjectRef target, float delay = 0) { engine::Destroy(target, delay); }
  template <class T>
  static void Destroy(T* target, float delay = 0) {
    engine::Destroy(target, delay);
  }
  virtual void ForceTileDestroy(bool useEffect = true, bool usePoints = true, bool useSound = true,
                                bool useBulkFxSound = true);
  void ForceTileDestroyWithDelay(float destroyDelayTime, bool useEffect = true,
                                 bool usePoints = true, bool useSound = true,
                                 bool useBulkFxSound = true);
  /// The destroy sequence, without any check; a tile goes through it once.
  virtual void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound);
  /// Takes the tile off the board at once, without points.
  virtual void DestroyGameObject();
  /// Leaves the board and disappears, while the object lives on.
  virtual void TileFakeDestruction(bool launchEffect);
  /// Freezes the tile under an effect that will destroy it. Returns whether it broke.
  virtual bool BreakGem(bool isForceBreak = false);
  void LaunchAddScore();

  /// The turn director keeps a destroyed tile's object while it has an action pending.
  virtual void SetPendingAction(bool value) { _hasPendingAction = value; }
  virtual bool GetPendingAction() const { return _hasPendingAction; }
  void ManagePendingActionExit();

  /// Spares a new tile from the effect or match that made it.
  void MakeTemporallyImmune();
  /// Takes away every ability, as a cover does; `ResetTileToCachedSettings` undoes it.
  void LockUnderCover();
  void ResetTileToCachedSettings() { tileSettingsCache.ResetTile(); }
  void ResetMatchCountDirections() { matchCount = {}; }
  void ReactivateGravityWhenPieceAllowesTilesFalling();

  virtual void DeactivateCollider();
  virtual void ActivateCollider();
  virtual void PutBehindMask();
  virtual void PutAheadOfMask();

  void AddMatch(Shared<Match> match);
  /// The newest match that contains this tile.
  Shared<Match> GetMyMatch() const;
  Shared<Match> GetLastMatch() const;
  bool HitByMatchPreviously(const Shared<Match>& match) const;
  bool HitByTilePreviously(Ref<AbstractTile> tile) const;

  /// The name of the last effect that hit the tile, or empty.
  std::string destroyedBy() const;
  void SetDestroyedBy(std::string effectName);
  bool WasDestroyedBy(std::string_view effectName) const;

  virtual void RaiseEventTileTap() { OnTileTap(this); }
  virtual void RaiseEventTileTappedFirst() { wasTappedFirst = true; }
  virtual void RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile);
  virtual void RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile);
  virtual void RaiseEventSwitchBackOnFail(Ref<AbstractTile> neighborTile) {}
  virtual void RaiseEventSwitchSuccess(Ref<AbstractTile> neighborTile) {}

  std::string ToString() const;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Finds the graphics and gravity companions.
  virtual void Reset();
  virtual void OnIsDestructibleChanged(bool wasDestructible, bool isDestructible) {}
  virtual void RaiseEventTileMovingChanged() { OnTileMovingChanged(this); }
  virtual void RaiseOnBoardPieceWillChange() { OnBoardPieceWillChange(this); }
  virtual void RaiseOnGlobalBoardPieceWillChange() { OnGlobalBoardPieceWillChange(this); }
  virtual void RaiseOnBoardPieceChanged() { OnBoardPieceChanged(this); }
  virtual void RaiseOnGlobalBoardPieceChanged() { OnGlobalBoardPieceChanged(this); }
  virtual void RaiseOnTileMatched() { OnTileMatched(); }

  /// Switches the tile's gravity, when it has any.
  void SetAffectedByGravity(bool affected);

  bool _isDestructible = true;
  bool _cantBeTarget = false;
  bool _isInFinalDestroyStage = false;
  Ref<WallPiecesManager> _wallPiecesManager;  ///< Empty on a board without walls.

 private:
  void LeavePiece();
  void SetBlockingShuffle(bool blocking);
  bool ChargesPowerUpMeter() const;
  void FlyToPowerUpMeter();
  Routine DestroyAfter(float seconds, bool useEffect, bool usePoints, bool useSound,
                       bool useBulkFxSound);
  Routine BecomeNonImmune(bool couldBeMatched, bool couldNotBeTarget);
  Routine ReactivateGravity();

  Ref<Match3BoardPiece> _boardPiece;
  std::vector<Shared<Match>> _matches;    ///< The newest last.
  std::vector<std::string> _destroyedBy;  ///< The newest last.
  int _tileGUID = 0;
  int _shuffleLocks = 0;
  bool _isMatched = false;
  bool _isMoving = false;
  bool _hasPendingAction = false;
  bool _managedPendingActionExit = false;
};

}  // namespace quillmoor
