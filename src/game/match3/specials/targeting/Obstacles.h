#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class BuriedSymbol;

/// All that targeting needs to know of obstacles, so that the searches name none of their classes.
struct Obstacles {
  /// What a tile stands for when it is the auxiliary tile of a coverer.
  enum class Coverer { None, Other, Monolith, Sled, Tree, TrollCrystal, TrollBallStructure };

  static bool IsBlocker(Ref<AbstractTile> tile);
  /// 0 for a tile that is no blocker.
  static int LayersOf(Ref<AbstractTile> tile);
  static Coverer CovererOf(Ref<AbstractTile> tile);
  static int CovererHitsLeft(Ref<AbstractTile> tile);
  static bool IsAppleTrayTile(Ref<AbstractTile> tile);
  static bool IsCoin(Ref<AbstractTile> tile);
  static bool IsFallingDropItem(Ref<AbstractTile> tile);
  static bool IsUnlitLantern(Ref<AbstractTile> tile);
  static bool IsRestingTrollBall(Ref<AbstractTile> tile);
  static bool IsIntactSurpriseBox(Ref<AbstractTile> tile);
  /// A tree that has not gone off, and to which no crystal bomb is on its way.
  static bool IsWaitingTree(Ref<AbstractTile> tile);
  static void MarkTreeAsTargeted(Ref<AbstractTile> tile);

  static void HitSplitterByBoost(Ref<AbstractTile> tile);

  static bool HasActiveFog(Ref<Match3BoardPiece> piece);
  /// Where a tile on the piece falls on from: the far end of its portal, else the piece itself.
  static Ref<Match3BoardPiece> BeyondPortal(Ref<Match3BoardPiece> piece);
  static bool HasCarpet();
  static bool IsCarpeted(Ref<Match3BoardPiece> piece);
  static bool HasDarkness();
  /// Each once, lantern by lantern.
  static PieceList LitPieces();
  static bool IsClosedToSplitters(Ref<Match3BoardPiece> piece);
  static PieceList SurpriseBoxSpawnPieces();
  static std::vector<Ref<BuriedSymbol>> BuriedSymbols();
  static PieceList StillCovering(Ref<BuriedSymbol> symbol);
};

/// The cells to which a level confines its boosts.
struct SpawnZones {
  /// Those of the board in play; none when it has no such controller.
  static SpawnZones Find();
  /// The tiles on spawn points; all of them when there is no spawn point.
  TileList Confine(TileList tiles) const;

  std::set<BoardCoord> spawnPoints;
  bool controlPowerUpSpawnPoints = false;  ///< They also hold for power-ups and in-level boosts.
};

}  // namespace quillmoor
