#pragma once

#include "game/match3/flow/game/ActionQueue.h"
#include "game/match3/flow/game/GameFlowStates.h"

namespace quillmoor {

/// The outer state machine of a level, which leads the engine through the start sequence, play and
/// the ending. At eight moments it waits for whatever actions others have queued.
class GameFlowLogic : public Component {
  ENGINE_TYPE(GameFlowLogic, Component)

 public:
  using GameFlowAction = quillmoor::GameFlowAction;

  static inline Event<> OnStartBoardMusic;
  /// Not between a level and its restart, nor between levels that follow each other directly.
  static inline Event<> OnStopBoardMusic;

  Ref<FSM> fsm;
  Shared<InitGameState> initGameState = MakeShared<InitGameState>();
  Shared<InGameState> inGameState = MakeShared<InGameState>();
  Shared<EndingGameState> endingGameState = MakeShared<EndingGameState>();
  bool LifeConsumed = false;  ///< The player has made a move.

  void InitComponent();
  void ChangeStateToInitGame();
  void ChangeStateToInGame();
  void ChangeStateEndingGame();

  /// `boardNumber` counts for the moments that come for each board, and `response` for a loss.
  void AddActionSpecified(ActionMoments moment, GameFlowAction action, int boardNumber = 0);
  void FinishActionSpecified(ActionMoments moment, int boardNumber = 0, bool response = false);
  /// The flow has reached the moment, and goes on with `continuation`.
  void RunActions(ActionMoments moment, Action<> continuation, int boardNumber = 0);

  void AddActionBeforeObjectivePanel(GameFlowAction action);
  void AddActionAfterTheTilesAreOnTheBoard(GameFlowAction action);
  void AddActionAfterBoostsApplied(GameFlowAction action);
  void AddActionAfterWinStreakEventBoostsApplied(GameFlowAction action);
  void AddActionAfterStartGame(int boardNumber, GameFlowAction action);
  void AddActionAfterEndBoard(int boardNumber, GameFlowAction action);
  void AddActionBeforeFreeFall(GameFlowAction action);

  void FinishOneActionBeforeObjectivePanel();
  void FinishOneActionAfterTheTilesAreOnTheBoard();
  void FinishOneActionAfterBoostsApplied();
  void FinishOneActionAfterWinStreakEventBoostsApplied();
  void FinishOneActionAfterStartGame(int boardNumber);
  void FinishOneActionAfterEndBoard(int boardNumber);
  void FinishOneActionBeforeFreeFall();

  /// When the last of these has finished, play goes on if any has asked for that (by returning
  /// true or with `response`); otherwise the level is lost. Those of one method run as one.
  void AddActionLoseConditionReached(GameFlowAction action);
  void RemoveActionLoseConditionReached(const GameFlowAction& action);
  void FinishOneActionLoseConditionReached(bool response);
  void RunLoseActions();

  /// The goals are shown before the first board only, so any index hides them altogether.
  void HideObjectivePanelUntilBoard(int /*indexBoard*/) { _hideFirstObjectives = true; }
  bool HideFirstObjectives() const { return _hideFirstObjectives; }
  bool ShouldShowObjectivePanel(int currentBoard) const {
    return !_hideFirstObjectives && currentBoard < 1;
  }
  void HideGameUiUntilBoard(int indexBoard) { _gameUiUntilBoardIndex = indexBoard; }
  bool ShouldShowGameUINow(int currentBoard) const {
    return currentBoard >= _gameUiUntilBoardIndex;
  }

  /// Names a special case of the stable-board priorities. Once set it cannot be emptied.
  const std::string& StableBoardSpecialCase() const { return _stableBoardSpecialCaseKey; }
  void SetStableBoardSpecialCase(std::string key);

  void CenterPerspectiveCamera();

 protected:
  void OnDestroy() override;

 private:
  bool StartBoardMusic();
  ActionQueue& QueueOf(ActionMoments moment, int boardNumber);

  std::map<std::pair<ActionMoments, int>, ActionQueue> _queues;  ///< By moment and board.
  std::vector<GameFlowAction> _loseActions;
  int _pendingLoseActions = 0;
  bool _isGameContinue = false;

  std::string _stableBoardSpecialCaseKey;
  bool _hideFirstObjectives = false;
  int _gameUiUntilBoardIndex = -1;
};

}  // namespace quillmoor
