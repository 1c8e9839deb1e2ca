#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Tells its owner what happens in the four cells next to it. On a tile's object it follows the
/// tile from cell to cell; on a piece's object it watches that piece.
class NeighbourMatchesListener : public Component {
  ENGINE_TYPE(NeighbourMatchesListener, Component)

 public:
  using NeighborEvent =
      Event<Ref<NeighbourMatchesListener>, Ref<Match3BoardPiece>, Ref<AbstractTile>>;

  NeighborEvent OnNeighborTileDestroy;              ///< The neighbour's piece and its tile.
  NeighborEvent OnNeighborTileMatched;              ///< The owner's piece and the matched tile.
  NeighborEvent OnNeighborWinConditionTileMatched;  ///< The owner's piece and its own tile.
  NeighborEvent OnNeighborTileForcesEventLaunch;
  /// A match of three or more touches the owner.
  Event<Ref<NeighbourMatchesListener>, const TileList&> OnNeighborNewMatch;

  /// Tiles destroyed by effects of these names raise nothing.
  std::vector<std::string> excludeByDestroyEffect;

  void NeighborForceLaunch(Ref<Match3BoardPiece> sender, Ref<AbstractTile> tile);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Ref<Match3BoardPiece> OwnerPiece() const;
  bool Passes(Ref<AbstractTile> tile) const;
  void ListenNeighborMatches(bool listen);
  void OnNeighborsDetermined();
  void OnBoardPieceWillChange(Ref<AbstractTile> tile);
  void OnBoardPieceChanged(Ref<AbstractTile> tile);
  void OnNeighborDestroyed(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile);
  void OnDestroyMatch(Shared<Match> match);

  Ref<AbstractTile> _tile;
  Ref<Match3BoardPiece> _boardPiece;
  PieceList _watched;
};

}  // namespace quillmoor
