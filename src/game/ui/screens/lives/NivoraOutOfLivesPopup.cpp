#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// Counts down to the next life and sells a refill. It closes as soon as there is a life.
class NivoraOutOfLivesPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraOutOfLivesPopup, NivoraWindowLogic)

 public:
  static constexpr char ZURA_LOCATION_OUT_OF_LIVES[] = "out_of_lives";

  void Init(Ref<Window> window) override;
  HudElement GetHudElementsForWindow() override { return HudElement::Coins; }

  void OnBuyClicked() { BuyLives(); }

 protected:
  void Update() override;

 private:
  Task<> BuyLives();

  Ref<Text> _livesCountText;
  Ref<Text> _timerText;
  Ref<Text> _buyButtonText;
  int livesCost = 900;

  bool _isBuying = false;
};

ENGINE_DESCRIBE(NivoraOutOfLivesPopup) {
  ENGINE_FIELDS(_livesCountText, _timerText, _buyButtonText, livesCost);
  ENGINE_METHODS(OnBuyClicked);
}

void NivoraOutOfLivesPopup::Init(Ref<Window> window) {
  Base::Init(window);
  _isBuying = false;
  _buyButtonText->SetText(Localized("out_of_lives_buy_button_text", livesCost));
}

void NivoraOutOfLivesPopup::Update() {
  if (!_inventoryService) return;
  const int lives = _inventoryService->currentLives();
  _livesCountText->SetText(std::to_string(lives));
  if (lives < 1) return _timerText->SetText(_inventoryService->GetSecondsToNextLifeAsString());
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (windows->isReady() && windows->TopWindow() == window) ExitButton();
}

Task<> NivoraOutOfLivesPopup::BuyLives() {
  if (_isBuying) co_return;
  if (!_inventoryService->PayWithCoins(livesCost)) {
    WindowManager::Instance()->NavigateTo(
        "NivoraStorePopup", WindowViewConfiguration::With(
                                {{"howTheUserArrivedAtPurchasing", ZURA_LOCATION_OUT_OF_LIVES}}));
    co_return;
  }
  _isBuying = true;
  const int lives = _inventoryService->maxLives();
  if (const auto analytics = Service::Get<ZuraService>())
    analytics->SendCoinPurchaseEvent("lives", lives, lives, livesCost, "", "");
  const auto refill = MakeShared<LifeRewardData>();
  refill->quantity = lives;
  co_await Service::Get<RewardService>()->ConsumeReward(refill);
}

}  // namespace quillmoor
