#pragma once

#include "engine/assets/Assets.h"
#include "engine/time/TimeSpan.h"
#include "game/Game.h"
#include "game/match3/config/DifficultyCategory.h"
#include "game/services/notifications/PushNotificationMessage.h"
#include "game/ui/screens/popups/IPopupProvider.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

class RewardService;
class Store;
class TimeService;
struct PiggyBankMemoryCardRecord;
namespace save {
class AbstractProgression;
class User;
}  // namespace save

/// How the piggy bank fills, shows and sells.
class PiggyBankServiceConfig : public Asset {
  ENGINE_TYPE(PiggyBankServiceConfig, Asset)

 public:
  bool isServiceEnabled = true;
  int minimumRequiredPlayerLevel = 8;
  std::string piggyBankTimerId = "PiggyBankTimerId";
  /// How often the popup queue may show it without a change of stage.
  int timesToAutoSurfacePopup = 1;
  Shared<PopupInfoConfig> popupInfoConfig;
  /// Only its places are read: where the badge is offered.
  Shared<PopupInfoConfig> iconBadgeConfig;
  IconButtonService::DisplaySide piggyBankBadgeDisplaySide = IconButtonService::DisplaySide::Right;
  AssetReference piggyBankPopupMainWindowAssetReference;
  AssetReference piggyBankInfoWindowPopupAssetReference;
  AssetReference piggyBankBadgeAssetReference;
  AssetReference piggyBankCollectMatch3InnerWindowAssetReference;
  std::string purchaseSuccessMessageLocKey;
  std::string piggyBankInstructionsLocKey;
  /// How long before the bank ends the player is warned.
  TimeSpan notificationWarningTime;
  PushNotificationMessage piggyBankPushNotificationMessage;
  std::string purchaseReason;
  std::string coinGainReason = "level_win";
};

/// Fills the piggy bank as levels are won, and sells it.
class PiggyBankService : public Object, public IPopupProvider, public IIconButtonProvider {
 public:
  PiggyBankService() = default;
  /// `saveGameAction` writes the save; without one nothing is written.
  PiggyBankService(Shared<PiggyBankServiceConfig> piggyBankServiceConfig,
                   Shared<PiggyBankMemoryCardRecord> piggyBankMemoryState,
                   Shared<TimeService> timeService, Shared<Store> store,
                   Shared<RewardService> rewardService,
                   Shared<save::AbstractProgression> abstractProgression,
                   Shared<save::User> userData, Action<> saveGameAction);

  const Shared<PiggyBankServiceConfig>& GetConfig() const { return _piggyBankServiceConfig; }

  void AddCoins(int /*coins*/, MessagedDifficultyCategory /*difficultyCategory*/) {
    NotBuiltYet("store");
  }
  bool IsActive(bool /*matchLevel*/) const {
    NotBuiltYet("store");
    return false;
  }
  Task<> RunPiggyBankMatch3CollectCoinsAnimation() {
    NotBuiltYet("store");
    return CompletedTask();
  }
  int GetPurchasedCoins() const {
    NotBuiltYet("store");
    return 0;
  }

  bool HasPopupForLocation(PopupLocation) override {
    NotBuiltYet("store");
    return false;
  }
  Shared<PopupInfoConfig> GetPopupInfoConfig() override {
    return _piggyBankServiceConfig ? _piggyBankServiceConfig->popupInfoConfig : nullptr;
  }
  void DisplayPopup(Action<bool> onDisplayCompleted) override {
    NotBuiltYet("store");
    onDisplayCompleted(false);
  }

  bool HasIconButtonForLocation(PopupLocation) override {
    NotBuiltYet("store");
    return false;
  }
  IconButtonService::DisplaySide GetDisplaySide() override {
    return _piggyBankServiceConfig ? _piggyBankServiceConfig->piggyBankBadgeDisplaySide
                                   : IconButtonService::DisplaySide::Right;
  }
  Task<> DisplayIconButton(Ref<RectTransform>, PopupLocation) override {
    NotBuiltYet("store");
    return CompletedTask();
  }

 private:
  Shared<PiggyBankServiceConfig> _piggyBankServiceConfig;
  Shared<PiggyBankMemoryCardRecord> _piggyBankMemoryState;
  Shared<TimeService> _timeService;
  Shared<Store> _store;
  Shared<RewardService> _rewardService;
  Shared<save::AbstractProgression> _abstractProgression;
  Shared<save::User> _userData;
  Action<> _saveGameAction;
};

}  // namespace quillmoor
