/*
 * Turns items found in the player's PlayFab inventory into rewards, one after another, within a
 * single turn of the popup queue. After login it requests the catalogue and the inventory, and
 * once both have come back with content the items become a queue. DisplayPopup then starts a loop:
 * GiveNextPrizeToPlayer resolves the front item and grants it by one of three routes, and each
 * route ends in OnGiveNextPrizeToPlayerFinished, which schedules the next item or ends the turn.
 * Whatever handles an item must also take it off the queue, or the loop would meet the same item
 * again.
 */
#include "game/backend/rewards/PlayfabVYRewardItems.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/services/LiveEvents.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/popups/PopupService.h"

namespace quillmoor {
namespace {

constexpr char kReason[] = "customer_service";
constexpr float kSecondsBetweenGrants = 0.1f;

}  // namespace

// The listed transaction types are applied directly, without a chest. A
// GrantSweepstakesWinnerRewardData is picked out earlier by its class, so the list does not decide
// its route.
PlayfabVYRewardItems::PlayfabVYRewardItems(Shared<PlayFabRequestService> playFabRequestService,
                                           Shared<PopupInfoConfig> popupInfoConfig,
                                           Shared<ZuraService> zuraService)
    : _captureGrantRewardPopupEvents(MakeShared<CaptureGrantRewardPopupEvents>()),
      _popupInfoConfig(std::move(popupInfoConfig)),
      _playFabRequestService(std::move(playFabRequestService)),
      _zuraService(std::move(zuraService)),
      _transactionTypeToNotGoThroughPrizeFlow{TransactionType::GrantAdulthood,
                                              TransactionType::GrantChildhood,
                                              TransactionType::SweepstakesWinner,
                                              TransactionType::SweepstakesWinnerGrandPrize,
                                              TransactionType::SweepstakesWinnerFirstPrize,
                                              TransactionType::GrantMatch3Progress} {}

PlayfabVYRewardItems::~PlayfabVYRewardItems() {
  if (_playFabRequestService)
    _playFabRequestService->playFabAuthenticator->OnLoginSuccess.RemoveAll(this);
  PopupService::OnPopupServiceInitialized.RemoveAll(this);
}

void PlayfabVYRewardItems::Start() {
  const auto authenticator = _playFabRequestService->playFabAuthenticator;
  if (authenticator->IsAuthenticated()) {
    RequestDataFromPlayFab();
  } else {
    authenticator->OnLoginSuccess.Add(this, [this](const PlayFabResult&) {
      const auto authenticator = _playFabRequestService->playFabAuthenticator;
      authenticator->OnLoginSuccess.RemoveAll(this);
      if (authenticator->IsAuthenticated()) RequestDataFromPlayFab();
    });
  }
  PopupService::WhenCreated(
      this, [this](Ref<PopupService> popups) { popups->RegisterPopupProvider(SharedFrom(this)); });
}

void PlayfabVYRewardItems::RequestDataFromPlayFab() {
  // Remove before Add keeps a single subscription if the data is requested again; two would
  // advance the queue twice for one closed chest.
  _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.Remove(
      this, &PlayfabVYRewardItems::OnChestClosed);
  _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.Add(
      this, &PlayfabVYRewardItems::OnChestClosed);
  _playFabRequestService->GetPlayFabVyCatalogData(Bind(this, [this](const Json& items) {
    // An empty answer is stored as null, which looks the same as no answer yet; the separate flag
    // tells the two apart.
    _catalogItems = items.Size() > 0 ? items : Json();
    _catalogHasBeenSet = true;
    CheckIfDependenciesInitialized();
  }));
  _playFabRequestService->GetPlayFabUserInventoryData(Bind(this, [this](const Json& items) {
    _playerInventoryItems = items.Size() > 0 ? items : Json();
    _inventoryHasBeenSet = true;
    CheckIfDependenciesInitialized();
  }));
}

void PlayfabVYRewardItems::CheckIfDependenciesInitialized() {
  // Runs after each of the two answers. The first finds the other side still null and makes no
  // queue; the second makes it if both hold items. With 2 inventory items and an empty catalogue,
  // no queue is made.
  if (!_catalogItems.IsNull() && !_playerInventoryItems.IsNull()) {
    _prizesToGiveToPlayer.emplace(_playerInventoryItems.Items().begin(),
                                  _playerInventoryItems.Items().end());
  } else if (_catalogHasBeenSet && _inventoryHasBeenSet && _catalogItems.IsNull() &&
             _playerInventoryItems.IsNull()) {
    _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.Remove(
        this, &PlayfabVYRewardItems::OnChestClosed);
  }
}

bool PlayfabVYRewardItems::HasPopupForLocation(PopupLocation popupLocation) {
  return _popupInfoConfig && _popupInfoConfig->AllowsLocation(popupLocation) &&
         _prizesToGiveToPlayer && !_prizesToGiveToPlayer->empty();
}

// Call it only while HasPopupForLocation holds: with no queue, GiveNextPrizeToPlayer returns
// without calling the callback.
void PlayfabVYRewardItems::DisplayPopup(Action<bool> onDisplayCompleted) {
  _onRewardItemsSequenceComplete = std::move(onDisplayCompleted);
  GiveNextPrizeToPlayer();
}

// An item whose reward cannot be found is logged and left in the inventory, and the next one
// follows.
void PlayfabVYRewardItems::SkipHead(const std::string& why) {
  Log::Warning("[PlayfabVYRewardItems] Skipping \"{}\": {}",
               _prizesToGiveToPlayer->front()["ItemId"].StringOr(), why);
  _prizesToGiveToPlayer->pop_front();
  OnGiveNextPrizeToPlayerFinished();
}

Task<> PlayfabVYRewardItems::GiveNextPrizeToPlayer() {
  if (!_prizesToGiveToPlayer || _prizesToGiveToPlayer->empty()) co_return;
  // Held by value, because the load below suspends this coroutine and a reference to the queue's
  // front should not be relied on across it.
  const Json head = _prizesToGiveToPlayer->front();
  const auto& catalogue = _catalogItems.Items();
  const auto entry = std::ranges::find_if(catalogue, [&head](const Json& item) {
    return item["ItemId"].StringOr() == head["ItemId"].StringOr();
  });
  if (entry == catalogue.end()) co_return SkipHead("no entry in the catalogue");
  // In the catalogue, CustomData is a string that itself holds JSON, with the reward's asset
  // address under FileURL; on the inventory item it is an object whose members become the reward's
  // parameters. An empty address skips the load, and the item with it.
  const Json custom = Json::TryParse((*entry)["CustomData"].StringOr()).value_or(Json());
  const std::string address = custom["FileURL"].StringOr();
  const Shared<RewardData> asset =
      address.empty() ? nullptr : co_await Assets::Load<RewardData>(address);
  if (!asset) co_return SkipHead("no reward at \"" + address + "\"");

  RewardData::Parameters parameters;
  for (const auto& [key, value] : head["CustomData"].Members()) parameters[key] = value.ToString();
  const Shared<RewardData> reward = asset->Deserialize(parameters);

  // Checked before the other two routes. The queue waits here until ContinueFromSweepstakes is
  // called back, or moves on directly without live events. An expiration that cannot be parsed
  // becomes a default DateTime.
  if (const auto winner = reward.As<GrantSweepstakesWinnerRewardData>()) {
    const auto expiration =
        DateTime::TryParse(head["Expiration"].StringOr(), DateTimeStyle::Universal)
            .value_or(DateTime());
    if (const auto events = Service::Get<LiveEvents>()) {
      events->NotifySweepstakesWinner(winner, expiration,
                                      Bind(this, &PlayfabVYRewardItems::ContinueFromSweepstakes));
    } else {
      ContinueFromSweepstakes();
    }
    co_return;
  }
  if (std::ranges::find(_transactionTypeToNotGoThroughPrizeFlow, reward->GetTransactionType()) !=
      _transactionTypeToNotGoThroughPrizeFlow.end()) {
    co_await GiveAndDisplaySingleTransaction(reward);
  } else {
    GiveAndDisplayRewardChest(reward);
  }
}

void PlayfabVYRewardItems::ConsumeHead() {
  const Json& head = _prizesToGiveToPlayer->front();
  // Without remaining uses there is nothing to consume, and the item comes again next time.
  if (const int uses = head["RemainingUses"].IntOr(); uses > 0) {
    _playFabRequestService->ConsumePlayFabUserInventory(head["ItemInstanceId"].StringOr(), uses,
                                                        {});
  }
  _prizesToGiveToPlayer->pop_front();
}

Task<> PlayfabVYRewardItems::GiveAndDisplaySingleTransaction(Shared<RewardData> reward) {
  ConsumeHead();
  if (const auto rewards = Service::Get<RewardService>())
    co_await rewards->ConsumeReward(reward, true);
  if (_zuraService) _zuraService->SendRewardBonusEvent(reward, kReason);
  OnGiveNextPrizeToPlayerFinished();
}

void PlayfabVYRewardItems::GiveAndDisplayRewardChest(Shared<RewardData> reward) {
  ConsumeHead();
  const auto config =
      PrizePopupConfig::Granting(reward, BreakAfterFirstExclamation(Localized("prize_congrats")));
  // The listener and _chestShown are set before Open, so that a close event finds both in place;
  // the queue then rests until OnChestClosed.
  config->listenerForGrantPopupEvents = _captureGrantRewardPopupEvents;
  _chestShown = reward;
  config->Open();
}

// The chest's grant is reported once, as its popup closes.
void PlayfabVYRewardItems::OnChestClosed() {
  // Emptying _chestShown as it is read keeps a second close event from reporting the same reward
  // again.
  if (const auto reward = std::exchange(_chestShown, nullptr); reward && _zuraService)
    _zuraService->SendRewardBonusEvent(reward, kReason);
  OnGiveNextPrizeToPlayerFinished();
}

std::string PlayfabVYRewardItems::BreakAfterFirstExclamation(std::string text) {
  // "Great! You won" has the mark at 5, so the break goes in at 6, ahead of the space. "Great!"
  // has nothing after the mark and stays as it is.
  const std::size_t mark = text.find('!');
  if (mark != std::string::npos && mark + 1 < text.size()) text.insert(mark + 1, "\n");
  return text;
}

void PlayfabVYRewardItems::OnGiveNextPrizeToPlayerFinished() {
  if (_prizesToGiveToPlayer && !_prizesToGiveToPlayer->empty()) {
    CallAfter(this, RealSeconds(kSecondsBetweenGrants), [this] { GiveNextPrizeToPlayer(); });
    return;
  }
  // Without a queue HasPopupForLocation turns false, so no further turn is offered. The callback
  // is taken out of its field before it is called, so it cannot run twice and one set during the
  // call is kept.
  _prizesToGiveToPlayer.reset();
  _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.RemoveAll(this);
  if (const auto done = std::exchange(_onRewardItemsSequenceComplete, nullptr)) done(false);
}

void PlayfabVYRewardItems::ContinueFromSweepstakes() {
  // The item leaves only the local queue; this route sends no consume request.
  if (_prizesToGiveToPlayer && !_prizesToGiveToPlayer->empty()) _prizesToGiveToPlayer->pop_front();
  OnGiveNextPrizeToPlayerFinished();
}

void PlayfabVYRewardItems::ConsumeUserInventory(const Json& inventoryItems) {
  for (const Json& item : inventoryItems.Items()) {
    _playFabRequestService->ConsumePlayFabUserInventory(item["ItemInstanceId"].StringOr(),
                                                        item["RemainingUses"].IntOr(), {});
  }
}

}  // namespace quillmoor
