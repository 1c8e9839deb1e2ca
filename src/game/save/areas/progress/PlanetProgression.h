#pragma once

#include <functional>

#include "game/Game.h"
#include "game/save/areas/SaveArea.h"
#include "game/save/areas/progress/AbstractProgression.h"

namespace quillmoor::save {

/// The player's level progress. The whole game uses the track "levelNodes"; the main map is
/// "Primary".
class PlanetProgression : SaveArea, public AbstractProgression, public GateOrder {
 public:
  static inline Event<> OnUpdatedProgression;
  /// The number of level nodes on the level map now shown; the map answers it.
  static inline std::function<int()> levelMapNodeCount;

  PlanetProgression(Shared<ZRSlot> record, const Json& jsonDict);

  void Deserialize(const Json& stored) final;
  bool ExistProgression(std::string_view chapter, std::string_view progressionKey) const override;
  int FarthestLevelFinished(std::string_view chapter,
                            std::string_view progressionKey) const override;
  int LastLevelIndexFinished(std::string_view chapter,
                             std::string_view progressionKey) const override;
  bool AddOrUpdateProgression(std::string_view chapter, std::string_view progressionKey,
                              int levelIndex, int stars, int score) override;
  void UpdateLevelRetryCounter(std::string_view chapter, std::string_view progressionKey,
                               int levelIndex) override;
  void ClearAllLevels(std::string_view, std::string_view) override {}
  int GetNextLevelFromChapter(std::string_view chapter) const override;
  Shared<LevelSlot> GetLevelInfo(std::string_view chapter, std::string_view progressionKey,
                                 int levelIndex) const override;

  Shared<PlanetProgressionSlot> GetProgression(std::string_view chapter,
                                               std::string_view progressionKey) const;
  /// False, after raising `OnUpdatedProgression`, when the track exists.
  bool AddProgression(std::string_view chapter, std::string_view progressionKey);
  bool LockProgression(std::string_view chapter, std::string_view progressionKey, bool isLocked);
  /// A missing track is added, locked.
  bool IsLockedProgression(std::string_view chapter, std::string_view progressionKey);
  /// Starts the chapter's levels over.
  void ResetProgression(std::string_view chapter);

  std::vector<std::string> GetProgressionNames() const;
  int GetStarsAchievedUntilLevel(std::string_view chapter, std::string_view progressionKey,
                                 int farthestLevelIndex) const;
  int GetStarsAchievedUntilFarthestLevel(std::string_view chapter,
                                         std::string_view progression) const;
  int GetRetriesForCurrentLevel() const;
  /// The first level below `maxlevelIndex` that has exactly one star, else `maxlevelIndex`.
  int GetFirstExpertLevel(std::string_view chapter, int maxlevelIndex) const;
  static int GetSecondsToRefillLives(DateTime time);

 private:
  PlanetProgressionSlot& EnsureTrack(std::string_view chapter, std::string_view progressionKey);
};

}  // namespace quillmoor::save
