#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"
#include "game/config/abtest/ABTestData.h"

namespace quillmoor {

enum class BoostLocation { None, PreLevel, Match3 };

/// A kind of boost as the economy sees it.
class BoostConfig : public Asset {
  ENGINE_TYPE(BoostConfig, Asset)

 public:
  std::string boostType;  ///< Its id everywhere: "Rainbow", "IcePick"...
  BoostLocation boostLocation = BoostLocation::None;
  int unlockLevelIndex = 0;  ///< The first level, from 0, in which it can be used.
  bool enabled = true;
  int cost = 0;      ///< Coins for one purchase.
  int quantity = 0;  ///< Given by one purchase, and when it unlocks.
  std::string displayNameLocKey;
  std::string descriptionLocKey;
  std::string zuraResourceId;
};

/// The pre-level boosts or the in-level ones, in the order of their buttons.
class BoostConfigList : public Asset, public IABTestable {
  ENGINE_TYPE(BoostConfigList, Asset)

 public:
  /// What experiments may change.
  std::vector<Shared<Object>> GetTestableObjects() const override {
    return {boostConfigs.begin(), boostConfigs.end()};
  }

  std::vector<Shared<BoostConfig>> boostConfigs;
};

}  // namespace quillmoor
