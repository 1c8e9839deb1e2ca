#pragma once

#include "game/economy/gifts/GiftConfig.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class ITransaction;

/// Offers the scheduled gifts through the popup queue: a claim popup, then the chest. A gift counts
/// as received only once its reward was granted.
class GiftService : public Object, public IPopupProvider {
 public:
  static constexpr char GIFT_CONFIG_NAME[] = "Assets/Data/Quillmoor/Gifts/GiftConfigList.asset";

  /// Joins the popup queue once the list of gifts has loaded.
  Task<> Init(Shared<MemoryCard> memoryCard, Shared<RewardService> rewardService,
              Shared<PopupService> popupService, Shared<ZuraService> zuraService,
              Shared<TimeService> timeService, Shared<LocalizationService> localizationService);

  /// Also chooses the gift that the next two speak of.
  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

  /// Those that the player has the level for and has not received.
  std::vector<Shared<GiftConfig>> GetCurrentAndFutureGifts() const;

  Shared<GiftConfigList> giftConfigList;

 private:
  void OnWindowManagerBack(const std::string& windowId);
  void ConsumeReward();
  void OnTransactionSuccess(Shared<ITransaction> transaction, bool rootOfConsumeSequence);
  void OnGrantPopupClosed();
  void StopFollowingGrant();

  Shared<MemoryCard> _memoryCard;
  Shared<RewardService> _rewardService;
  Shared<ZuraService> _zuraService;
  Shared<TimeService> _timeService;
  Shared<LocalizationService> _localizationService;
  Shared<GiftConfig> _activeGiftConfig;
  Shared<GiftConfig> _shownGift;  ///< Asking for another place meanwhile does not change it.
  Shared<ITransaction> _activeTransaction;
  Action<bool> _onCompleteAction;
};

}  // namespace quillmoor
