#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The levels of one map.
class Match3LevelList : public Object {
 public:
  std::string mapName;
};

/// The list of levels by map.
class LevelsJson : public Object {
 public:
  std::vector<Shared<Match3LevelList>> maps;
};

}  // namespace quillmoor
