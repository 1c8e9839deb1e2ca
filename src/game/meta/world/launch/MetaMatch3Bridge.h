#pragma once

#include "game/Game.h"

namespace quillmoor {

class IMatch3GameMode;

/// Where the popup before a level was opened from; its parameter "ScreenContext".
enum class ScreenContext { meta, task, retry, winPopup, journey_map };

/// The one way from the meta game and the live events into a level, and from a lost level back.
class MetaMatch3Bridge {
 public:
  static constexpr int STARS_AWARDED_FOR_WIN = 10;

  /// The play button. Opens the popup of the next level, or one that says why there is none to
  /// play. Returns false only for want of a life.
  static bool SetupMatch3IfPossible(Shared<IMatch3GameMode> gameMode, ScreenContext screenContext);
  static Task<> SetupMatch3Config(Shared<IMatch3GameMode> gameMode, ScreenContext screenContext);
  /// Fills the `BlackBoard` for the mode's next level.
  static Task<> ConfigureBlackboard(Shared<IMatch3GameMode> gameMode);
  static void ResetBlackboard();
  /// The mode's level of that number, with whatever the remote configuration changes about it.
  static Task<Shared<LevelInfo>> LoadModifiedLevel(Shared<IMatch3GameMode> gameMode,
                                                   std::string map, int number);
  static void ShowPreLevelPopup(Shared<IMatch3GameMode> gameMode, ScreenContext screenContext);

  /// What follows a loss: an event's offer, the way out for want of a life, a reminder of boosts,
  /// an advertisement, or the retry popup. A player who quit is offered nothing.
  static void ShowRetryPopupOrQuit(bool userQuit);
  static void ShowRetryPopup();
  static bool ShouldShowBoostReminder();

  /// Level numbers count from 1.
  static int GetNextLevelNumberForMap(Shared<MemoryCard> memoryCard, const std::string& mapName);
  static int GetNumberOfLevelsForMap(Shared<MemoryCard> memoryCard, const std::string& mapName);
  static void UpdateLevelProgress(Shared<MemoryCard> memoryCard, const std::string& mapName,
                                  int newLevelNumber);
};

}  // namespace quillmoor
