#pragma once

#include <set>

#include "game/match3/levels/document/MechanicInfos.h"
#include "game/match3/obstacles/coverers/MatchAwareBoardCoverer.h"

namespace quillmoor {

class CarpetController;
class SledRenderer;

struct SledConfiguration : MatchAwareBoardCovererConfiguration {
  SledDirection sledDirection = SledDirection::Left;
  int startingHits = 0;  ///< Already dealt to its ice.
};

/// A sled frozen into the board. Only effects and boosts crack its ice; with the ice gone it rides
/// off in its direction and clears its lane: tiles are destroyed, a few obstacles only hit, walls
/// on the way broken, other coverers emptied, and carpet laid behind it if it stood on carpet.
class Sled : public MatchAwareBoardCoverer {
  ENGINE_TYPE(Sled, MatchAwareBoardCoverer)

 public:
  static constexpr int HITS_TO_ACTIVATE = 5;
  static constexpr int MAX_SLED_HITS_BY_BOOST = 2;
  static constexpr const char* RENDERER_ADDRESSABLES_PATH =
      "Match3/Tiles/Renderers/NVTileRenderer_Sled.prefab";
  /// From the origin cell's centre to the middle of the sled's two by two cells.
  static constexpr float WIDTH_OFFSET_WORLD_COORDS = 0.5f;
  static constexpr float HEIGHT_OFFSET_WORLD_COORDS = 0.5f;

  static inline Event<SledDirection, Ref<AbstractTile>> OnTileHitBySled;
  static inline Event<> OnSledLaunched;

  void InitComponent(const SledConfiguration& configuration);
  int HitsRemaining() const override { return _hitsRemainingToSpawn; }
  int MaxHitsAllowedByBoost() const override { return MAX_SLED_HITS_BY_BOOST; }
  using Base::HitCover;
  /// Each effect counts once, however many of the sled's cells it reaches.
  void HitCover(Ref<ZRDestroyEffect> effect) override;
  void HitSled(TrayHitDirection hitDirection);

  /// Run by the renderer as the ice gives way.
  void SledLaunched();
  bool sledHasLaunched() const { return _sledHasLaunched; }
  /// Also lets effects pass over the sled's cells.
  void SetSledHasLaunched(bool launched);

  bool IsInit() const { return _isInit; }
  const SledConfiguration& configuration() const { return _sledConfiguration; }
  Ref<SledRenderer> renderer() const { return _sledRenderer; }
  bool IsValidTileToDestroy(Ref<AbstractTile> tile) const;
  /// False for the kinds that a ride only hits.
  bool ShouldSledDestroyTile(Ref<AbstractTile> tileToDestroy) const;

 protected:
  void OnDestroy() override;
  void HitMatchAwareBoardCoverer(TrayHitDirection hitDirection,
                                 Ref<ZRDestroyEffect> effect) override;
  // Play beside a sled never reaches it.
  void HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>, Ref<AbstractTile>) override {}
  void HandleOnNeighborTileDestroy(Listener, Ref<Match3BoardPiece>, Ref<AbstractTile>) override {}

 private:
  void HandleOnTileEnteredSledTrigger(Ref<AbstractTile> tile);
  void HandleOnBoardPieceEnteredSledTrigger(Ref<Match3BoardPiece> boardPiece);
  void OnSledMovementComplete();
  void HandleOnCurrentBoardCleaned();
  void FollowRide(bool follow);

  Routine DelayedTileDestruction(Ref<AbstractTile> tile);
  Routine DelayedBoardPieceHit(Ref<Match3BoardPiece> boardPieceHit);
  Routine DelayedAuxiliarTileHit(Ref<AbstractTile> auxiliarTile);
  Routine DelayedBoardCovererDestruction(Ref<BoardCoverer> boardCoverer);
  Routine UnlockAllAffectedSledTilesAndPieces(bool unblockAffectedTiles);
  Routine WaitForEffectToFinish();

  void SledHitTileWithoutDestroying(Ref<AbstractTile> tileToHit);
  void CheckForWallsOnBoardPiece(Ref<Match3BoardPiece> boardPiece);
  void DestroySled();

  float _tileDestroyDelay = 0.25f;
  float _sledTileDestroyDelay = 1.0f;

  Ref<SledRenderer> _sledRenderer;
  SledConfiguration _sledConfiguration;
  Shared<WallPiecesManager> _wallPiecesManager;
  Ref<CarpetController> _carpetController;
  int _hitsRemainingToSpawn = HITS_TO_ACTIVATE;
  int _tilesToDestroyCount = 0;
  bool _isInit = false;
  bool _sledHasLaunched = false;
  bool _sledHasFrost = false;
  std::set<std::string> _destroyEffectUniqueIdsAlreadyHitBy;
  std::set<Ref<AbstractTile>> _tilesAlreadyHitBySled;
  std::set<Ref<Match3BoardPiece>> _boardPiecesAlreadyHitBySled;
  std::set<Ref<BoardCoverer>> _boardCoverersAlreadyHitBySled;
  std::set<int> _tilesToNotDestroy;
};

}  // namespace quillmoor
