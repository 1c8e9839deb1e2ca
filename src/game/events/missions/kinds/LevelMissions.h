/*
 * Declares missions that advance by one level per qualifying win, each as a configuration paired
 * with a handler. The shared handler owns the stored count and the win step, and derived handlers
 * mostly replace LevelCounts, the test asked at that moment. The same test answers
 * GetUnsavedProgress during play, so it must give a sensible result before the level is won.
 * Handlers that need more than the current level's data collect it from events in between.
 */
#pragma once

#include "game/events/missions/Mission.h"

namespace quillmoor {

// A forward declaration is enough, as the header names the type only inside Ref.
class LoseMoves;

/// The won-level kinds: each decides at the win whether the level counts, and stores one level.
class CompleteNumberOfLevelsMissionConfigHandler : public Mission {
 public:
  static constexpr char NUMBER_OF_LEVELS_COMPLETED[] = "numberOfLevelsCompleted";

  // A kind that needs its own key passes it here; changing the key for a mission in progress would
  // make its stored count unreachable.
  CompleteNumberOfLevelsMissionConfigHandler(Shared<MissionConfig> config, Json dataStore,
                                             std::string storeKey = NUMBER_OF_LEVELS_COMPLETED);

  // A forecast, not a record: 1 means the level would count if it were won now.
  int GetUnsavedProgress() const override { return LevelCounts() ? 1 : 0; }
  int GetCurrentProgress() const override { return Stored(_storeKey); }
  void SetCurrentProgress(int delta) override;
  void ResetMission() override;

 protected:
  void OnMatch3LogicOnWinGame() override;
  /// Whether the level being played counts if it is won.
  virtual bool LevelCounts() const;

  // Protected because the first-try handler writes the count itself in its own SetCurrentProgress.
  std::string _storeKey;
};

/// Every won level.
class CompleteNumberOfLevelsMissionConfig : public LevelMissionConfig {
  ENGINE_TYPE(CompleteNumberOfLevelsMissionConfig, LevelMissionConfig)

 public:
  Shared<Mission> CreateHandler(Json dataStore) override;
  std::string GetTranslationString() const override;
};

/// Won levels that are hard or very hard.
class CompleteNumberOfLevelsDifficultyMissionConfig : public LevelMissionConfig {
  ENGINE_TYPE(CompleteNumberOfLevelsDifficultyMissionConfig, LevelMissionConfig)

 public:
  Shared<Mission> CreateHandler(Json dataStore) override;
  std::string GetTranslationString() const override;
};

/// Levels won with one character.
class CompleteLevelWithCharacterMissionConfig : public LevelMissionConfig {
  ENGINE_TYPE(CompleteLevelWithCharacterMissionConfig, LevelMissionConfig)

 public:
  // There is no entry for any character, so this kind always asks for a particular one, Ulvetta
  // unless set otherwise.
  enum class CharacterDisplayName { Ulvetta, Orlith, Tumbo };
  static constexpr char NUMBER_OF_TIMES_LEVEL_COMPLETED_WITH_CHARACTER[] =
      "numberOfTimesLevelCompletedWithCharacter";

  Shared<Mission> CreateHandler(Json dataStore) override;
  std::string GetTranslationString() const override;
  std::string GetCharacterDisplayName() const;

  CharacterDisplayName characterDisplayName = CharacterDisplayName::Ulvetta;
};

/// Levels won on their first attempt. The configuration's class name is the one content uses.
class CompleteNumberOfLevelsOnFirstTryMissonConfig : public LevelMissionConfig {
  ENGINE_TYPE(CompleteNumberOfLevelsOnFirstTryMissonConfig, LevelMissionConfig)

 public:
  Shared<Mission> CreateHandler(Json dataStore) override;
  std::string GetTranslationString() const override;
};

// Keeps its attempt record in the data store instead of in members, so it does not depend on this
// object staying alive between attempts.
class CompleteNumberOfLevelsOnFirstTryMissionConfigHandler
    : public CompleteNumberOfLevelsMissionConfigHandler {
 public:
  // These two keys form a pair: the attempt count is valid only for the level named by the first.
  static constexpr char LAST_LEVEL_PLAYED[] = "lastLevelPlayed";
  static constexpr char LEVEL_ATTEMPT_COUNT[] = "levelAttemptCount";

  using CompleteNumberOfLevelsMissionConfigHandler::CompleteNumberOfLevelsMissionConfigHandler;
  ~CompleteNumberOfLevelsOnFirstTryMissionConfigHandler() override;

  void SetCurrentProgress(int delta) override;
  void ResetMission() override;

 protected:
  // There is no matching Subscribe override, because registration happens when a level is loaded.
  void Unsubscribe() override;
  void OnMatch3LogicOnLevelLoaded() override;
  bool LevelCounts() const override;
  // Which tiles were moved does not matter; the call itself marks the start of an attempt.
  void OnNewMove(Ref<AbstractTile> first, Ref<AbstractTile> second);
};

/// Levels won with a number of moves left.
class CompleteNumberOfLevelsWithMovesRemainingMissionConfig : public LevelMissionConfig {
  ENGINE_TYPE(CompleteNumberOfLevelsWithMovesRemainingMissionConfig, LevelMissionConfig)

 public:
  enum class OperationType { GreaterThanEqual, Equal };

  Shared<Mission> CreateHandler(Json dataStore) override;
  std::string GetTranslationString() const override;
  int GetMovesRemaining() const { return _movesRemaining; }
  OperationType GetOperationType() const { return _operationType; }

  // With both defaults, a win with 0 or more moves left counts, but only in a level that has a
  // move counter.
  int _movesRemaining = 0;
  OperationType _operationType = OperationType::GreaterThanEqual;
};

// Picks up the level's move counter when it is added and lets it go at the win or when the level
// is destroyed, so one level's counter never serves the next.
class CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler
    : public CompleteNumberOfLevelsMissionConfigHandler {
 public:
  using CompleteNumberOfLevelsMissionConfigHandler::CompleteNumberOfLevelsMissionConfigHandler;
  ~CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler() override;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  void OnMatch3LogicDestroyed() override;
  void OnMatch3LogicOnWinGame() override;
  bool LevelCounts() const override;
  void OnLoseMovesComponentAdded(Ref<LoseMoves> loseMoves);

  // Null between levels and in levels without a move counter; check it before use.
  Ref<LoseMoves> _loseMoves;
};

}  // namespace quillmoor
