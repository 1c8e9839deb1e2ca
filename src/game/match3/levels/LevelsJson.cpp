/*
 * Reads the levels list from JSON and decides how much of the primary map is visible. The limit is
 * asked for on each call to levelNodes(), so it can change while the game runs.
 */
#include "game/match3/levels/LevelsJson.h"

#include "engine/reflect/Describe.h"
#include "game/config/global/GlobalConfig.h"
#include "game/meta/world/unlock/WorldUnlockAutomationService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {
namespace {

/// How many levels of the main map are released; no limit outside the running game.
std::optional<int> ReleasedLevels() {
  if (!GameManager::IsInstanceValid()) return std::nullopt;
  const Shared<GlobalConfig> config = GameManager::Instance()->globalConfig;
  if (!config) return std::nullopt;
  const auto unlocks = Service::Get<WorldUnlockAutomationService>();
  // The unlock service decides only if the switch is on and the service exists; otherwise the
  // configured maximum holds.
  return config->enableAutomaticWorldUnlock && unlocks ? unlocks->UnlockedLevel : config->maxLevels;
}

}  // namespace

ENGINE_DESCRIBE(LevelNodeInfo) { ENGINE_FIELDS(index, pathToEditorFile, filename); }

ENGINE_DESCRIBE(Match3LevelList) {
  ENGINE_FIELDS(mapName, _levelNodes);
  type.Alias("levelNodes", [](Self& map) { return map._levelNodes; }, &Self::SetLevelNodes);
}

ENGINE_DESCRIBE(LevelsJson) { ENGINE_FIELDS(version, maps); }

const LevelNodeList& Match3LevelList::levelNodes() const {
  const std::optional<int> limit = mapName == kPrimaryMap ? ReleasedLevels() : std::nullopt;
  if (!limit || *limit >= std::ssize(_levelNodes)) return _levelNodes;
  const int count = std::max(*limit, 0);
  // The copy is always a prefix of _levelNodes, so its size alone tells whether it is current:
  // when the limit goes from 20 to 30, it is refilled. That refill invalidates iterators from an
  // earlier call.
  if (std::ssize(_filteredNodes) != count)
    _filteredNodes.assign(_levelNodes.begin(), _levelNodes.begin() + count);
  return _filteredNodes;
}

void Match3LevelList::SetLevelNodes(LevelNodeList nodes) {
  _levelNodes = std::move(nodes);
  // Without this, a new list under an unchanged limit would still show the old nodes, because the
  // sizes match.
  _filteredNodes.clear();
}

Shared<LevelsJson> LevelsJson::Parse(std::string_view text) {
  const auto list = MakeShared<LevelsJson>();
  ReadJson(Json::Parse(text, "levels list"), *list);
  std::set<std::string> names;
  for (const Shared<Match3LevelList>& map : list->maps) {
    if (!map || !names.insert(map->mapName).second)
      throw JsonError("every map needs a name of its own");
  }
  return list;
}

}  // namespace quillmoor
