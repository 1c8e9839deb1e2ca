#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The side a board shrinks from.
enum class ReduceKind { TopToBottom, RightToLeft, BottomToTop, LeftToRight, None };

/// One side that shrinks, and how many of its lines have gone. The count changes as the level is
/// played.
struct BoardReduction {
  ENGINE_STRUCT(BoardReduction)

  BoardReduction() = default;
  BoardReduction(ReduceKind kind, int startIndex)
      : reduction(kind), relativeStartIndex(startIndex) {}

  ReduceKind reduction = ReduceKind::None;
  int relativeStartIndex = 0;
};

/// The pieces one step of a reduction takes away.
struct ToDestroyListsContainer {
  ToDestroyListsContainer() = default;
  ToDestroyListsContainer(PieceList list, ReduceKind kind)
      : toDestroyPieces(std::move(list)), reduceKind(kind) {}

  PieceList toDestroyPieces;
  ReduceKind reduceKind = ReduceKind::None;
};

/// Something that happens once, when the moves left reach `turnToAct`.
struct OneUseAction {
  OneUseAction() = default;
  explicit OneUseAction(int turn) : turnToAct(turn) {}

  int turnToAct = 0;
  bool hasActed = false;
};

/// Takes whole outer rows or columns off the board at set numbers of moves left, a line of every
/// reduction at a time, once the board has come to rest. Needs a limit of moves; without one it
/// idles.
class DynamicBoardController : public AbstractBoardController {
  ENGINE_TYPE(DynamicBoardController, AbstractBoardController)

 public:
  /// Set once any such board starts; a reduction waits until then.
  static inline bool canReduceBoard = false;

  std::vector<BoardReduction> reductions;  ///< All applied in one step, in order.
  std::vector<int> doActionOnTurns;        ///< In moves left.
  bool skipAction = false;                 ///< The next turn check only clears it.
  float reduceDuration = 0.1f;             ///< Seconds before each removal.
  int actionsQueued = 0;
  std::vector<OneUseAction> oneUseActions;
  int actionsCounter = 0;
  int originalNumRows = 0, originalNumColumns = 0;
  bool wasTileSpawned = false;
  Ref<AbstractTile> spawnedTile;

  void InitComponent() override;
  virtual void Reset() {}
  /// Runs one reduction of that many steps.
  virtual void StartAction(int actionsToLaunch);

  /// The pieces of each step, one list per step queued; the reductions' counts move on.
  std::vector<ToDestroyListsContainer> GetBoardPiecesToBeDestroyed();
  /// The pieces of the next line of one reduction; its count moves on when there is one.
  PieceList NextLine(BoardReduction& reduction) const;

 protected:
  void OnDisable() override;
  virtual void HandleOnNewMove(Ref<AbstractTile> first, Ref<AbstractTile> second);
  void HandleOnWinGame();
  void HandleOnSpawnedTile(Ref<AbstractTile> tile);
  /// After `delay` seconds, or, with 0, three frames after the move under way has counted.
  Routine DelayedActionLaunch(float delay);
  Routine WaitForTheMoveToCount();
  Routine ReduceBoardInSteps(std::vector<ToDestroyListsContainer> containers);
  /// No tile moves, goes or breaks and no spawner is at work.
  static bool IsBoardAtRest();
  int RemainingMoves() const;
  void Unsubscribe();
  /// Gives back the input and hint locks that a reduction cut short still holds.
  void ReleaseLocks();

  int _movesBeforeMove = -1;  ///< The moves left when the last move was made.
  int _inputLocks = 0;        ///< Taken by reductions under way.
  int _hintLocks = 0;
};

}  // namespace quillmoor
