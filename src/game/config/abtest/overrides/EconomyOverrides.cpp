/*
 * Writes the replacement values of a test into reward, room, decoration and rating objects. Each
 * kind is declared with the name of the type it works on, and its PerformOverrides() casts the
 * object it receives to that type and edits it in place. Overrides aimed at one particular asset
 * compare it first and leave others as they are, while the two configuration overrides change
 * whichever object they are given.
 */
#include "game/config/abtest/overrides/EconomyOverrides.h"

#include "engine/reflect/Describe.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/progression/RoomReward.h"
#include "game/services/rateme/RateMeService.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

QUILLMOOR_OVERRIDE_KIND(RewardDataABTestOverrideData, "CoinRewardData", rewardData,
                        replacementQuantity)
QUILLMOOR_OVERRIDE_KIND(RoomRewardABTestOverrideData, "RoomReward", roomRewardToOverride,
                        replacementRewardData)
QUILLMOOR_OVERRIDE_KIND(DecoSetChoicesABTestOverrideData, "DecoSet", _decoSetUid,
                        _decoSetChoicesOverrideDataKey)
QUILLMOOR_OVERRIDE_KIND(MetaDecoServiceConfigABTestOverrideData, "MetaDecoServiceConfig",
                        storefrontSortingTechniqueOverride)
QUILLMOOR_OVERRIDE_KIND(AppRaterV2ABTestOverrideData, "RateMeServiceConfig", _rateMeV2Enabled)

void RewardDataABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  // Other coin rewards come through here too, so the identity check has to precede the write;
  // without it they would all pay the replacement quantity.
  if (SameAsset(rewardData, data.Peek())) data.As<CoinRewardData>()->quantity = replacementQuantity;
}

void RoomRewardABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  if (SameAsset(roomRewardToOverride, data.Peek()))
    data.As<RoomReward>()->RewardToGrant = replacementRewardData;
}

void DecoSetChoicesABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  const auto set = data.As<DecoSet>();
  if (set->uid() != _decoSetUid) return;
  const auto service = Service::Get<MetaDecoService>();
  // A key the service already reports for this set wins over the test, so the choices do not
  // change under the player. When the service is missing, the test's key is applied.
  if (service && !service->GetDecoSetChoicesOverrideKey(_decoSetUid).empty()) return;
  set->decoChoicesOverrideDataKey = _decoSetChoicesOverrideDataKey;
}

void MetaDecoServiceConfigABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  // There is no condition on this write, so a test that leaves the field alone still sets the
  // technique to its default, All.
  data.As<MetaDecoServiceConfig>()->storefrontSortingTechnique = storefrontSortingTechniqueOverride;
}

void AppRaterV2ABTestOverrideData::PerformOverrides(Ref<Object> data) const {
  data.As<RateMeServiceConfig>()->rateMeV2Enabled = _rateMeV2Enabled;
}

}  // namespace quillmoor
