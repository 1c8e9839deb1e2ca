#pragma once

#include "engine/assets/Assets.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class BoostReminderConfig;
class RewardsRendererDataConfig;

/// Reminds a player who keeps losing a level of one boost, to use or to buy, before the retry.
class NivoraBoostReminderPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraBoostReminderPopup, NivoraWindowLogic)

 public:
  static constexpr char HOW_USER_PURCHASED_BOOST[] = "boost_reminder_popup";

  void Init(Ref<Window> window) override;
  void ExitButton() override;
  HudElement GetHudElementsForWindow() override { return HudElement::Coins; }

 private:
  void Configure(const BoostReminderConfig& words);
  void OnUseClicked();
  void OnBuyClicked();
  void SelectForNextAttempt() const;

  Ref<Text> _headerText, _bodyText, _boostDescriptionText, _greenButtonText, _orangeButtonText;
  Ref<Button> _orangeButton, _greenButton;
  Ref<Image> boostImage;
  std::vector<Shared<InGameBoostConfig>> _inGameBoostConfigs;
  std::vector<Shared<RewardsRendererDataConfig>> _rendererDataConfig;
  AssetReference _hudPrizeAnimation;

  Shared<BoostConfig> _boost;  ///< Empty once it has been used or bought.
  Shared<InGameBoostConfig> _look;
  bool _isLeaving = false;
};

}  // namespace quillmoor
