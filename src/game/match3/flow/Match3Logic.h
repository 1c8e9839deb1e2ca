#pragma once

#include <functional>

#include "game/match3/board/BoardTypes.h"
#include "game/match3/flow/stable/EventPriority.h"
#include "game/startup/states/FSM.h"

namespace quillmoor {

class MatchesFinder;

/// The hub of a level's engine. It owns the engine's state machine, decides when the board is
/// stable and has matches destroyed; everything else takes part by following its events.
///
/// The board is stable once nothing has moved, matched or asked for time during a quiet period.
class Match3Logic : public Component {
  ENGINE_TYPE(Match3Logic, Component)

 public:
  // The start of a level. An `int` is a board's position in the level.
  static inline Event<> OnLevelPreLoaded;  ///< The boards are built, and have no tiles yet.
  static inline Event<> OnLevelLoaded;
  static inline Event<float, float> OnShowBoard;  ///< With a delay and a duration.
  static inline Event<> OnZoomBackground;
  static inline Event<> OnShowObjectivePanel;
  static inline Event<> OnApplyBoostsFinished;
  static inline Event<> OnApplyWinStreakEventBoostsFinished;
  static inline Event<int> OnReadyToStartGame;
  static inline Event<int> OnStartGame;
  /// The state in which a running win streak opens its prize box before play, and whether one
  /// runs. The win streak answers them; without them a level starts without.
  static inline std::function<Shared<FSMState>()> makeWinStreakBoostsState;
  static inline std::function<bool()> winStreakIsRunning;

  // Play.
  static inline Event<> OnPlayingGame;  ///< Again after each pause and each continue.
  static inline Event<bool> OnPauseGame;
  static inline Event<> OnStableBoard;
  static inline Event<> OnUnstableBoard;
  static inline Event<Shared<Match>> OnDestroyMatch;         ///< Before its tiles go.
  static inline Event<Shared<Match>> OnDestroyDefaultMatch;  ///< One without line clear or bomb.
  static inline Event<> OnDestroyLastFoundMatches;           ///< After each wave.
  static inline Event<int> OnPlayMultiplierSound;            ///< With the multiplier minus 1.
  static inline Event<Ref<Transform>, int, int> OnPointsObtained;  ///< Place, points, colour.
  static inline Event<> OnTileSpawnersMoved;

  // From one board to the next.
  static inline Event<> OnObjectivesCompleted;
  static inline Event<> OnEndBoard;
  static inline Event<float, float> OnHideBoard;
  static inline Event<int> OnCurrentBoardCleaned;
  static inline Event<int> OnNextBoardLoaded;

  // The end.
  static inline Event<> OnTryToWinGame;
  static inline Event<> OnWinGameImmediate;
  static inline Event<> OnWinGame;   ///< Once the board has settled after the last goal.
  static inline Event<> OnLoseGame;  ///< When a loss is confirmed, and again when it is final.
  static inline Event<> OnLoseGameImmediate;
  static inline Event<> OnLoseConditionReachedSolved;
  static inline Event<> OnFreeFallStateEnter;
  static inline Event<> OnFreeFallStarted;
  static inline Event<int> OnFreeFallPieceCreated;  ///< With the tile type.
  static inline Event<> OnFreeFallBonusSpawnsFinished;
  static inline Event<> OnFreeFallFinished;
  static inline Event<> OnMatch3LogicDestroyed;

  Ref<FSM> fsm;
  Shared<FSMState> loadLevelState, zoomBackgroundState, showObjectiveState, applyBoostsState,
      applyWinStreakEventBoostsState, startGameState, playingGameState, loseConditionReached,
      pauseGameState, winGameState, loseGameState, showBoardState, freeFallState, hideBoardState,
      cleanBoardState, loadNextBoardState;

  Shared<MatchesFinder> matchesFinder;
  std::vector<Ref<SceneObject>> multiLevels;  ///< The level's boards.
  PieceList tileSpawners;                     ///< Those of the board in play.

  bool isMatch3EngineInitialized = false;
  bool isMatch3EngineGameStarted = false;  ///< Play is running: not before, after or in a pause.
  bool isCheckingStableBoard = false;
  bool areBoostsSpawning = false;
  bool arePreLevelBoostsSpawning = false;
  bool hasEnteredWinGameState = false;
  bool HasConsumedLife = false;
  /// The life was taken from a count above the cap (a reward's extra life): a win gives it back
  /// over the cap again, so that winning never costs a life the player was granted.
  bool consumedLifeOverMax = false;
  bool HasUserQuit = false;
  /// From the start of play on the active board until the board is cleaned. A board whose goals
  /// are met before then, as one with nothing to collect, is won once play starts.
  bool isBoardInPlay = false;

  void InitComponents();

  bool IsBoardStable() const { return _isBoardStable; }
  /// A change raises the stable-board sequence or `OnUnstableBoard`.
  void SetIsBoardStable(bool stable);
  /// Keeps the board from turning stable for at least that long. A cooldown taken under a holder
  /// lasts no longer than the holder: `ReleaseStabilityCooldown` ends it early.
  void SetStabilityCooldownTimer(float seconds, const void* holder = nullptr);
  void ReleaseStabilityCooldown(const void* holder);
  bool IsInCooldown() const;
  /// For whoever has changed the board. A check that is running starts its quiet period over.
  void TryCheckStableBoard();
  void StopCheckStableBoard();
  /// Makes sure that another stable board is raised.
  void Unsettle();

  /// Handlers of one priority start together, when those before them have all finished.
  void AddToPrioritizedStableBoard(const EventPriority& priority,
                                   OnEventAction onStableBoardAction);
  void RemoveFromPrioritizedStableBoard(const OnEventAction& onStableBoardAction);
  void RaiseOnStableBoard();
  bool IsRaisingStableBoard() const { return _raisingStableBoard; }

  /// Destroys whatever the finder holds after the delay, which takes at least a frame.
  void DestroyLastFoundMatches(float delay = 0);

  void ChangeStateToLoadLevel() { fsm->ChangeState(loadLevelState); }
  void ChangeStateToShowBoard(float delayedTime, float durationTime);
  void ChangeStateToShowObjective() { fsm->ChangeState(showObjectiveState); }
  void ChangeStateToZoomBackground() { fsm->ChangeState(zoomBackgroundState); }
  /// The extra-moves offer passes "IsFromExtender".
  void ChangeStateToApplyBoosts(const ValueMap& parameters = {});
  void ChangeStateToApplyWinStreakEventBoosts() {
    fsm->ChangeState(applyWinStreakEventBoostsState);
  }
  void ChangeStateToStartGame() { fsm->ChangeState(startGameState); }
  void ChangeStateToPlaying() { fsm->ChangeState(playingGameState); }
  /// Does nothing while the store is open. `fsm->RevertToPreviousState()` resumes.
  void ChangeStateToGamePausedMatch3();
  void ChangeStateToLoseConditionReached() { fsm->ChangeState(loseConditionReached); }
  void ChangeStateToLoseGame();
  /// Does nothing once the player has chosen to quit.
  void ChangeStateToWinGame();
  void ChangeStateToFreeFall() { fsm->ChangeState(freeFallState); }
  void ChangeStateToHideBoard(float delayedTime, float durationTime);
  void ChangeStateToCleanBoard() { fsm->ChangeState(cleanBoardState); }
  void ChangeStateToLoadNextBoard() { fsm->ChangeState(loadNextBoardState); }

  bool IsIn(const Shared<FSMState>& state) const { return fsm && fsm->CurrentState == state; }
  bool IsPlaying() const { return IsIn(playingGameState); }
  /// From the start of the end-of-level bonus until it has finished or been skipped.
  bool IsFreeFall() const;
  bool IsOnLastBoard() const;

  /// The handlers of the board's goals and of the level's limit.
  void OnWinChecked();
  /// Play begins on the active board; a win that came before it is taken now.
  void BeginBoardPlay();
  void OnLoseChecked();
  void FollowConditions();
  void LeaveConditions();
  /// Wins at the end of the frame, unless a last-match effect is under way.
  void CheckLastMatchEffectLaunched();

  void StopFreeFall();
  void HasChosenToQuit() { HasUserQuit = true; }
  void SetIsMatch3EngineGameStarted(bool isStarted) { isMatch3EngineGameStarted = isStarted; }
  bool IsBoardPieceEmpty(int row, int column) const;
  void LaunchOnPointsObtainedEvent(Ref<Transform> position, int totalPoints, int tileColor) {
    OnPointsObtained(position, totalPoints, tileColor);
  }
  void LaunchOnTileSpawnersMoved() { OnTileSpawnersMoved(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void CreateStates();
  Routine CheckStableBoard();
  Routine RaiseStableBoardSequence();
  Routine RaisePrioritized(EventMoment moment);
  Routine DestroyMatches(float delay);
  Routine EndBoard();

  bool _isWinWaitingForPlay = false;
  void HandleOnFirstStartGame();
  void ConsumeLifeOnAnyTileDestroyed();

  std::map<EventPriority, std::vector<OnEventAction>> _prioritizedStableBoardActions;
  RoutineHandle _stableBoardCheck;
  int _lastDestructionFrame = -1;
  float _waitTime = 0;                ///< What is left of the quiet period.
  float _stabilityCooldownTimer = 0;  ///< The cooldown that no holder can end early.
  std::map<const void*, float> _heldCooldowns;
  bool _isBoardStable = false;
  bool _raisingStableBoard = false;
};

}  // namespace quillmoor
