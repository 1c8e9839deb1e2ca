/*
 * Gives derived save areas a common set of level counters, tier records and executed steps over
 * one flow slot. The constructor loads the slot from JSON, and later calls work on it directly.
 * Tier and step calls take the parts of a key, while the two slot lookups take the finished key
 * from GetLevelTierParam.
 */
#pragma once

#include "game/Game.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// The level-flow bookkeeping that the analytics area shares with its legacy form.
class LevelFlowCounters {
 public:
  // These four return references into the slot, so callers can assign or increment in place, and
  // no check is made on the value.
  int& LastLevelPlaying() { return _flow->lastLevelPlaying; }
  int& MaxLevelPlaying() { return _flow->maxLevelPlaying; }
  int& OverallTierTally() { return _flow->overallTierTally; }
  int& ConsecutiveFailCount() { return _flow->consecutiveFailCount; }

  void SetLevelPlayingTier(std::string_view chapter, std::string_view progression, int level,
                           int difficulty);
  int GetLevelPlayingTier(std::string_view chapter, std::string_view progression, int level) const;
  void SetLevelWinTier(std::string_view chapter, std::string_view progression, int level,
                       int difficulty);
  int GetLevelWinTier(std::string_view chapter, std::string_view progression, int level) const;
  /// The stored record, or null. Valid until another tier is set.
  LevelTierSlot* GetLevelPlayingTierSlot(std::string_view key) const;
  // Likewise valid only until another win tier is set, since that can move the list.
  LevelTierSlot* GetLevelWinTierSlot(std::string_view key) const;

  void SetExecutedStepTiming(std::string_view chapter, std::string_view progression, int level,
                             int difficulty);
  bool IsExecutedStepTiming(std::string_view chapter, std::string_view progression, int level,
                            int difficulty) const;

  static std::string GetLevelTierParam(std::string_view chapter, std::string_view progression,
                                       int level);
  static std::string GetStepTimingParam(std::string_view chapter, std::string_view progression,
                                        int level, int difficulty);

 protected:
  // Protected, so that the counters exist only as part of a derived area.
  LevelFlowCounters(Shared<LevelFlowSlot> flow, const Json& stored);

  static std::vector<ActionTimesSlot> ReadActionTimes(const Json& stored, std::string_view key);

 private:
  // Shared ownership keeps the slot alive for as long as the counters use it.
  Shared<LevelFlowSlot> _flow;
};

}  // namespace quillmoor::save
