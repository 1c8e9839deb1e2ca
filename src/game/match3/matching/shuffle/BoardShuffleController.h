#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class MatchesUndoer;

/// Keeps the board playable: clears a new board of ready matches, and shuffles a board that has no
/// move left. Too many shuffles in a row fail the level.
class BoardShuffleController : public Component {
  ENGINE_TYPE(BoardShuffleController, Component)

 public:
  /// Returns true when it is done at once; otherwise it calls `FinishOneActionBeforeReshuffle`.
  using ShuffleAction = std::function<bool()>;

  static inline Event<> OnInitialLoadShuffleComplete;
  static inline Event<> OnBoardShuffleRequired;
  static inline Event<> OnBoardShuffleFinished;
  static inline Event<bool> OnBoardShuffleWithMatch;  ///< Whether a move now exists.
  static inline Event<> OnBoardPreparedToWork;
  static inline Event<> OnBoardShuffleFailed;

  Ref<SceneObject> prefabEffectReshuffle;
  float tweensDuration = 0.5f;
  int maxConsecutiveShuffles = 5;
  bool checkDirtyBoardOnStart = false;
  bool isBoardReshuffling = false;
  /// While set, the tiles that are hidden for the shuffle still count as movable.
  bool isBoardPostShuffleStabilizing = false;

  void InitComponent();
  /// For a level's first board, and for each later one.
  void LoadBoard();
  void ResetShuffle();

  /// Locks are counted for each sender, and lapse with it.
  void BlockShuffle(ObjectRef sender);
  void UnblockShuffle(ObjectRef sender);
  bool IsShufflingBlocked() const;

  void AddActionBeforeReshuffle(ShuffleAction action);
  void FinishOneActionBeforeReshuffle();
  /// Starts a shuffle.
  void ShuffleRequired();

 private:
  void HandleOnStableBoardEvent();
  bool MustWaitToCheck() const;
  Routine DoPossibleMatchesCheck();
  Routine TryUndoMatchesAndEnsurePossibleMatch();
  void EnsurePossibleMatch(bool isBoardSetup);

  bool ShowShufflingDialog();
  void InitReshuffle();
  void StartReshuffleTilesAnim();
  void SwitchTilesRandomly();
  void ShowHiddenTiles();
  void RaiseBoardShuffleFinishedEvent();

  Ref<TutorialDialogScreen> _shufflingDialogPrefab;
  float _shufflingDialogDismissDelay = 1;
  std::string _boardShuffleAudioKey;

  Shared<MatchesUndoer> _matchesUndoer;
  PieceList _piecesToReshuffle;
  std::vector<ShuffleAction> _actionsBeforeShuffle;
  std::map<ObjectRef, int> _shuffleLocks;
  RoutineHandle _possibleMatchesCheck;
  int _pendingActions = 0;
  int _consecutiveShuffles = 0;
  int _flierCount = 0;  ///< Goal pieces on their way to the panel.
  bool _possibleMatchExists = false;
  bool _shuffleHasFailed = false;
};

}  // namespace quillmoor
