/*
 * Picks one boost by weight, words the popup by whether the player owns it and where it is used,
 * then takes the player on towards the retry. Init finds the boost and its look, and Configure
 * fills the texts and buttons. Using a pre-level boost marks it for the next attempt and leaves at
 * once; buying pays first, then hands the reward to a prize popup whose closing leads to the same
 * exit. An empty _boost means there is nothing to use or sell.
 */
#include "game/ui/screens/level/NivoraBoostReminderPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/economy/inventory/BoostQuantity.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardsRendererDataConfig.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/services/Ads.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/transitions/ScreenTransition.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraBoostReminderPopup) {
  ENGINE_FIELDS(_headerText, _bodyText, _boostDescriptionText, _greenButtonText, _orangeButtonText,
                _orangeButton, _greenButton, boostImage, _inGameBoostConfigs, _rendererDataConfig,
                _hudPrizeAnimation);
  ENGINE_METHODS(OnUseClicked, OnBuyClicked);
}

void NivoraBoostReminderPopup::Init(Ref<Window> window) {
  Base::Init(window);
  // ExitButton sets this flag and would do nothing on a later showing if it were not reset.
  _isLeaving = false;
  const auto config = Match3Manager::IsInstanceValid()
                          ? Match3Manager::Instance()->boostReminderConfig
                          : Assets::Get<BoostReminderConfig>(BoostReminderConfig::kAddress);
  const std::string kind =
      ListExtensions::GetRandomWeightedItem(
          config->boostWindowSelectionConfigs,
          [](const BoostWindowSelectionConfig& entry) { return float(entry.weight); })
          .boostName;
  ZuraService::SendGameInteraction("view", HOW_USER_PURCHASED_BOOST, kind);
  _boost = _inventoryService->FindBoostConfig(kind);
  _look = FindBoostLook(BlackBoard::Instance()->inGameBoostConfigs, kind);
  // The looks on the black board come first, and the popup's own list is the fallback.
  if (!_look) _look = FindBoostLook(_inGameBoostConfigs, kind);
  if (!_boost || !_look) {
    // With the boost cleared, using only leaves and buying stops before payment, so no later step
    // reads a missing look.
    _boost = nullptr;
    return Log::Error("Boost {} not found.", kind);
  }
  Configure(*config);
}

void NivoraBoostReminderPopup::Configure(const BoostReminderConfig& words) {
  const bool isOwned = _inventoryService->HasBoostAvailable(_boost->boostType);
  const bool isInLevel = _boost->boostLocation == BoostLocation::Match3;
  boostImage->sprite = _look->normalBoostImage;
  _headerText->SetText(Localized(!isOwned    ? words.getMoreBoostsHeader
                                 : isInLevel ? words.playTipHeader
                                             : words.tryABoostHeader));
  _bodyText->SetText(Localized(!isOwned    ? words.getSomeBoostsBody
                               : isInLevel ? words.dontForgetBoostsBody
                                           : words.rememberBoostsBody));
  _boostDescriptionText->SetText(Localized(_boost->descriptionLocKey));
  // An owned in-level boost is the one case without a description; the other three combinations
  // show it.
  _boostDescriptionText->sceneObject->SetActive(!(isOwned && isInLevel));
  // Exactly one of the two buttons shows: orange for an owned boost, green for one to buy.
  _orangeButton->sceneObject->SetActive(isOwned);
  _orangeButtonText->SetText(Localized(isInLevel ? words.okButton : words.useBoostButton));
  _greenButton->sceneObject->SetActive(!isOwned);
  _greenButtonText->SetText(Localized(words.buyBoostButton, _boost->quantity, _boost->cost));
}

// A pre-level boost joins the shared selection unless one of its type is there already. A boost
// for any other location adds nothing.
void NivoraBoostReminderPopup::SelectForNextAttempt() const {
  auto& selected = BlackBoard::Instance()->selectedBoosts;
  if (_boost->boostLocation == BoostLocation::PreLevel &&
      !FindBoostLook(selected, _boost->boostType))
    selected.push_back(_look);
}

void NivoraBoostReminderPopup::OnUseClicked() {
  if (_boost) SelectForNextAttempt();
  ExitButton();
}

void NivoraBoostReminderPopup::OnBuyClicked() {
  // Before any coins are taken: not every kind can be granted.
  const Shared<RewardData> reward =
      _boost ? InventoryService::CreateRewardForBoostTutorial(_boost) : nullptr;
  if (!reward) return;
  // A refused payment keeps _boost, so the player can come back from the store and buy again.
  if (!_inventoryService->PayWithCoins(_boost->cost)) {
    WindowManager::Instance()->NavigateTo(
        "NivoraStorePopup", WindowViewConfiguration::With(
                                {{"howTheUserArrivedAtPurchasing", HOW_USER_PURCHASED_BOOST}}));
    return;
  }
  // Has to come before the exchange below, because it reads _boost.
  SelectForNextAttempt();
  // Emptying the member makes a second click stop at the missing reward, so the coins are taken
  // once.
  const Shared<BoostConfig> boost = std::exchange(_boost, nullptr);
  if (const auto analytics = Service::Get<ZuraService>())
    analytics->SendCoinPurchaseEvent(
        boost->zuraResourceId, boost->quantity,
        _inventoryService->GetBoostQuantity(boost->boostType)->boostCount, boost->cost,
        HOW_USER_PURCHASED_BOOST, {});

  // A reward whose type has no entry here keeps the renderer config it already has.
  const auto look = std::ranges::find_if(_rendererDataConfig, [&](const auto& config) {
    return config->type == reward->GetTransactionType();
  });
  if (look != _rendererDataConfig.end()) {
    // A copy: every other grant of this kind shares the asset.
    reward->rewardRendererDataConfig = MakeShared<RewardsRendererDataConfig>(**look);
    reward->rewardRendererDataConfig->rewardScreenAnimationPrefabRef = _hudPrizeAnimation;
  }
  const auto prize = PrizePopupConfig::Granting(reward, Localized(boost->displayNameLocKey));
  prize->listenerForGrantPopupEvents = MakeShared<CaptureGrantRewardPopupEvents>();
  // The reminder leaves only when the prize popup reports that it has closed.
  prize->listenerForGrantPopupEvents->OnGrantRewardPopupClosed.Add(this, &Self::ExitButton);
  prize->Open();
}

void NivoraBoostReminderPopup::ExitButton() {
  // Several paths lead here and the first call wins; a second would close and navigate twice.
  if (std::exchange(_isLeaving, true)) return;
  WindowManager::Instance()->ClosePopup(window->windowId);
  // The ad popup takes the place of the retry popup, so no transition is pushed for it.
  if (const auto ads = Service::Get<Ads>(); ads && ads->shouldShowExtraMovesAd()) {
    WindowManager::Instance()->NavigateTo("NivoraExtraMovesAdsPopup");
    return;
  }
  const auto cover = Service::Get<TransitionManager>()->PushTransition(
      ScreenTransitionsList::DEFAULT_MATCH_3_TRANSITION);
  // The retry popup waits until the transition's operation has completed.
  TransitionScreenAsyncOperation(cover, true)
      .AsTask()
      .Then(nullptr, &MetaMatch3Bridge::ShowRetryPopup);
}

}  // namespace quillmoor
