#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"

namespace quillmoor {

/// The result of one level.
struct AbstractLevelSlot {
  int stars = 0;
  int score = 0;
  int retries = 0;
};

/// A level's result with the zero-based index of the level.
struct LevelSlot : AbstractLevelSlot {
  /// Keeps the larger of each value.
  void Update(const LevelSlot& updatedSlot);
  /// By level index; a missing slot sorts first.
  int CompareTo(const LevelSlot* other) const;

  int levelIndex = 0;
};

/// A named track of level results.
struct AbstractProgressionSlot {
  virtual ~AbstractProgressionSlot() = default;

  /// The result at that list position, or none.
  virtual Shared<LevelSlot> GetAbstractLevelSlot(int index) const;

  std::string name;
  std::vector<Shared<LevelSlot>> levels;
};

/// A map's track. It keeps the results of the most recent levels only.
struct PlanetProgressionSlot : AbstractProgressionSlot {
  static constexpr int LEVEL_STORAGE_LIMIT = 2;

  explicit PlanetProgressionSlot(std::string trackName) { name = std::move(trackName); }

  /// The last level finished, else the last one with a result, else -1.
  int farthestLevelFinished() const;
  /// The result of the level with that index, or none.
  Shared<LevelSlot> GetAbstractLevelSlot(int index) const override;
  /// Stores a result; one for a level already passed drops the results stored so far.
  void PushLevelSlotToProgression(const LevelSlot& levelSlot);
  void TrimLevelList();

  bool isLocked = false;
  int lastLevelIndexFinished = -1;
};

}  // namespace quillmoor
