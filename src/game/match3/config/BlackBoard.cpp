/*
 * Keeps game-wide state such as the current map, level and goals, and raises events when it
 * becomes ready, changes map or is destroyed.
 */
#include "game/match3/config/BlackBoard.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/events/EventSystem.h"
#include "game/debug/crash/CrashlyticsController.h"

namespace quillmoor {

ENGINE_DESCRIBE(BlackBoard) { ENGINE_FIELDS(framesPerSecond, editorDeviceLevel); }

void BlackBoard::Awake() {
  Scenes::OnLoaded.Add(this, [] { isLoadingLevel = false; });
  // Set before the event, so that listeners already find it true.
  isReady = true;
  OnBlackBoardReady();
}

void BlackBoard::OnDestroy() {
  OnBlackBoardDestroyed();
  PersistentSingleton::OnDestroy();
}

void BlackBoard::SetCurrentMap(std::string map) {
  if (map == _currentMap) return;
  // Stored before the event, so listeners read the new map; setting the same map again raises
  // nothing.
  _currentMap = std::move(map);
  OnMapChanged();
}

void BlackBoard::SetLevelInfo(Shared<LevelInfo> level) {
  _levelInfo = std::move(level);
  stackedExtenderLevel = 0;
  // Cleared before the null check, so a null level keeps no goals of the previous one.
  goals.clear();
  if (_levelInfo) {
    goals = GoalSummaries::GetLevelGoals(_levelInfo);
  } else {
    CrashlyticsController::SendBreadCrum("Level is null");
  }
}

// The map, the level info and the goals are left as they are.
void BlackBoard::Reset() {
  wasAlreadyCompleted = cameFromGame = cameFromMap = usingMetagame = false;
  isRestart = isWin = isFarthestLevel = false;
  levelNumber = 1;
  levelNumberToStart = -1;
}

void BlackBoard::LockEventSystem() { EventSystem::SetAllEnabled(false); }
void BlackBoard::UnlockEventSystem() { EventSystem::SetAllEnabled(true); }

}  // namespace quillmoor
