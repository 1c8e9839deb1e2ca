/*
 * Merges and orders level results, and keeps a map's track down to its newest few. After a push,
 * `levels` is sorted by level index and holds at most two results, so list position and level
 * index differ and the map's track looks a level up by its index.
 */
#include "game/save/record/ProgressionSlots.h"

#include <algorithm>

namespace quillmoor {

void LevelSlot::Update(const LevelSlot& updatedSlot) {
  stars = std::max(stars, updatedSlot.stars);
  score = std::max(score, updatedSlot.score);
  retries = std::max(retries, updatedSlot.retries);
}

int LevelSlot::CompareTo(const LevelSlot* other) const {
  if (!other || levelIndex > other->levelIndex) return 1;
  return levelIndex < other->levelIndex ? -1 : 0;
}

Shared<LevelSlot> AbstractProgressionSlot::GetAbstractLevelSlot(int index) const {
  return index >= 0 && index < std::ssize(levels) ? levels[index] : nullptr;
}

int PlanetProgressionSlot::farthestLevelFinished() const {
  if (lastLevelIndexFinished >= 0) return lastLevelIndexFinished;
  return levels.empty() ? -1 : levels.back()->levelIndex;
}

Shared<LevelSlot> PlanetProgressionSlot::GetAbstractLevelSlot(int index) const {
  const auto found = std::ranges::find(levels, index, &LevelSlot::levelIndex);
  return found == levels.end() ? nullptr : *found;
}

void PlanetProgressionSlot::PushLevelSlotToProgression(const LevelSlot& levelSlot) {
  // With 5 and 6 stored, pushing 5 again clears both and leaves only the new 5, while pushing 7
  // leaves 6 and 7.
  if (!levels.empty() && levelSlot.CompareTo(levels.back().get()) <= 0) levels.clear();
  levels.push_back(MakeShared<LevelSlot>(levelSlot));
  TrimLevelList();
}

void PlanetProgressionSlot::TrimLevelList() {
  std::ranges::stable_sort(levels, {}, &LevelSlot::levelIndex);
  if (std::ssize(levels) > LEVEL_STORAGE_LIMIT) {
    levels.erase(levels.begin(), levels.end() - LEVEL_STORAGE_LIMIT);
  }
}

}  // namespace quillmoor
