#pragma once

#include "engine/system/Guid.h"
#include "game/Game.h"
#include "game/match3/config/DifficultyCategory.h"
#include "game/match3/levels/queries/GoalSummaries.h"
#include "game/startup/boot/Singleton.h"

namespace quillmoor {

class ChapterList;
class IMatch3GameMode;
class LevelNodeInfo;

/// Tells a level what to play, and the screens around it how it went. It outlives scenes and is
/// never saved.
class BlackBoard : public PersistentSingleton<BlackBoard> {
  ENGINE_TYPE(BlackBoard, Component)

 public:
  using Boosts = std::vector<Shared<InGameBoostConfig>>;

  static inline Event<> OnMapChanged;
  static inline Event<> OnBlackBoardReady;
  static inline Event<> OnBlackBoardDestroyed;
  /// Set by whoever starts a level, so that nobody starts another; any scene load clears it.
  static inline bool isLoadingLevel = false;
  static inline bool isReady = false;

  int framesPerSecond = 60;
  int editorDeviceLevel = 0;

  // What to play.
  int levelNumber = 0;  ///< From 1.
  int levelNumberToStart = -1;
  DifficultyEnum difficulty = DifficultyEnum::Normal;
  Shared<LevelNodeInfo> levelNodeInfo;
  Shared<IMatch3GameMode> gameMode;
  Shared<LevelCharacterInfo> selectedLevelCharacterInfo;
  std::vector<std::vector<GoalWinConditionData>> goals;  ///< For each board of `levelInfo`.
  Boosts inGameBoostConfigs;
  Boosts selectedBoosts;
  Boosts unlimitedBoosts;
  bool cameFromMap = false;
  bool usingMetagame = false;
  bool isFarthestLevel = false;
  bool wasAlreadyCompleted = false;
  bool preLevelAdBoostUsed = false;

  // How it went.
  Guid RoundUUID;
  int stackedExtenderLevel = 0;  ///< Extra-moves offers bought in this round.
  bool cameFromGame = false;
  bool isRestart = false;
  bool isWin = false;

  // For the whole run.
  std::string lastVisitedChapterId;
  Shared<ChapterList> chapterList;
  int TotalLevelAttempts = 0;
  std::map<int, int> LevelAttempts;  ///< By level number.

  const std::string& currentMap() const { return _currentMap; }
  void SetCurrentMap(std::string map);
  const Shared<LevelInfo>& levelInfo() const { return _levelInfo; }
  /// Also works out `goals` and forgets the extra moves bought.
  void SetLevelInfo(Shared<LevelInfo> level);

  /// Forgets where the player came from and how the last level went.
  void Reset();
  /// Freezes all interface input, whatever the input manager's locks say.
  void LockEventSystem();
  void UnlockEventSystem();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string _currentMap;
  Shared<LevelInfo> _levelInfo;
};

}  // namespace quillmoor
