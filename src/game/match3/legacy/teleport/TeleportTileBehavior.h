#pragma once

#include "game/Game.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Moves the tile of one cell to another: it shrinks away at the first and grows at the second.
class TeleportTileBehavior : public Component {
  ENGINE_TYPE(TeleportTileBehavior, Component)

 public:
  /// A cell, and the point beside it where the tile vanishes or appears.
  struct TeleportInfo {
    Ref<Match3BoardPiece> Piece;
    Vec3 Offset{};

    /// In the board's space.
    Vec3 TeleportPosition() const;
  };

  TeleportInfo From, To;
  bool waitForNullOnTo = false;  ///< Waits for the destination to be free, else gives up.
  bool showDebug = true;

  void Init(TeleportInfo from, TeleportInfo to, bool waitForNullOnTo);
  /// False when a teleport runs or the tile of `From` cannot go.
  bool TryTeleport(Action<> onFinish);
  static bool IsValidTileToTeleport(Ref<AbstractTile> tile);
  void DoTeleport(Action<> onFinish);
  bool IsTeleporting() const { return _teleporting; }

 private:
  Routine WaitAndTeleport(Action<> onFinish);
  Routine TeleportRoutine(Action<> onFinish);
  Routine Move(Ref<AbstractTile> tile, Action<> onFinish);

  bool _teleporting = false;
};

}  // namespace quillmoor
