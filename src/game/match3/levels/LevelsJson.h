#pragma once

#include "game/Game.h"

namespace quillmoor {

/// One level of a map.
class LevelNodeInfo : public Object {
  ENGINE_TYPE(LevelNodeInfo, Object)

 public:
  explicit LevelNodeInfo(int nodeIndex = -1) : index(nodeIndex) {}

  int index;  ///< From 0; -1 for a node that is not from a map.
  std::string pathToEditorFile;
  std::string filename;  ///< The document is at "match3_levels/" + filename.
};

using LevelNodeList = std::vector<Shared<LevelNodeInfo>>;

/// The levels of one map, in order.
class Match3LevelList : public Object {
  ENGINE_TYPE(Match3LevelList, Object)

 public:
  static constexpr const char* kPrimaryMap = "Primary";

  std::string mapName;

  /// The main map ends at the last level that has been released to the player.
  const LevelNodeList& levelNodes() const;
  void SetLevelNodes(LevelNodeList nodes);

 private:
  LevelNodeList _levelNodes;
  mutable LevelNodeList _filteredNodes;
};

/// The list of levels by map. Ask `LevelDataController` about it.
class LevelsJson : public Object {
  ENGINE_TYPE(LevelsJson, Object)

 public:
  /// Throws `JsonError` for a malformed list, or one in which two maps share a name.
  static Shared<LevelsJson> Parse(std::string_view text);

  int version = 0;
  std::vector<Shared<Match3LevelList>> maps;
};

}  // namespace quillmoor
