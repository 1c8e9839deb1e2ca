#pragma once

#include "game/save/areas/progress/AbstractProgression.h"
#include "game/save/legacy/ZRSlot_None.h"

namespace quillmoor::save::none {

/// The earlier game's level progress, which keeps the result of every level. Pointers that it hands
/// out are valid until the next track or level is added.
class Progression : public GateOrder {
 public:
  static inline Event<> OnUpdatedProgression;

  Progression(Shared<ZRSlot_None> record, const Json& jsonDict);

  bool ExistProgression(std::string_view chapter, std::string_view key) const {
    return GetProgression(chapter, key) != nullptr;
  }
  ProgressionSlot* GetProgression(std::string_view chapter, std::string_view key) const;
  /// False, after raising `OnUpdatedProgression`, when the track exists.
  bool AddProgression(std::string_view chapter, std::string_view key);
  std::vector<std::string> GetProgressionNames() const { return slot->progression.Keys(); }
  /// Both add a missing track, unlocked.
  void LockProgression(std::string_view chapter, std::string_view key, bool isLocked) {
    EnsureTrack(chapter, key).isLocked = isLocked;
  }
  bool IsLockedProgression(std::string_view chapter, std::string_view key) {
    return EnsureTrack(chapter, key).isLocked;
  }

  int FarthestLevelFinished(std::string_view chapter, std::string_view key) const;
  const LevelSlot* GetLevelInfo(std::string_view chapter, std::string_view key,
                                int levelIndex) const;
  /// False, changing nothing, for a level that would leave a gap.
  bool AddOrUpdateProgression(std::string_view chapter, std::string_view key, int levelIndex,
                              int stars, int score);
  void ClearAllLevels(std::string_view, std::string_view) {}

  int GetStarsAchievedUntilLevel(std::string_view chapter, std::string_view key,
                                 int farthestLevelIndex) const;
  /// As far as the current save has come.
  int GetStarsAchievedUntilFarthestLevel(std::string_view chapter,
                                         std::string_view progression) const;
  int GetFirstExpertLevel(std::string_view chapter, int maxlevelIndex) const;
  /// The last level finished again, when the map has no more.
  int GetNextLevelFromChapter(std::string_view chapter) const;

 private:
  ProgressionSlot& EnsureTrack(std::string_view chapter, std::string_view key);

  Shared<ZRSlot_None> slot;
};

}  // namespace quillmoor::save::none
