/*
 * Describes the live event rewards to reflection, and supplies their analytics resource and the
 * count of match-3 progress.
 */
#include "game/economy/rewards/records/EventRewards.h"

#include "engine/reflect/Describe.h"
#include "game/services/LiveEvents.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventRewardData) { ENGINE_FIELDS(eventId, _inventorySuffix, _reasonForBonus); }
ENGINE_DESCRIBE(EventMatch3CurrencyRewardData) {}
ENGINE_DESCRIBE(EventMatch3ProgressRewardData) {}
ENGINE_DESCRIBE(EventSweepstakesTicketRewardData) {}
// `_transactionType` is a described field, so content can set it, unlike the rewards whose type is
// fixed in code.
ENGINE_DESCRIBE(GrantSweepstakesWinnerRewardData) { ENGINE_FIELDS(_transactionType, eventId); }

// Built on each call from `zuraId()`, so the events share one class and usage and differ by id.
std::optional<RewardResource> EventRewardData::GetZuraResource() const {
  return RewardResource{zuraId(), RewardResource::Class::SoftCurrency,
                        RewardResource::Usage::Deferrable};
}

int EventMatch3ProgressRewardData::GetRewardCount() const {
  const auto events = Service::Get<LiveEvents>();
  // Read from the live event named by `eventId`, not stored in the reward, so it follows the
  // event's progress. Without the service it is 0.
  return events ? events->ProgressMadeIn(eventId) : 0;
}

}  // namespace quillmoor
