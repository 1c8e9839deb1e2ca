#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class BlockerTile;
struct ReplicatorGroupInfo;

/// A group of growers that regrows after so many moves.
struct RegenerationGroup {
  int typeToRegenerate = 0;
  int layersToRegenerateWith = 1;
  int turnsBeforeRegenerating = 1;
  int groupIndex = 0;
  int turnsWithOutImpacts = 0;
  bool wasHit = false;
};

/// A kind of tile that spreads to a neighbouring cell after moves that destroyed none of it.
struct ReplicationGroup {
  int typeToReplicate = 0;
  int layersToReplicateWith = 1;
  int turnsBeforeReplicating = 1;
  int groupIndex = 0;
  int turnsWithOutImpacts = 0;
  bool wasHit = false;
};

/// Regrows one layer of one regrowing grower each time the level's groups have counted enough
/// moves, preferring a grower next to a blocker of two layers.
class RegeneratorController : public Component {
  ENGINE_TYPE(RegeneratorController, Component)

 public:
  std::vector<RegenerationGroup> regenerationGroups;

  /// Regrows one grower, if any can.
  void TryRegenerateOne();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnBlockerHit(Ref<BlockerTile> tile);
  void HandleOnNewMove();
  void MoveStep();
  void EvaluateGroups();
  void HandleOnStableBoard();
  Routine ClearHitOnceStable();

  bool _isWaitingToResolve = false;
  bool _hadResetOnMove = false;
  bool _hitFlag = false;
};

/// Spreads tiles of a kind onto neighbouring cells after moves that destroyed none of them.
class ReplicatorController : public Component {
  ENGINE_TYPE(ReplicatorController, Component)

 public:
  using Candidates = std::map<Ref<Match3BoardPiece>, int>;

  /// Where the last growth started; the grower's renderer grows from there.
  static inline Ref<Match3BoardPiece> lastCandidatePiece;

  std::vector<ReplicationGroup> replicationGroups;
  bool canGrowOnBlankPieces = false;

  /// The level's groups, numbered in their order.
  void SetUp(const std::vector<ReplicatorGroupInfo>& groups, bool growsOnBlankPieces);

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void HandleOnNewMove();
  virtual void OnNewMove();
  virtual void CheckGroupsForReplication();
  virtual bool CanReplicate(const ReplicationGroup&) { return true; }
  virtual void Replicate(const ReplicationGroup& group);
  virtual Ref<AbstractTile> SpawnProcess(Ref<Match3BoardPiece> piece, const ReplicationGroup& group,
                                         Ref<AbstractTile> grownFrom);
  /// Each neighbour that it may grow onto, with its priority: 0 comes first.
  virtual Candidates GetPosiblePiecesToGrowOn(Ref<Match3BoardPiece> origin, int groupIndex);
  /// Every group of the tile's kind counts a hit: its count of moves without one starts over.
  void HitValidGroups(Ref<AbstractTile> tile);

 private:
  void HandleOnTileDestroyed(Ref<AbstractTile> tile) { HitValidGroups(tile); }
  void EvaluateGroups();
  void HandleOnStableBoard();

  std::vector<int> _pooledGroupsToReplicate;  ///< Indices of the groups due to grow.
  bool _isWaitingToResolve = false;
  bool _hadResetOnMove = false;
};

/// Blockers of one kind that touch, which regrow together.
struct BlockerTilesIsland {
  std::vector<Ref<BlockerTile>> blockerTiles;
  int turnsSinceLastHit = 0;
  Ref<BlockerTile> chosen;  ///< The tile warned of its regrowth, or none.
  bool wasHitLastTurn = false;
};

/// Divides the board's blockers into islands, and regrows a layer in an island that has not been
/// hit for so many moves, warning one move before.
class BlockersRegeneratorController : public AbstractBoardController {
  ENGINE_TYPE(BlockersRegeneratorController, AbstractBoardController)

 public:
  static inline Event<Ref<BlockerTile>> OnBlockerIsOneTurnToRegen;

  int tileTypeToRegen = 0;
  int regenAfterTurns = 1;

  void InitComponent() override;
  const std::vector<BlockerTilesIsland>& blockerIslands() const { return _blockerIslands; }

 protected:
  void OnDestroy() override;

 private:
  void FindIslands();
  void Unsubscribe();
  void HandleOnBlockerHit(Ref<BlockerTile> tile);
  void HandleOnTileDestroyed(Ref<AbstractTile> tile);
  void RegenerationPass();
  std::vector<Ref<BlockerTile>> Regrowable(const BlockerTilesIsland& island, bool forWarning) const;

  bool _findIslandsAutomatically = false;
  std::vector<BlockerTilesIsland> _blockerIslands;
  std::vector<Ref<BlockerTile>> _checkedTiles;
  bool _needsRegen = false;
};

}  // namespace quillmoor
