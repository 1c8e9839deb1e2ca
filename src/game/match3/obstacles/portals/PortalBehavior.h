#pragma once

#include "game/match3/board/pieces/BoardPieceBehavior.h"

namespace quillmoor {

class PortalRenderer;

/// One end of a pair of portals. A tile that falls into the entry falls on from above the exit.
class PortalBehavior : public BoardPieceBehavior {
  ENGINE_TYPE(PortalBehavior, BoardPieceBehavior)

 public:
  /// The tile, this portal's cell and that of the other end.
  using TeleportCallback = Event<Ref<AbstractTile>, Ref<Match3BoardPiece>, Ref<Match3BoardPiece>>;

  TeleportCallback OnTeleportFrom;  ///< Raised by the exit.
  TeleportCallback OnTeleportTo;    ///< Raised by the entry.

  bool isExitFromBoard = false;  ///< True for the entry: tiles leave the board there.
  int connectedRow = 0;
  int connectedCol = 0;
  float speedDampening = 0.5f;
  Ref<PortalBehavior> connectedTo;

  void InitBehavior() override;
  std::string GetBoardPieceBehaviorName() const override { return "Portal"; }

  // Both are for the exit, about the tile on its entry.
  bool IsAllowedToTeleport() const;
  void DoTeleport();

 private:
  void HandleBoardFinishedSetup();
  void HandleStartGame();
  bool IsValidTileToTeleport(Ref<AbstractTile> tile) const;
  float DampenedSpeed(float fallingSpeed) const;
  /// Leaves a picture of the tile to fall into the entry.
  void DropLikenessIntoEntry(Ref<AbstractTile> tile, float speed) const;
  void HandleTileReachedDestinationPiece(Ref<Match3BoardPiece>, Ref<AbstractTile> tile);

  Ref<PortalRenderer> _portalRenderer;
};

}  // namespace quillmoor
