/*
 * Answers lookups in the levels list by map name and turns condition entries into serializer
 * objects. Level counts, lookups by index and searches by file all go through
 * Match3LevelList::levelNodes(), so on the primary map they see just the released levels. The
 * class keeps no state: callers pass the list in, except to GetMatch3LevelList, which reads the
 * game manager's table.
 */
#include "game/match3/levels/LevelDataController.h"

#include "engine/reflect/Type.h"
#include "game/match3/levels/goals/ConditionSerializers.h"
#include "game/startup/boot/GameManager.h"

namespace quillmoor {
namespace {

std::string NeighbourMapName(LevelDataController::List levelsList, std::string_view mapName,
                             int step) {
  if (!levelsList || mapName.empty()) return {};
  const std::vector<std::string> names = LevelDataController::GetMapNames(levelsList);
  const auto found = std::ranges::find(names, mapName);
  // An empty list of maps also ends here, which keeps the modulo below from dividing by zero.
  if (found == names.end()) return Match3LevelList::kPrimaryMap;
  // Adding the size keeps the dividend from going negative, since % in C++ keeps the sign. With 3
  // maps, one step back from the first gives (0 - 1 + 3) % 3 = 2, the last.
  return names[(found - names.begin() + step + std::ssize(names)) % std::ssize(names)];
}

template <class Serializer>
Shared<Serializer> ReadCondition(std::string_view className, const Json& payload) {
  const Type* type = Type::Find(className);
  // The name must equal the type's full name exactly, and the type must derive from the Serializer
  // asked for, so a class of another family is refused before anything is created or cast.
  if (!type || type->FullName() != className || !type->IsA(Serializer::StaticType()) ||
      !type->CanCreate()) {
    throw JsonError(fmt::format("\"{}\" is no known condition", className));
  }
  const Shared<Serializer> serializer = type->Create().As<Serializer>();
  serializer->Deserialize(payload);
  return serializer;
}

}  // namespace

Shared<Match3LevelList> LevelDataController::GetMap(List levelsList, std::string_view mapName) {
  if (!levelsList) return nullptr;
  for (const Shared<Match3LevelList>& map : levelsList->maps) {
    // Entries are dereferenced unchecked, which relies on LevelsJson::Parse having refused null
    // maps and repeated names.
    if (map->mapName == mapName) return map;
  }
  return nullptr;
}

Shared<Match3LevelList> LevelDataController::GetMatch3LevelList(std::string_view mapName) {
  if (!GameManager::isReady || !GameManager::IsInstanceValid()) return nullptr;
  return GameManager::Instance()->gameChapters.GetOr(mapName);
}

std::vector<std::string> LevelDataController::GetMapNames(List levelsList) {
  std::vector<std::string> names;
  if (!levelsList) return names;
  for (const Shared<Match3LevelList>& map : levelsList->maps) names.push_back(map->mapName);
  return names;
}

std::string LevelDataController::GetNextMapName(List levelsList, std::string_view currentMapName) {
  return NeighbourMapName(levelsList, currentMapName, 1);
}

std::string LevelDataController::GetPreviousMapName(List levelsList,
                                                    std::string_view currentMapName) {
  return NeighbourMapName(levelsList, currentMapName, -1);
}

int LevelDataController::GetCoreLevelsCount(List levelsList, std::string_view mapName) {
  const Shared<Match3LevelList> map = GetMap(levelsList, mapName);
  return map ? static_cast<int>(map->levelNodes().size()) : 0;
}

int LevelDataController::GetPrimaryMapLevelsCount(List levelsList) {
  return GetCoreLevelsCount(levelsList, Match3LevelList::kPrimaryMap);
}

int LevelDataController::GetNumberOfLevelNodesInMap(List levelsList, std::string_view mapName) {
  return GetCoreLevelsCount(levelsList, mapName);
}

Shared<LevelNodeInfo> LevelDataController::GetLevelNodeInfoFromMap(List levelsList,
                                                                   std::string_view mapName,
                                                                   int index) {
  // An unknown map counts 0 levels, so every index fails here and the GetMap below can't return
  // null. A level past the released limit also gives null.
  if (index < 0 || index >= GetCoreLevelsCount(levelsList, mapName)) return nullptr;
  return GetMap(levelsList, mapName)->levelNodes()[index];
}

int LevelDataController::GetLevelNumberIndexFrom(List levelsList, std::string_view levelFileName,
                                                 std::string_view mapName) {
  const Shared<Match3LevelList> map = GetMap(levelsList, mapName);
  if (!map) return -1;
  const LevelNodeList& nodes = map->levelNodes();
  const auto found = std::ranges::find(nodes, levelFileName, &LevelNodeInfo::filename);
  // The result is the position in the list plus one, not the node's own index field. To pass it on
  // to GetLevelNodeInfoFromMap, subtract one: level 5 is index 4.
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin()) + 1;
}

Shared<AbstractWinConditionSerializer> LevelDataController::GetWinCondition(
    std::string_view className, const Json& payload) {
  return ReadCondition<AbstractWinConditionSerializer>(className, payload);
}

Shared<AbstractLoseConditionSerializer> LevelDataController::GetLoseCondition(
    std::string_view className, const Json& payload) {
  return ReadCondition<AbstractLoseConditionSerializer>(className, payload);
}

}  // namespace quillmoor
