/*
 * Finds the game mode in play and turns a level number into a loaded level. The number picks a
 * node of the map, the node names the level file, and the node stays on the BlackBoard. The
 * overload for replacements feeds its index and map name into the same path.
 */
#include "game/meta/world/launch/Match3GameModeDefault.h"

#include "game/config/modifiers/LevelModifiers.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/building/Utils.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

Shared<IMatch3GameMode> IMatch3GameMode::Current() {
  const Shared<IMatch3GameMode> mode = BlackBoard::Instance()->gameMode;
  return mode ? mode : GameManager::Instance()->defaultGameMode;
}

Task<Shared<LevelInfo>> Match3GameModeDefault::GetLevelInfo(int levelNumber,
                                                            std::string newMapName) {
  const std::string map = newMapName.empty() ? mapName() : newMapName;
  // Nodes are looked up from 0 while level numbers count from 1, so level 1 asks for index 0.
  const Shared<LevelNodeInfo> node = LevelDataController::GetLevelNodeInfoFromMap(
      GameManager::Instance()->mapConfig, map, levelNumber - 1);
  // A missing node is stored too, so the node of an earlier level does not linger.
  BlackBoard::Instance()->levelNodeInfo = node;
  return node ? Utils::LoadLevelFile(node->filename) : CompletedTask(Shared<LevelInfo>());
}

Task<Shared<LevelInfo>> Match3GameModeDefault::GetLevelInfo(
    const LevelReplacementData& replacement) {
  return GetLevelInfo(replacement.levelIndex, replacement.mapName);
}

bool Match3GameModeDefault::useContinuousPlayMode() const {
  const Shared<MemoryCard> memoryCard = Service::Get<MemoryCard>();
  return memoryCard && memoryCard->user->GetContinuousPlayMode();
}

}  // namespace quillmoor
