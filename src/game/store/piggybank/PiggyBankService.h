#pragma once

#include "engine/assets/Assets.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/Game.h"
#include "game/economy/PiggyBank.h"
#include "game/match3/config/DifficultyCategory.h"
#include "game/services/notifications/PushNotificationMessage.h"
#include "game/store/catalogue/StorePurchaseAsyncOperation.h"
#include "game/ui/screens/popups/IPopupProvider.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

class PiggyBankBadgeController;
class PiggyBankPayerTierConfig;
class PiggyBankPayerTierController;
class Product;
class Store;
class StoreFailure;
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
  /// In ascending order of their least average purchase.
  std::vector<Shared<PiggyBankPayerTierConfig>> piggyBankPayerTierConfigs;
  std::string purchaseReason;
  std::string coinGainReason = "level_win";
};

/// What a purchase of the bank came to.
struct PiggyBankPurchaseResult {
  Shared<Product> product;
  StorePurchaseAsyncOperation::OperationResult storeOperationResult =
      StorePurchaseAsyncOperation::OperationResult::None;
  Shared<StoreFailure> storeFailure;
};

/// The piggy bank: while a bank runs, won levels drop a share of their coins into it, and once it
/// holds enough the player can buy it for real money and gets what it holds. Each bank lasts for
/// its lifespan and is followed by a cooldown; which bank comes depends on what the player has
/// paid on average and on how many banks of that tier were bought.
class PiggyBankService : public Object,
                         public PiggyBank,
                         public IPopupProvider,
                         public IIconButtonProvider {
 public:
  static constexpr char TRANSMITTER_ID[] = "piggyBank";

  PiggyBankService() = default;
  /// `saveGameAction` writes the save; without one nothing is written.
  PiggyBankService(Shared<PiggyBankServiceConfig> piggyBankServiceConfig,
                   Shared<PiggyBankMemoryCardRecord> piggyBankMemoryState,
                   Shared<TimeService> timeService, Shared<Store> store,
                   Shared<RewardService> rewardService,
                   Shared<save::AbstractProgression> abstractProgression,
                   Shared<save::User> userData, Action<> saveGameAction);
  ~PiggyBankService() override;

  Event<Shared<Product>> OnPiggyBankPurchaseSuccess;
  /// The failure may be none.
  Event<Shared<StoreFailure>> OnPiggyBankPurchaseFailed;

  const Shared<PiggyBankServiceConfig>& GetConfig() const { return _piggyBankServiceConfig; }
  const Shared<PiggyBankServiceConfig>& GetServiceConfig() const { return _piggyBankServiceConfig; }
  const Shared<PiggyBankPayerTierController>& GetTierController() const {
    return activePiggyBankPayerTierController;
  }

  bool IsActive(bool matchLevel) const override;
  int GetCoinsTotal() const override;
  int GetPurchasedCoins() const override;
  int GetLastDisplayedCoinTotal() const { return _lastDisplayedCoinCount; }
  void RefreshLastDisplayedCoinTotal();
  /// The bank's stage differs from the one the player last saw.
  bool HasStatesChanged() const;
  bool CanPurchase() const;
  Shared<Product> GetPiggyBankProduct() const;
  TimeSpan GetPiggyBankRemainingDuration() const;
  int GetPlayerLevel() const;

  void AddCoins(int coins, MessagedDifficultyCategory difficultyCategory) override;
  Task<PiggyBankPurchaseResult> PurchasePiggyBank();
  void RefreshPiggyBankTime();
  Task<> RunPiggyBankMatch3CollectCoinsAnimation() override;
  void SaveGame();

  int CalculatePayerTierIndex() const;
  void SetPiggyBankPlayerTier(int targetTier);
  /// Whether the tier changed; a change starts its track from the first bank.
  bool RefreshPlayerTier();

  bool HasPopupForLocation(PopupLocation location) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override {
    return _piggyBankServiceConfig ? _piggyBankServiceConfig->popupInfoConfig : nullptr;
  }
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

  bool HasIconButtonForLocation(PopupLocation location) override;
  IconButtonService::DisplaySide GetDisplaySide() override {
    return _piggyBankServiceConfig ? _piggyBankServiceConfig->piggyBankBadgeDisplaySide
                                   : IconButtonService::DisplaySide::Right;
  }
  Task<> DisplayIconButton(Ref<RectTransform> parent, PopupLocation location) override;

 private:
  void SetUp();
  void SetupNextStartDate(bool useCooldown);
  void StartPiggyBankTimer();
  void StopPiggyBankTimer();
  void SetAccumulatedCoins(int value);
  void ScheduleExpiryWarning();
  void HandlePiggyBankPurchaseSuccess(Shared<Product> product);
  void HandleConsumeSuccessful(Shared<Product> product);
  void HandlePurchaseSuccessful(Shared<Product> product);
  void ForgetBadge();
  Task<> ShowPopup(Action<bool> onDisplayCompleted);
  Shared<ZuraService> Analytics();
  DateTime Now() const;

  Shared<PiggyBankServiceConfig> _piggyBankServiceConfig;
  Shared<PiggyBankMemoryCardRecord> _piggyBankMemoryState;
  Shared<TimeService> _timeService;
  Shared<Store> _store;
  Shared<RewardService> _rewardService;
  Shared<save::AbstractProgression> _abstractProgression;
  Shared<save::User> _userData;
  Shared<ZuraService> _cachedZuraService;
  Action<> _saveGameAction;
  Shared<PiggyBankPayerTierController> activePiggyBankPayerTierController;
  int _lastDisplayedCoinCount = 0;
  bool _wasNotificationScheduled = false;
  Shared<PiggyBankBadgeController> _piggyBankBadgeController;
  bool _purchaseInProgress = false;
};

}  // namespace quillmoor
