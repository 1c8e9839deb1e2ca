#pragma once

#include "game/config/abtest/ABTestData.h"
#include "game/config/extenders/StackedExtenderOffer.h"

namespace quillmoor {

/// The offers of more moves within one level, in order; the last repeats.
class StackedExtendersConfig : public Asset, public IABTestable {
  ENGINE_TYPE(StackedExtendersConfig, Asset)

 public:
  static constexpr char AssetPath[] =
      "Assets/Data/Quillmoor/Stacked Extender Offers/StackedExtendersConfig.asset";

  /// Installed by a live event that changes the price.
  static inline std::function<int(int)> ModifyExtenderAmount;

  std::vector<Shared<StackedExtenderOffer>> stackedExtenderOffers;

  /// What experiments may change.
  std::vector<Shared<Object>> GetTestableObjects() const override {
    return {stackedExtenderOffers.begin(), stackedExtenderOffers.end()};
  }
};

}  // namespace quillmoor
