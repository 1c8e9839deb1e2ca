#pragma once

#include "engine/containers/OrderedSet.h"
#include "game/match3/board/BoardCoord.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The questions that effects ask about tiles, and the small things that they all do to them.
struct EffectTargets {
  /// On the board in play, and in view.
  static bool IsInPlay(Ref<AbstractTile> tile);
  /// It exists, can be destroyed and is not going yet.
  static bool IsAlive(Ref<AbstractTile> tile);
  /// No match or effect has taken it, and power pieces may clear it.
  static bool IsFree(Ref<AbstractTile> tile);
  /// A stand-in for an obstacle, which shows a hit without being destroyed by it.
  static bool OnlyShowsHits(Ref<AbstractTile> tile);
  /// Time bombs, drop items and the other half of the owner's combination outlast a blast.
  static bool IsSparedByBlast(Ref<AbstractTile> tile, Ref<AbstractTile> owner);
  /// A power piece that is no part of a combination.
  static bool IsLoneTrigger(Ref<AbstractTile> tile);
  static bool IsKind(Ref<AbstractTile> tile, std::string_view kindName);
  /// The obstacle's layers; 0 for any other tile.
  static int LayersOf(Ref<AbstractTile> tile);

  static bool HasGravity(Ref<AbstractTile> tile);
  static void SetGravity(Ref<AbstractTile> tile, bool on);
  /// Keeps matches and other effects off the tile.
  static void Reserve(Ref<AbstractTile> tile);
  /// Gives back a tile's abilities, unless it is a power piece whose own effect now holds it.
  static void Restore(Ref<AbstractTile> tile);
  /// A power piece goes off in the colour of the effect that caught it.
  static void HandColor(Ref<AbstractTile> tile, int color);
  /// Removes a power piece without its effect.
  static void FinishTrigger(Ref<AbstractTile> tile);
  static void Strike(Ref<AbstractTile> tile, const std::string& identity);
  /// A pair scores once, through `scorer`.
  static void PoolPoints(Ref<AbstractTile> scorer, Ref<AbstractTile> partner);
  /// Hits the obstacles beside a tile that feel what happens next to them.
  static void HitCollateralBlockers(Ref<AbstractTile> tile, const std::string& identity = {});
  /// Heals a broken tile in place. Returns whether it was one.
  static bool HealIfBroken(Ref<AbstractTile> tile);

  /// Keeps a line piece from firing when its line lies within `margin` of the one through `center`.
  static void MuteIfOnLine(Ref<AbstractTile> tile, BoardCoord center, int margin);
  static bool IsMutedLine(Ref<AbstractTile> tile);
  /// Removes both pieces of the owner's combination, which have no colliders for a volume to find.
  static void FinishCombinedPair(Ref<AbstractTile> owner);
  /// A row or a column piece, each as likely.
  static int RandomLineKind();
  /// The board's tiles from the left, each column from the top.
  static TileList TilesByColumn();

  /// Empty on a board without walls.
  static Shared<WallPiecesManager> Walls();
  /// Lets the detectors that the volume touches hear of the effect.
  static void NotifyDetectors(Ref<TilesTriggerListener> volume, Ref<DestroyEffect> effect);
  /// Switches a volume off, once it has reported all that it touches at its final size.
  static void CloseVolume(Ref<TilesTriggerListener> volume);
  /// Lengthens a volume along its own forward axis by one frame's worth.
  static void Stretch(Ref<SceneNode> volume, float speed);
  /// The scale that spans so many cells each way.
  static Vec3 CellScale(float cells);
};

/// Tiles that an effect keeps from falling, and lets go again.
class HeldTiles {
 public:
  void Hold(Ref<AbstractTile> tile);
  void Release(Ref<AbstractTile> tile);
  void ReleaseAll();

 private:
  OrderedSet<Ref<AbstractTile>> _tiles;
};

/// Cells that an effect has closed to falling tiles. It opens only those that it closed itself.
class ClosedCells {
 public:
  /// Returns whether the cell was open.
  bool Close(Ref<Match3BoardPiece> piece);
  void OpenAll();

 private:
  PieceList _pieces;
};

}  // namespace quillmoor
