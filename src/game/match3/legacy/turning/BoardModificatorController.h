#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/levels/document/MechanicInfos.h"

namespace quillmoor {

class GameBoard;
class MovesListener;
class TurnBoardModificatorRenderer;

/// Takes whole outer rows and columns out of the board and puts them back, and counts how far each
/// side has come in.
class BoardModificatorController : public AbstractBoardController {
  ENGINE_TYPE(BoardModificatorController, AbstractBoardController)

 public:
  /// After every change that took place.
  static inline Event<BoardModificatorAction, BoardModificatorSense> OnBoardModified;

  int minRowsInBoard = 2;
  int minColsInBoard = 2;
  std::map<BoardModificatorSense, int> sensesReduction;

  void InitComponent() override;

  Ref<GameBoard> Board() const;
  int CurrentRows() const;
  int CurrentCols() const;

  bool ModifyBoard(BoardModificatorAction action, BoardModificatorSense sense);
  bool CanModifyBoard(BoardModificatorAction action, BoardModificatorSense sense) const;
  bool CanCompactBoard(BoardModificatorSense sense) const;
  bool CanExpandBoard(BoardModificatorSense sense) const;
  bool CanCompactRow() const { return CurrentRows() - 1 >= minRowsInBoard; }
  bool CanCompactCol() const { return CurrentCols() - 1 >= minColsInBoard; }

 protected:
  bool CompactBoard(BoardModificatorSense sense);
  bool ExpandBoard(BoardModificatorSense sense);
  int Taken(BoardModificatorSense sense) const;
};

/// A board that shrinks by steps: every so many moves, at a stable board, it takes in the sides
/// of the current step of its sequence, moves a counter on the HUD and a wall beside the board.
class TurnBoardModificatorController : public BoardModificatorController {
  ENGINE_TYPE(TurnBoardModificatorController, BoardModificatorController)

 public:
  /// Once the board can shrink no further.
  static inline Event<> OnFullTurnModificator;

  bool loopSequence = false;
  /// The level's steps, copied: a retry reads the level's own list afresh.
  std::vector<TurnBoardModificatorData> compactorSequence;
  int sequenceIndex = 0;
  Ref<MovesListener> movesListener;
  Ref<TurnBoardModificatorRenderer> controllerRenderer;

  void InitComponent() override;
  void AddMoves(int moves);
  /// The step at `sequenceIndex`, if any.
  TurnBoardModificatorData* CurrentStep();

 protected:
  void OnDestroy() override;

 private:
  void HandleOnStableBoardMovesCompleted(Action<> onFinish);
  bool ModifyBoard();
  void ManageNextSequence();
  void SetCurrentMovesListener();
  void UpdateRenderer(bool boardModified);

  bool _initialized = false;
};

}  // namespace quillmoor
