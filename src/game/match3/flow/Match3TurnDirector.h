#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/flow/turns/Turn.h"

namespace quillmoor {

class GravityStepsController;
class MovesController;
class TilesDestroyedController;

/// The engine's bookkeeper. It collects notes of moves and of destroyed and created tiles,
/// announces them in batches, plays each move through its phases, and drives gravity.
class Match3TurnDirector : public Component {
  ENGINE_TYPE(Match3TurnDirector, Component)

 public:
  using TurnStates = quillmoor::TurnStates;

  /// The second tile is empty for a tap, and for a move into a free cell.
  static inline Event<Ref<AbstractTile>, Ref<AbstractTile>> OnNewMove;
  /// After the tile has left its cell; not for auxiliary tiles.
  static inline Event<Ref<AbstractTile>> OnAnyTileDestroyed;
  static inline Event<Ref<AbstractTile>> OnTileCreated;
  static inline Event<> OnHideBoard;

  Ref<MovesController> movesController;
  Ref<TilesDestroyedController> tilesDestroyedController;
  Ref<GravityStepsController> gravityStepsController;

  void InitComponent();

  void NewMove(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2 = nullptr);
  void NewDestroyTile(Ref<AbstractTile> tile);
  void NewTileCreated(Ref<AbstractTile> tile) { _tilesCreated.push_back(tile); }

  /// For a handler of `OnNewMove`: runs `action` when the phase begins, and holds the phase until
  /// `UnlockMoveTurn`. If the sender is destroyed first or the action fails, the lock is let go.
  void LockMoveTurn(ObjectRef sender, TurnStates turnType, int priority, Action<> action);
  void UnlockMoveTurn(ObjectRef sender, TurnStates turnType);
  /// Runs `action` once the next batch of destroyed tiles has been announced. It holds nothing.
  void LockDestroyTurn(ObjectRef sender, TurnStates turnType, int priority, Action<> action);

  /// Whether a move is waiting for its turn or going through its phases.
  bool HasMoves() const { return !_movesPool.empty(); }

  /// Releases each tile from the board and waits until it has no action pending.
  static Routine WaitForPendingActions(TileList destroyList);

 protected:
  void LateUpdate() override;

 private:
  struct NewMoveData {
    Ref<AbstractTile> srcTile, dstTile;
  };

  Routine CheckAllTurns();
  TileList TakeTilesWithFinishedActions();
  void TilesDestroyed(const TileList& destroyed, TileList& toRemove);
  Routine PlayMoves();
  void HandleOnShowBoard();
  void HandleOnHideBoard();

  TileList _tilesToDestroy;
  TileList _tilesCreated;
  TileList _tilesWithPendingActions;  ///< Destroyed tiles whose objects are still needed.
  std::deque<NewMoveData> _movesPool;
  bool _isInitialized = false;
  bool _updateGravity = false;
};

}  // namespace quillmoor
