#pragma once

#include "game/Game.h"

namespace quillmoor {

class LevelInfo;

/// Names the level that is played in place of another.
class LevelReplacementData {
 public:
  std::string mapName;
  int levelIndex = 0;  ///< A level number, from 1.
};

/// The remote changes to the levels of one map.
class LevelModifiersData {
 public:
  template <class Modifier>
  Shared<Modifier> GetModifier(int /*levelNumber*/) const {
    NotBuiltYet("config");
    return nullptr;
  }
  void ApplyModifiersToLevel(int /*levelNumber*/, Shared<LevelInfo> /*level*/) const {
    NotBuiltYet("config");
  }
};

class LevelModifiersWrapper {
 public:
  Shared<LevelModifiersData> GetModifiersForMap(std::string_view /*mapName*/) const {
    NotBuiltYet("config");
    return nullptr;
  }
};

}  // namespace quillmoor
