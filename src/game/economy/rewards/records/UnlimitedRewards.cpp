/*
 * Builds the resource ids and the time text of rewards that last a number of minutes. The ids
 * carry the minutes, so each length is a resource of its own.
 */
#include "game/economy/rewards/records/UnlimitedRewards.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"
#include "game/startup/time/TimeSpanUtils.h"

namespace quillmoor {

ENGINE_DESCRIBE(DurationRewardData) { ENGINE_FIELDS(numberOfMinutes); }
ENGINE_DESCRIBE(UnlimitedLivesRewardData) {}
ENGINE_DESCRIBE(UnlimitedBoostsRewardData) { ENGINE_FIELDS(boostId); }

std::optional<RewardResource> DurationRewardData::GetZuraResource() const {
  return RewardResource{GetZuraResourceId(), RewardResource::Class::Consumable,
                        RewardResource::Usage::Immediate};
}

std::string DurationRewardData::FormatQuantity(int amount) const {
  return TimeSpanUtils::FormatTimeSpanToString(TimeSpan::FromMinutes(amount));
}

std::string UnlimitedLivesRewardData::GetZuraResourceId() const {
  return fmt::format("unlimited_lives_{}", numberOfMinutes);
}

std::string UnlimitedBoostsRewardData::GetZuraResourceId() const {
  // The boost id is put in lower case first: "Rocket" for 30 minutes gives
  // "unlimited_boosts_rocket_30".
  return fmt::format("unlimited_boosts_{}_{}", strings::ToLower(boostId), numberOfMinutes);
}

}  // namespace quillmoor
