#pragma once

#include <deque>

#include "engine/json/Json.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

enum class TransactionType;

/// Grants what the support desk put in the player's backend inventory: each item names a reward of
/// the game through its entry in the catalogue "VY items". Most come as a chest, a few directly,
/// and a sweepstakes win through the live events. Each grant is reported with the reason
/// "customer_service".
class PlayfabVYRewardItems : public Object, public IPopupProvider {
 public:
  static constexpr char POPUP_CONFIG_ADDRESS[] =
      "Assets/Data/Quillmoor/PopupService/PopupInfoConfigs/PlayfabRewardPrizesPopupConfig.asset";
  static constexpr char CATALOGUE[] = "VY items";

  PlayfabVYRewardItems(Shared<PlayFabRequestService> playFabRequestService,
                       Shared<PopupInfoConfig> popupInfoConfig, Shared<ZuraService> zuraService);
  ~PlayfabVYRewardItems() override;
  /// Waits for the backend login and joins the popup queue.
  void Start();

  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override { return _popupInfoConfig; }
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  void ContinueFromSweepstakes();
  /// Not used by the game.
  void ConsumeUserInventory(const Json& inventoryItems);

  /// The congratulation with a line break after its first "!", unless that ends it.
  static std::string BreakAfterFirstExclamation(std::string text);

 private:
  void RequestDataFromPlayFab();
  void CheckIfDependenciesInitialized();
  Task<> GiveNextPrizeToPlayer();
  Task<> GiveAndDisplaySingleTransaction(Shared<RewardData> reward);
  void GiveAndDisplayRewardChest(Shared<RewardData> reward);
  void ConsumeHead();
  void OnChestClosed();
  void OnGiveNextPrizeToPlayerFinished();
  void SkipHead(const std::string& why);

  Json _catalogItems;
  Json _playerInventoryItems;
  bool _catalogHasBeenSet = false;
  bool _inventoryHasBeenSet = false;
  std::optional<std::deque<Json>> _prizesToGiveToPlayer;
  Shared<CaptureGrantRewardPopupEvents> _captureGrantRewardPopupEvents;
  Action<bool> _onRewardItemsSequenceComplete;
  Shared<RewardData> _chestShown;
  Shared<PopupInfoConfig> _popupInfoConfig;
  Shared<PlayFabRequestService> _playFabRequestService;
  Shared<ZuraService> _zuraService;
  std::vector<TransactionType> _transactionTypeToNotGoThroughPrizeFlow;
};

}  // namespace quillmoor
