/*
 * Describes the reward assets to reflection and holds the logic that rewards share: turning a
 * count into display text, and making a copy that carries a backend item's parameters. Text passes
 * through the virtual `FormatQuantity` and parameters through the virtual `ApplyParameters`, so a
 * kind of reward changes either path by overriding one step.
 */
#include "game/economy/rewards/RewardData.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace quillmoor {

ENGINE_DESCRIBE(RewardsRendererDataConfig) {
  type.Field("rewardType", &Self::type);  // In content, "type" names the class.
  ENGINE_FIELDS(displayNameLocalizationKey, descriptionText, descriptionLocalizationKey,
                countStringFormat, richTextSpriteAtlasIndex, rewardSpriteRef, meterSpriteRef,
                rewardScreenPrefabRef, rewardScreenAnimationPrefabRef, model);
}
ENGINE_DESCRIBE(PrizeChestRendererDataConfig) { ENGINE_FIELDS(chestType, openChestSpriteRef); }
ENGINE_DESCRIBE(PlayFabRewardDataConfig) { ENGINE_FIELDS(UsageCount, UsagePeriodInMinutes); }
ENGINE_DESCRIBE(RewardData) {
  ENGINE_FIELDS(rewardRendererDataConfig, playFabRewardDataConfig, disabled);
}
ENGINE_DESCRIBE(ReplacementRewards) { ENGINE_FIELDS(_replacementRewardsReferences); }
ENGINE_DESCRIBE(ReplacementRewards::Replacement) { ENGINE_FIELDS(reward, replacement); }

std::string RewardData::FormatQuantity(int amount) const {
  // The count replaces {0} in the config's format, so `rewardRendererDataConfig` has to be set
  // before a quantity is shown.
  return Format(rewardRendererDataConfig->countStringFormat, amount);
}

std::string RewardData::GetAdvancedTextQuantityString() const {
  return rewardRendererDataConfig->richTextSpriteAtlasIndex + " " + GetFormattedQuantityString();
}

Shared<RewardData> RewardData::Deserialize(const Parameters& parameters) const {
  // Cloned first because the parameters are written into fields, and this asset is shared by
  // whoever else refers to it.
  const auto copy = CloneObject(*this).As<RewardData>();
  copy->ApplyParameters(parameters);
  return copy;
}

void RewardData::ReadQuantity(const Parameters& parameters, int& quantity) const {
  // Without the entry the caller's number stays. `ParseInt` throws before the assignment, so a bad
  // text leaves it unchanged too.
  if (const std::string* text = parameters.Find(serializedQuantityParameterKey()))
    quantity = strings::ParseInt(*text);
}

OrderedMap<Shared<RewardData>, Shared<RewardData>> ReplacementRewards::_replacementRewards() const {
  OrderedMap<Shared<RewardData>, Shared<RewardData>> replacements;
  // `try_emplace` keeps the first entry when a reward is listed twice; later ones are ignored.
  for (const Replacement& entry : _replacementRewardsReferences)
    replacements.try_emplace(entry.reward, entry.replacement);
  return replacements;
}

}  // namespace quillmoor
