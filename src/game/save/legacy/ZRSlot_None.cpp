/*
 * Writes the earlier game's record as one JSON object with a member for each area. The names for
 * users, tutorials, store, analytics and progression are those that the area constructors read, so
 * a name changed on one side alone loses the stored value.
 */
#include "game/save/legacy/ZRSlot_None.h"

#include "game/save/record/RecordValue.h"
#include "game/save/record/ZRSlot.h"

namespace quillmoor::save::none {

static Json ToRecord(const LevelSlot& slot) { return QUILLMOOR_RECORD(slot, stars, score); }

static Json ToRecord(const ProgressionSlot& slot) {
  return QUILLMOOR_RECORD(slot, name, isLocked, levels);
}

static Json ToRecord(const CharactersInMapSlot& slot) {
  return QUILLMOOR_RECORD(slot, name, currentLevel, currentXp, currentMissions);
}

// The base's members and the first-step ones go into one flat object, because `Analytics` reads
// both from "analytics" directly.
static Json ToRecord(const AnalyticsSlot& slot) {
  return quillmoor::ToRecord(static_cast<const LevelFlowSlot&>(slot))
      .Set("ftueFinished", slot.ftueFinished)
      .Set("ftueLevelButtonsTimes", RecordValue(slot.ftueLevelButtonsTimes).json)
      .Set("ftuePlayButtonsTimes", RecordValue(slot.ftuePlayButtonsTimes).json)
      .Set("ftueNextStep", slot.ftueNextStep);
}

// Areas with a single field still get an object of their own: the age is read from "age" inside
// "user", not from the top level.
Json ZRSlot_None::ToJson() const {
  return MakeRecord({
      {"user", MakeRecord({{"age", user.age}})},
      {"health", MakeRecord({{"lives", health.lives}, {"timeToRefill", health.timeToRefill}})},
      {"progression", progression},
      {"purchases", purchases},
      {"items", MakeRecord({{"powerUps", items.powerUps}})},
      {"inbox", inbox},
      {"analytics", analytics},
      {"tutorials", MakeRecord({{"executedTutorialItems", tutorials.executedTutorialItems},
                                {"executedTutorialGroups", tutorials.executedTutorialGroups}})},
      {"store", MakeRecord({{"productIdsActives", store.productIdsActives},
                            {"bundlesProductIdsPurchased", store.bundlesProductIdsPurchased}})},
      {"characterSlot", characterSlot},
  });
}

}  // namespace quillmoor::save::none
