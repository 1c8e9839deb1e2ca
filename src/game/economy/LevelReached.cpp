/*
 * Turns the farthest finished level in the save into the index of the one after it: 6 gives 7.
 */
#include "game/economy/LevelReached.h"

#include "game/match3/config/BlackBoard.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/QuillmoorConstants.h"

namespace quillmoor {

int LevelIndexReached(const MemoryCard& memoryCard) {
  const std::string& current = BlackBoard::Instance()->currentMap();
  // Without a current map, progress is read from the primary map.
  const std::string map = current.empty() ? QuillmoorConstants::PRIMARY_MAP_NAME : current;
  return memoryCard.planetProgression->FarthestLevelFinished(map, QuillmoorConstants::LEVEL_NODES) +
         1;
}

}  // namespace quillmoor
