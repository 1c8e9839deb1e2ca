#pragma once

#include "game/debug/autoplayer/AutoPlayerBoardInterface.h"
#include "game/debug/autoplayer/ISoakTest.h"

namespace quillmoor {

class AutoPlayerBoardOverlay;

struct AutoPlayerConfig {
  enum class AIType { Manual, Auto };
  enum class MovesType { LevelDefined, Unlimited };
  enum class MatchingBehavior { MatchOnBoardSettled, MatchEveryXSeconds };

  AIType aiType = AIType::Auto;  ///< `Manual` moves on the timer only.
  MovesType movesType = MovesType::LevelDefined;
  float timeScale = 1;
  MatchingBehavior matchingBehavior = MatchingBehavior::MatchOnBoardSettled;
  float matchInterval = 1;
  int numberOfMoveRetriesBeforeRest = 10;  ///< Failures in a row after which it gives up.
  bool keepsWinPopup = false;

  // Changes of the game's speed at random. The waits are whole seconds of real time.
  bool dynamicTimeScaleEnabled = false;
  float timeToWaitForNewTimeScaleSetMin = 1;
  float timeToWaitForNewTimeScaleSetMax = 1;
  float timeScaleMin = 1;
  float timeScaleMax = 1;
};

/// Plays a level by itself, always making the move that promises most, and never at a moment when
/// a person could not. Add the template "AutoPlayer" to the level's scene and call `Init`.
class AutoPlayer : public Component {
  ENGINE_TYPE(AutoPlayer, Component)

 public:
  static constexpr float FIND_MATCH_RETRY_DELAY = 1;

  Event<> OnGameWon;                          ///< After the free fall.
  Event<> OnGameLost;                         ///< Also after an error.
  Event<> OnGameHadError;                     ///< It has given up looking for a move.
  Event<Shared<ISoakTest>> OnSoakTestFailed;  ///< In every frame from then on.
  Event<const AutoPlayerBoardMatch&> OnAboutToMove;

  /// It plays from the moment the goals have been shown, or at once in a level that is under way.
  void Init(const AutoPlayerConfig& config);

  /// Of equally good moves, the one found first.
  static std::optional<AutoPlayerBoardMatch> GetBestPossibleMatch();
  /// Whether the level is waiting for a move, with nothing else going on.
  static bool IsLevelAwaitingMove();

  void EnableVisualDebug();
  void DisableVisualDebug();
  bool VisualDebugEnabled() const;
  void UpdateVisualDebug();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void StartPlaying();
  void FollowLevel();
  bool MovesOnTimer() const;
  void UpdateMoveTimer();
  bool IsReadyToMove();
  void FindAndMakeNextMove();
  bool MakeMatch(const AutoPlayerBoardMatch& match);
  void RetryLater();
  Routine TimeScaleChangeUpdate();

  AutoPlayerConfig _config;
  Ref<AutoPlayerBoardOverlay> _boardOverlay;
  std::vector<Shared<ISoakTest>> _soakTests;
  float _matchIntervalTimer = 0;
  float _timeAtRest = 0;
  int _moveRetryCount = 0;
  bool _playerAllowedToMatch = false;
  bool _isMoveDue = false;
};

}  // namespace quillmoor
