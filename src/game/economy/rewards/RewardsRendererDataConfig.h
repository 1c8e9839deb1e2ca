#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"
#include "game/economy/rewards/TransactionType.h"

namespace quillmoor {

enum class PrizeChestType { Bronze, Silver, Gold, Super, Platinum };

/// How one kind of reward looks.
class RewardsRendererDataConfig : public Asset {
  ENGINE_TYPE(RewardsRendererDataConfig, Asset)

 public:
  TransactionType type = TransactionType::None;
  std::string displayNameLocalizationKey;
  std::string descriptionText = "Congratulations! You've been given a prize!";
  std::string descriptionLocalizationKey;
  std::string countStringFormat = "x {0}";
  std::string richTextSpriteAtlasIndex;  ///< The markup of its inline sprite.
  Shared<Sprite> rewardSpriteRef;
  Shared<Sprite> meterSpriteRef;
  AssetReference rewardScreenPrefabRef;           ///< The prize or chest in a reward popup.
  AssetReference rewardScreenAnimationPrefabRef;  ///< Its flight to the HUD.
  AssetReference model;
};

/// How a chest of several prizes looks.
class PrizeChestRendererDataConfig : public RewardsRendererDataConfig {
  ENGINE_TYPE(PrizeChestRendererDataConfig, RewardsRendererDataConfig)

 public:
  PrizeChestType chestType = PrizeChestType::Bronze;
  Shared<Sprite> openChestSpriteRef;
};

}  // namespace quillmoor
