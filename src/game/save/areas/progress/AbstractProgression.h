#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "game/Game.h"
#include "game/save/record/ProgressionSlots.h"

namespace quillmoor::save {

/// Level progress by map ("chapter") and track. Level indices are zero-based.
class AbstractProgression {
 public:
  virtual ~AbstractProgression() = default;

  virtual void Deserialize(const Json& stored) = 0;
  virtual bool ExistProgression(std::string_view chapter,
                                std::string_view progressionKey) const = 0;
  /// Both are -1 for an unknown track.
  virtual int FarthestLevelFinished(std::string_view chapter,
                                    std::string_view progressionKey) const = 0;
  virtual int LastLevelIndexFinished(std::string_view chapter,
                                     std::string_view progressionKey) const = 0;
  /// Stores a won level.
  virtual bool AddOrUpdateProgression(std::string_view chapter, std::string_view progressionKey,
                                      int levelIndex, int stars, int score) = 0;
  virtual void UpdateLevelRetryCounter(std::string_view chapter, std::string_view progressionKey,
                                       int levelIndex) = 0;
  virtual void ClearAllLevels(std::string_view chapter, std::string_view progressionKey) = 0;
  virtual int GetNextLevelFromChapter(std::string_view chapter) const = 0;
  /// The level's stored result, or none.
  virtual Shared<LevelSlot> GetLevelInfo(std::string_view chapter, std::string_view progressionKey,
                                         int levelIndex) const = 0;
};

/// Questions about gate names, each of which starts with its digit of order.
struct GateOrder {
  /// The first gate that comes after `order`, or -1.
  static int GetIndexGateFromOrder(const std::vector<std::string>& gates, int order);
  /// The gate that comes last; 0 when there are none.
  static int GetLastIndexGate(const std::vector<std::string>& gates);
};

}  // namespace quillmoor::save
