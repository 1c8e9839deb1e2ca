/*
 * Describes the player rewards for reflection and fills map progress from text parameters.
 */
#include "game/economy/rewards/records/PlayerRewards.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"

namespace quillmoor {

ENGINE_DESCRIBE(GrantAdulthoodRewardData) {}
ENGINE_DESCRIBE(GrantChildhoodRewardData) {}
ENGINE_DESCRIBE(GrantMatch3ProgressRewardData) { ENGINE_FIELDS(mapName, level, stars, score); }

void GrantMatch3ProgressRewardData::ApplyParameters(const Parameters& parameters) {
  // A missing key keeps the number already held, while text that is no integer sets 0: "7" gives
  // 7, "x" gives 0.
  const auto read = [&](const char* key, int& number) {
    if (const std::string* text = parameters.Find(key))
      number = strings::TryParseInt(*text).value_or(0);
  };
  read("level", level);
  read("stars", stars);
  read("score", score);
  mapName = parameters.GetOr("map", mapName);
}

}  // namespace quillmoor
