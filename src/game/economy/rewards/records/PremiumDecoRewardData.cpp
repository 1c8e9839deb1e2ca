/*
 * Builds a decoration prize's resource id and display text from the DecoChoice it holds.
 */
#include "game/economy/rewards/records/PremiumDecoRewardData.h"

#include "engine/reflect/Describe.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(PremiumDecoRewardData) { ENGINE_FIELDS(decoChoice); }

std::string PremiumDecoRewardData::GetZuraResourceId() const {
  // decoChoice is read without a null test, so it must be set first. An identifier of "sofa" gives
  // "ve_premium_sofa".
  return "ve_premium_" + decoChoice->decoChoiceIdentifier;
}

std::optional<RewardResource> PremiumDecoRewardData::GetZuraResource() const {
  return RewardResource{GetZuraResourceId(), RewardResource::Class::Durable,
                        RewardResource::Usage::Deferrable};
}

std::string PremiumDecoRewardData::FormatQuantity(int) const {
  // The amount is ignored; without the localization service the text is empty.
  const auto localization = Service::Get<LocalizationService>();
  return localization ? localization->Localize(decoChoice->displayNameKey) : "";
}

}  // namespace quillmoor
