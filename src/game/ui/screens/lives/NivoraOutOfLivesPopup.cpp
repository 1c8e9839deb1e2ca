/*
 * Offers ways out of having no lives: waiting, paying coins or watching an advertisement. Init
 * fills the labels and decides whether the advertisement is offered; Update then keeps the count
 * and timer current and closes the window once a life is there, wherever it came from. Buying and
 * watching both grant their reward through a service, wait for it, report it to analytics and then
 * close. _isBuying guards the purchase from the moment of payment until the next Init.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/services/Ads.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/ui/screens/AdOffers.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// What a full refill of lives costs.
class OutOfLivesConfig : public Asset {
  ENGINE_TYPE(OutOfLivesConfig, Asset)

 public:
  int livesCost = 900;
};

ENGINE_DESCRIBE(OutOfLivesConfig) { ENGINE_FIELDS(livesCost); }

/// Counts down to the next life and sells a refill, for coins or an advertisement. It closes as
/// soon as there is a life.
class NivoraOutOfLivesPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraOutOfLivesPopup, NivoraWindowLogic)

 public:
  static constexpr char ZURA_LOCATION_OUT_OF_LIVES[] = "out_of_lives";

  void Init(Ref<Window> window) override;
  HudElement GetHudElementsForWindow() override { return HudElement::Coins; }

  void OnBuyClicked() { BuyLives(); }
  void OnAdsButtonPressed();
  /// The close button; the back key closes without telling the ads.
  void OnExitBtnPressed();

 protected:
  void Update() override;

 private:
  Task<> BuyLives();
  Task<> OnAdFinished(bool succeeded, Shared<RewardData> reward);
  // Without a config asset the price is the same 900 that the asset has by default, so the
  // button's label and the charge agree either way.
  int LivesCost() const { return _outOfLivesConfig ? _outOfLivesConfig->livesCost : 900; }

  Ref<Text> _livesCountText;
  Ref<Text> _timerText;
  Ref<Text> _buyButtonText;
  Shared<OutOfLivesConfig> _outOfLivesConfig;
  Ref<Button> _adsButton;
  // Fetched in Init and null when there is no such service, in which case the button is hidden and
  // a press does nothing.
  Shared<Ads> _adsService;

  bool _isBuying = false;
};

ENGINE_DESCRIBE(NivoraOutOfLivesPopup) {
  ENGINE_FIELDS(_livesCountText, _timerText, _buyButtonText, _outOfLivesConfig, _adsButton);
  ENGINE_METHODS(OnBuyClicked, OnAdsButtonPressed, OnExitBtnPressed);
}

void NivoraOutOfLivesPopup::Init(Ref<Window> window) {
  Base::Init(window);
  // BuyLives does not clear the flag itself, so a window opened again would refuse to sell without
  // this.
  _isBuying = false;
  if (_inventoryService) {
    _livesCountText->SetText(std::to_string(_inventoryService->currentLives()));
    _timerText->SetText(_inventoryService->GetSecondsToNextLifeAsString());
  }
  _buyButtonText->SetText(Localized("out_of_lives_buy_button_text", LivesCost()));
  _adsService = Service::Get<Ads>();
  const bool offersAd = _adsService && _adsService->shouldShowOutOfLivesAd();
  if (_adsButton) _adsButton->sceneObject->SetActive(offersAd);
}

void NivoraOutOfLivesPopup::Update() {
  if (!_inventoryService) return;
  const int lives = _inventoryService->currentLives();
  _livesCountText->SetText(std::to_string(lives));
  if (lives < 1) return _timerText->SetText(_inventoryService->GetSecondsToNextLifeAsString());
  const Ref<WindowManager> windows = WindowManager::Instance();
  // The window closes itself only while it is on top and the manager is ready. With the store open
  // above it, for instance, it stays, and the check is repeated on the next Update.
  if (windows->isReady() && windows->TopWindow() == window) ExitButton();
}

Task<> NivoraOutOfLivesPopup::BuyLives() {
  if (_isBuying) co_return;
  // Counted before the payment, so a press that ends in the store counts as well, but one during a
  // running purchase does not.
  TrackRewardedAdOpportunity(AdOpportunityResult::PlayOn);
  const int cost = LivesCost();
  // When the payment is refused nothing is granted; the store opens instead, told where the player
  // came from, and this popup is not closed.
  if (!_inventoryService->PayWithCoins(cost)) {
    WindowManager::Instance()->NavigateTo(
        "NivoraStorePopup",
        WindowViewConfiguration::WithList({ValueMap{
            {"howTheUserArrivedAtPurchasing", std::string(ZURA_LOCATION_OUT_OF_LIVES)}}}));
    co_return;
  }
  // Set after the payment and before the first wait. Presses during the wait are turned away,
  // while a refused payment leaves the button usable for another try.
  _isBuying = true;
  const int lives = _inventoryService->maxLives();
  const auto refill = MakeShared<LifeRewardData>();
  // The quantity is the full maximum and not the difference to it: with a maximum of 5, the reward
  // is for 5 lives.
  refill->quantity = lives;
  co_await Service::Get<RewardService>()->ConsumeReward(refill);
  if (const auto analytics = Service::Get<ZuraService>()) {
    analytics->SendCoinPurchaseEvent("lives", lives, lives, cost, std::nullopt, std::nullopt);
  }
  ExitButton();
}

void NivoraOutOfLivesPopup::OnAdsButtonPressed() {
  if (!EnvironmentManager::hasInternetConnection() || !_adsService) return;
  // Sound is muted before the advertisement starts and comes back in OnAdFinished, so each way out
  // of the advertisement has to end there.
  if (const auto audio = AudioManager::Instance()) audio->TemporarilyMuteAll();
  TrackRewardedAdOpportunity(AdOpportunityResult::WatchAd);
  _adsService->ShowAd(AdPlacement::OutOfLives, Bind(this, &NivoraOutOfLivesPopup::OnAdFinished));
}

Task<> NivoraOutOfLivesPopup::OnAdFinished(bool succeeded, Shared<RewardData> reward) {
  // Comes before the result is looked at, so that sound returns after a failed or abandoned
  // advertisement too.
  if (const auto audio = AudioManager::Instance()) audio->TemporarilyUnMuteAll();
  if (succeeded && reward) {
    // The button loses its listeners before the wait below, so a second press cannot start another
    // advertisement while the reward is being granted.
    if (_adsButton) {
      _adsButton->onClick.ClearBound();
      _adsButton->onClick.Clear();
    }
    co_await _adsService->GrantReward(AdPlacement::OutOfLives, reward);
    if (const auto analytics = Service::Get<ZuraService>()) {
      analytics->SendOutOfLivesAdsReceivedEvent(ZURA_LOCATION_OUT_OF_LIVES,
                                                std::string(EnumName(AdPlacement::OutOfLives)),
                                                _adsService->providerName());
    }
  }
  // Reached whatever the outcome, so an advertisement that was not watched to its end closes the
  // popup as well.
  ExitButton();
}

void NivoraOutOfLivesPopup::OnExitBtnPressed() {
  TrackRewardedAdOpportunity(AdOpportunityResult::Exit);
  ExitButton();
}

}  // namespace quillmoor
