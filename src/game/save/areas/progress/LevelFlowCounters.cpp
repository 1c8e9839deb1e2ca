/*
 * Keeps the difficulty tier at which each level was played and won, and which timing steps were
 * carried out. Chapter, progression and level are joined into one text key; setters and getters
 * build it with the same function, which is how they find the same record. Records live in plain
 * lists that are searched from the front, and all of them belong to the flow slot given to the
 * constructor.
 */
#include "game/save/areas/progress/LevelFlowCounters.h"

#include <fmt/format.h>
#include <algorithm>

#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

namespace {

using Tiers = std::vector<LevelTierSlot>;

// A member that is missing or of the wrong type becomes a default value; the entry itself is kept.
Tiers ReadTiers(const StoredFields& fields, std::string_view key) {
  Tiers tiers;
  for (const Json& stored : fields.Objects(key)) {
    tiers.push_back({stored["levelTierKey"].StringOr(), stored["difficulty"].IntOr()});
  }
  return tiers;
}

LevelTierSlot* FindTier(Tiers& tiers, std::string_view key) {
  // The first match counts, so a repeated key later in a loaded list is never reached.
  const auto found = std::ranges::find(tiers, key, &LevelTierSlot::levelTierKey);
  return found == tiers.end() ? nullptr : &*found;
}

void SetTier(Tiers& tiers, const std::string& key, int difficulty) {
  // The record is looked up again after the append, since push_back can move the list and leave an
  // earlier pointer dangling. The second lookup cannot fail.
  if (!FindTier(tiers, key)) tiers.push_back({key, 0});
  FindTier(tiers, key)->difficulty = difficulty;
}

// A missing record and a stored difficulty of 0 give the same answer.
int DifficultyOf(const LevelTierSlot* tier) { return tier ? tier->difficulty : 0; }

}  // namespace

// The slot must not be null, as the body writes to it at once. The parameter has been moved from
// by then, so the body uses the member.
LevelFlowCounters::LevelFlowCounters(Shared<LevelFlowSlot> flow, const Json& stored)
    : _flow(std::move(flow)) {
  const StoredFields fields(stored);
  fields.Read("lastLevelPlaying", _flow->lastLevelPlaying)
      .Read("maxLevelPlaying", _flow->maxLevelPlaying)
      .Read("overallTierTally", _flow->overallTierTally)
      .Read("consecutiveFailCount", _flow->consecutiveFailCount)
      .Read("levelsStepTiming", _flow->levelsStepTiming);
  _flow->levelPlayingTierSlots = ReadTiers(fields, "levelPlayingTierSlots");
  _flow->levelWinTierSlots = ReadTiers(fields, "levelWinTierSlots");
}

// Entries keep their stored order, and repeated action keys are not merged.
std::vector<ActionTimesSlot> LevelFlowCounters::ReadActionTimes(const Json& stored,
                                                                std::string_view key) {
  std::vector<ActionTimesSlot> list;
  for (const Json& entry : StoredFields(stored).Objects(key)) {
    list.push_back({entry["actionKey"].StringOr(), entry["times"].IntOr()});
  }
  return list;
}

void LevelFlowCounters::SetLevelPlayingTier(std::string_view chapter, std::string_view progression,
                                            int level, int difficulty) {
  // Setting a tier again overwrites the record, so setting adds no second one for a level.
  SetTier(_flow->levelPlayingTierSlots, GetLevelTierParam(chapter, progression, level), difficulty);
}

int LevelFlowCounters::GetLevelPlayingTier(std::string_view chapter, std::string_view progression,
                                           int level) const {
  return DifficultyOf(GetLevelPlayingTierSlot(GetLevelTierParam(chapter, progression, level)));
}

void LevelFlowCounters::SetLevelWinTier(std::string_view chapter, std::string_view progression,
                                        int level, int difficulty) {
  SetTier(_flow->levelWinTierSlots, GetLevelTierParam(chapter, progression, level), difficulty);
}

int LevelFlowCounters::GetLevelWinTier(std::string_view chapter, std::string_view progression,
                                       int level) const {
  // Gives 0 for a level without a win tier.
  return DifficultyOf(GetLevelWinTierSlot(GetLevelTierParam(chapter, progression, level)));
}

LevelTierSlot* LevelFlowCounters::GetLevelPlayingTierSlot(std::string_view key) const {
  return FindTier(_flow->levelPlayingTierSlots, key);
}

LevelTierSlot* LevelFlowCounters::GetLevelWinTierSlot(std::string_view key) const {
  return FindTier(_flow->levelWinTierSlots, key);
}

void LevelFlowCounters::SetExecutedStepTiming(std::string_view chapter,
                                              std::string_view progression, int level,
                                              int difficulty) {
  // Appends without looking for an earlier entry; a caller that wants a step once must ask
  // IsExecutedStepTiming first.
  _flow->levelsStepTiming.push_back(GetStepTimingParam(chapter, progression, level, difficulty));
}

bool LevelFlowCounters::IsExecutedStepTiming(std::string_view chapter, std::string_view progression,
                                             int level, int difficulty) const {
  return Holds(_flow->levelsStepTiming,
               GetStepTimingParam(chapter, progression, level, difficulty));
}

std::string LevelFlowCounters::GetLevelTierParam(std::string_view chapter,
                                                 std::string_view progression, int level) {
  // For "forest", "main" and 3 this gives "forest_main_level_3". The keys are stored in the save,
  // so another format would no longer match old records.
  return fmt::format("{}_{}_level_{}", chapter, progression, level);
}

std::string LevelFlowCounters::GetStepTimingParam(std::string_view chapter,
                                                  std::string_view progression, int level,
                                                  int difficulty) {
  // Adds the difficulty to the level key, as in "forest_main_level_3_tier_2", so each difficulty
  // of a level counts as its own step.
  return fmt::format("{}_tier_{}", GetLevelTierParam(chapter, progression, level), difficulty);
}

}  // namespace quillmoor::save
