#pragma once

#include "game/match3/levels/LevelsJson.h"

namespace quillmoor {

class AbstractLoseConditionSerializer;
class AbstractWinConditionSerializer;

/// Questions about the levels list. An unknown map or index gets an empty answer, never an error.
class LevelDataController {
 public:
  using List = const Shared<LevelsJson>&;

  static int Version(List levelsList) { return levelsList->version; }
  static Shared<Match3LevelList> GetMap(List levelsList, std::string_view mapName);
  /// From the game manager's table; nothing before the game is ready.
  static Shared<Match3LevelList> GetMatch3LevelList(std::string_view mapName);
  static std::vector<std::string> GetMapNames(List levelsList);
  /// Both wrap around, and answer "Primary" for a name that is not in the list.
  static std::string GetNextMapName(List levelsList, std::string_view currentMapName);
  static std::string GetPreviousMapName(List levelsList, std::string_view currentMapName);

  static int GetCoreLevelsCount(List levelsList, std::string_view mapName);
  static int GetPrimaryMapLevelsCount(List levelsList);
  static int GetNumberOfLevelNodesInMap(List levelsList, std::string_view mapName);
  /// `index` counts from 0.
  static Shared<LevelNodeInfo> GetLevelNodeInfoFromMap(List levelsList, std::string_view mapName,
                                                       int index);
  /// The number, from 1, of the first level with that file; -1 when there is none.
  static int GetLevelNumberIndexFrom(List levelsList, std::string_view levelFileName,
                                     std::string_view mapName);

  /// Read one entry of a condition container. An unknown class or a bad payload throws `JsonError`.
  static Shared<AbstractWinConditionSerializer> GetWinCondition(std::string_view className,
                                                                const Json& payload);
  static Shared<AbstractLoseConditionSerializer> GetLoseCondition(std::string_view className,
                                                                  const Json& payload);
};

}  // namespace quillmoor
