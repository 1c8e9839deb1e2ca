#pragma once

#include "game/services/Ads.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

/// After a lost level, offers a rewarded ad that grants extra moves for the retry.
class NivoraExtraMovesAdsPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraExtraMovesAdsPopup, NivoraWindowLogic)

 public:
  static constexpr char ZURA_FEATURE_ID[] = "rewarded_ads";
  static constexpr char ZURA_SUB_FEATURE_ID[] = "out_of_moves";
  static constexpr char ZURA_LOCATION_POST_LEVEL[] = "post_level_ad_offer";

  void Init(Ref<Window> window) override;
  void ExitButton() override;
  void OnWatchAdButtonPressed();
  void OnCloseButtonPressed();
  /// Only for a player over 15.
  static void TrackAdOpportunity(sdk::ads::AdType adType, AdOpportunityResult result);

 private:
  Task<> OnAdFinished(bool succeeded, Shared<RewardData> reward);
  void SendInteraction(const std::string& interaction) const;

  Ref<Text> _numberOfMovesText;
  Shared<Ads> _adsService;
  Shared<ZuraService> _zuraService;
  bool _watching = false;  ///< An ad was asked for and has not answered.
  bool _leaving = false;
};

}  // namespace quillmoor
