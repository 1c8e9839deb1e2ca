/*
 * Offers a rewarded ad and leads on to the retry popup, whether the reward is granted or the offer
 * is declined. Two flags order the steps: `_watching` covers the time from asking for an ad to its
 * answer, and `_leaving` marks that an outcome has been chosen. An ad that fails leaves `_leaving`
 * unset, so the player can try again or close the popup.
 */
#include "game/ui/screens/ads/NivoraExtraMovesAdsPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/economy/rewards/RewardData.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraExtraMovesAdsPopup) {
  ENGINE_FIELDS(_numberOfMovesText);
  ENGINE_METHODS(OnWatchAdButtonPressed, OnCloseButtonPressed, ExitButton);
}

void NivoraExtraMovesAdsPopup::Init(Ref<Window> window) {
  Base::Init(window);
  _adsService = Service::Get<Ads>();
  _zuraService = Service::Get<ZuraService>();
  _watching = false;
  _leaving = false;
  SendInteraction("view");
  // Without an ad service the label shows 0 moves.
  const int moves = _adsService ? _adsService->numExtraMovesRewarded() : 0;
  if (_numberOfMovesText) _numberOfMovesText->SetText(Localized("ads_plus_moves", moves));
}

void NivoraExtraMovesAdsPopup::SendInteraction(const std::string& interaction) const {
  if (_zuraService) {
    _zuraService->SendGameInteractionEvent(interaction, ZURA_FEATURE_ID, ZURA_SUB_FEATURE_ID,
                                           ZURA_LOCATION_POST_LEVEL);
  }
}

void NivoraExtraMovesAdsPopup::OnWatchAdButtonPressed() {
  if (_watching || _leaving) return;
  if (!EnvironmentManager::hasInternetConnection()) {
    // Neither flag is set on this path, so the button still works after the dialog.
    WindowManager::Instance()->NavigateTo(
        "DialogPopup",
        WindowViewConfiguration::WithList({}, WindowContext::Dialog_NoInternetConnection));
    return;
  }
  SendInteraction("yes");
  TrackAdOpportunity(sdk::ads::AdType::RewardedVideo, AdOpportunityResult::WatchAd);
  // Muted only when an ad is really asked for, so that its answer always unmutes.
  if (!_adsService) return;
  // Set before `ShowAd`, so an answer given during that call finds the flag up and clears it.
  _watching = true;
  if (const auto audio = AudioManager::Instance()) audio->TemporarilyMuteAll();
  _adsService->ShowAd(AdPlacement::OutOfMoves, Bind(this, &Self::OnAdFinished));
}

Task<> NivoraExtraMovesAdsPopup::OnAdFinished(bool succeeded, Shared<RewardData> reward) {
  _watching = false;
  if (const auto audio = AudioManager::Instance()) audio->TemporarilyUnMuteAll();
  if (!succeeded || !reward || _leaving) co_return;
  // Raised before the wait below, so a press on close or watch while the reward is being granted
  // does nothing.
  _leaving = true;
  co_await _adsService->GrantReward(AdPlacement::OutOfMoves, reward);
  if (_zuraService) {
    _zuraService->SendAdsBonusMovesReceivedEvent(reward->GetRewardCount(),
                                                 std::string(EnumName(AdPlacement::OutOfMoves)),
                                                 _adsService->providerName());
  }
  MetaMatch3Bridge::ShowRetryPopup();
}

void NivoraExtraMovesAdsPopup::OnCloseButtonPressed() {
  if (_watching || _leaving) return;
  SendInteraction("close");
  // `_leaving` is left for `ExitButton` to set; setting it here would make that call return early.
  ExitButton();
}

void NivoraExtraMovesAdsPopup::ExitButton() {
  // The exchange lets only the first exit through. While an ad runs, `_watching` stops the test
  // before the exchange, so `_leaving` stays false and `OnAdFinished` can still grant the reward.
  if (_watching || std::exchange(_leaving, true)) return;
  TrackAdOpportunity(sdk::ads::AdType::RewardedVideo, AdOpportunityResult::Exit);
  Base::ExitButton();
  MetaMatch3Bridge::ShowRetryPopup();
}

void NivoraExtraMovesAdsPopup::TrackAdOpportunity(sdk::ads::AdType adType,
                                                  AdOpportunityResult result) {
  const auto card = Service::Get<MemoryCard>();
  const auto ads = Service::Get<Ads>();
  // Nothing is tracked without a save to check the age against.
  if (!ads || !card || !card->user->IsMinimumCCPAAge()) return;
  ads->TrackAdOpportunityResultForTrigger(
      adType, result, {AdOpportunityResult::WatchAd, AdOpportunityResult::Exit});
}

}  // namespace quillmoor
