/*
 * Fills areas of the earlier game's record from the stored object, each constructor here reading
 * the member named after its area. An area keeps a pointer to its part of the slot and reads and
 * writes through it. The two lists of button counts differ only in the list they use: both build
 * their keys with `ActionKey` and go through `SetTimes` and `GetTimes`.
 */
#include "game/save/legacy/LegacyAreas.h"

#include "game/save/record/StoredFields.h"

namespace quillmoor::save::none {

namespace {

// Object "Play" at level 3 gives "Play_level_3". The key itself is stored, so with another format
// the counts already saved would no longer be found.
std::string ActionKey(std::string_view objectName, int levelNumber) {
  return fmt::format("{}_level_{}", objectName, levelNumber);
}

// Sets the count rather than adding to it. A key is appended only when it is absent; if a list
// holds one twice, the first entry is the one changed and read.
void SetTimes(std::vector<ActionTimesSlot>& actions, const std::string& key, int times) {
  const auto found = std::ranges::find(actions, key, &ActionTimesSlot::actionKey);
  // Leaves here after appending, since `found` is the end iterator and must not be dereferenced
  // below.
  if (found == actions.end()) return actions.push_back({key, times});
  found->times = times;
}

// An action that was never counted reads as 0, the same as one stored with 0.
int GetTimes(const std::vector<ActionTimesSlot>& actions, const std::string& key) {
  const auto found = std::ranges::find(actions, key, &ActionTimesSlot::actionKey);
  return found == actions.end() ? 0 : found->times;
}

}  // namespace

User::User(const Shared<ZRSlot_None>& slot, const Json& jsonDict)
    : _user(Member(slot, slot->user)) {
  StoredFields(jsonDict["user"]).Read("age", _user->age);
}

Store::Store(const Shared<ZRSlot_None>& slot, const Json& jsonDict)
    : _store(Member(slot, slot->store)) {
  StoredFields(jsonDict["store"])
      .Read("productIdsActives", _store->productIdsActives)
      .Read("bundlesProductIdsPurchased", _store->bundlesProductIdsPurchased);
}

Tutorials::Tutorials(const Shared<ZRSlot_None>& slot, const Json& jsonDict)
    : _tutorials(Member(slot, slot->tutorials)) {
  StoredFields(jsonDict["tutorials"])
      .Read("executedTutorialItems", ExecutedTutorialItems())
      .Read("executedTutorialGroups", ExecutedTutorialGroups());
}

// The base reads the level-flow counters and this body the first-step members, both from the same
// stored "analytics" object into the same part of the slot.
Analytics::Analytics(const Shared<ZRSlot_None>& slot, const Json& jsonDict)
    : LevelFlowCounters(Member(slot, slot->analytics), jsonDict["analytics"]),
      _analytics(Member(slot, slot->analytics)) {
  const Json& stored = jsonDict["analytics"];
  StoredFields(stored).Read("ftueFinished", FtueFinished()).Read("ftueNextStep", FtueNextStep());
  _analytics->ftueLevelButtonsTimes = ReadActionTimes(stored, "ftueLevelButtonsTimes");
  _analytics->ftuePlayButtonsTimes = ReadActionTimes(stored, "ftuePlayButtonsTimes");
}

void Analytics::SetFTUELevelButtonTimes(std::string_view objectName, int levelNumber, int times) {
  SetTimes(_analytics->ftueLevelButtonsTimes, ActionKey(objectName, levelNumber), times);
}

int Analytics::GetFTUELevelButtonTimes(std::string_view objectName, int levelNumber) const {
  return GetTimes(_analytics->ftueLevelButtonsTimes, ActionKey(objectName, levelNumber));
}

void Analytics::SetFTUEPlayButtonTimes(std::string_view objectName, int levelNumber, int times) {
  SetTimes(_analytics->ftuePlayButtonsTimes, ActionKey(objectName, levelNumber), times);
}

int Analytics::GetFTUEPlayButtonTimes(std::string_view objectName, int levelNumber) const {
  return GetTimes(_analytics->ftuePlayButtonsTimes, ActionKey(objectName, levelNumber));
}

}  // namespace quillmoor::save::none
