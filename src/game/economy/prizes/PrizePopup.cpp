/*
 * Runs a reward popup from just before it is shown until it is hidden. WindowPreShow takes the
 * config from the window and locks the ways out; WindowShown then grants the reward, or accepts a
 * result already known, and calls one of the two ConsumeRewardCompleted hooks. Derived popups
 * start their states from the success hook, and the states call back here to spawn the prizes and
 * send them off. Hiding brings the other objects back, clears the prizes and frees the ways out.
 */
#include "game/economy/prizes/PrizePopup.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/prizes/GrantRewardPopupPrize.h"
#include "game/economy/prizes/Prizes.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"
#include "game/meta/world/IHideable.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/boot/Tutorials.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

ENGINE_DESCRIBE(PrizePopup) {
  ENGINE_FIELDS(_popupTitle, _tapToCollect, _prizeDummyHolder, _prizePrefab, _prizeDelayTime,
                _objectsToHide, _premiumDecoDisplayAnimator, _premiumDecoTitle, _premiumDecoSprite);
  ENGINE_METHODS(ScrimPressed);
}

void PrizePopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  const auto configuration = window->windowViewConfiguration;
  // Without parameters the field keeps what it held, which can be null; that is why the steps
  // below test it. SetOthersHidden reads the config too, so it has to come after this.
  if (configuration && !configuration->parameters.empty())
    _popupConfig = configuration->At(0).As<Shared<PrizePopupConfig>>();
  SetOthersHidden(true);
  const bool hasMessage = _popupConfig && !_popupConfig->popupMessage.empty();
  _popupTitle->SetText(hasMessage ? _popupConfig->popupMessage
                                  : Localized("grant_reward_chest_unlocked"));
  if (_premiumDecoDisplayAnimator) _premiumDecoDisplayAnimator->sceneObject->SetActive(false);
  ToggleTapToCollect(false);
  LockWaysOut(true);
}

void PrizePopup::WindowShown(Ref<Window> window) {
  Base::WindowShown(window);
  // A popup without a config is treated as a failed grant. The base hook for that does nothing,
  // while the derived popups close through GiveUp.
  switch (_popupConfig ? _popupConfig->rewardStatus : RewardStatus::ProcessedAndFailed) {
    case RewardStatus::NotProcessed:
      ConsumeReward();
      break;
    case RewardStatus::ProcessedAndFailed:
      ConsumeRewardCompletedFailure();
      break;
    case RewardStatus::ProcessedAndSucceeded:
      ConsumeRewardCompletedSuccessfully();
      break;
  }
}

void PrizePopup::WindowPreHide(Ref<Window> window, bool forward) {
  Base::WindowPreHide(window, forward);
  SetOthersHidden(false);
}

void PrizePopup::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  _stateMachine->PopState();  // There is one only if something else closed the popup.
  ClearPrizes();
  _rewardData = nullptr;
  LockWaysOut(false);
  // The listener is told last, when the prizes are gone and the ways out are free again.
  const auto listener = _popupConfig ? _popupConfig->listenerForGrantPopupEvents : nullptr;
  if (listener) listener->OnGrantRewardPopupClosed();
}

// WindowShown does not wait for this, so the hooks run whenever the service has answered. A null
// service, a refusal and an exception all arrive here as false.
Task<> PrizePopup::ConsumeReward() {
  if (co_await ConsumeBehindCounters(_popupConfig->rewardService, _popupConfig->transaction)) {
    ConsumeRewardCompletedSuccessfully();
  } else {
    ConsumeRewardCompletedFailure();
  }
}

void PrizePopup::ConsumeRewardCompletedSuccessfully() {
  const auto listener = _popupConfig->listenerForGrantPopupEvents;
  if (listener) Guarded("a prize popup's listener", [&] { listener->OnGrantRewardPopupSuccess(); });
}

void PrizePopup::GiveUp() {
  // Counters otherwise move when a prize lands. None will land now, so these three are updated
  // directly before the popup closes.
  for (const auto type : {TransactionType::Coin, TransactionType::Star, TransactionType::Life})
    TopHudController::instance()->UpdateCounter(type);
  WindowManager::Instance()->ClosePopup(window->windowId);
}

void PrizePopup::ScrimPressed() {
  const Ref<Tutorials> tutorials = GameManager::Instance()->tutorialLoader;
  // Taps are dropped while a tutorial runs. Otherwise they go to whichever state has subscribed,
  // and a stage without a subscription ignores them.
  if (!tutorials || !tutorials->isRunningTutorial()) OnScrimPressed();
}

void PrizePopup::SetOthersHidden(bool hidden) {
  const auto groups = Service::Get<MetaGameObjectGroupManager>();
  // A config that turns the flag off leaves the groups alone both on showing and on hiding.
  if (!groups || !_popupConfig || !_popupConfig->onWindowPreHideShowIHideableGroup) return;
  for (const auto& other : groups->GetItemsInGroups<IHideable>(_objectsToHide))
    hidden ? other->Hide() : other->Show();
}

Task<> PrizePopup::PreparePrizeData(Shared<RewardData> reward) {
  auto chest = reward.As<MultiPrizeRewardData>();
  // A plain reward is wrapped, so that the show deals with one kind of data: a single coin reward
  // becomes a chest whose list holds just that reward.
  if (!chest) {
    chest = MakeShared<MultiPrizeRewardData>();
    chest->prizeRewardDatas = PrizesOf(reward);
    chest->rewardRendererDataConfig =
        co_await Assets::Load<RewardsRendererDataConfig>(DEFAULT_CHEST_RENDERER);
  }
  _rewardData = chest;
  ClearPrizes();
}

void PrizePopup::ClearPrizes() {
  // The list is emptied before any item is destroyed, and the test skips those that are already
  // gone.
  for (const auto& prize : std::exchange(prizeList, {})) {
    if (prize) Destroy(prize->sceneObject);
  }
}

const PrizePopup::Prizes& PrizePopup::SpawnPrizes() {
  if (!_rewardData) return prizeList;
  // Works on a copy, because the next steps remove and reorder entries, and
  // ShowPremiumDecoPrizePopupState must still find the decoration in the chest's own list.
  std::vector<Shared<RewardData>> prizes = _rewardData->prizeRewardDatas;
  // A decoration has its own stage later. A prize without renderer data is dropped because Init
  // takes the sprite from there.
  std::erase_if(prizes, [](const Shared<RewardData>& prize) {
    return prize.Is<PremiumDecoRewardData>() || !prize->rewardRendererDataConfig;
  });
  // The stable sort keeps the chest's order among equals: display orders 2, 1, 1 put the second
  // prize first, then the third, then the first.
  std::ranges::stable_sort(prizes, {}, &RewardData::GetDisplayOrder);

  // Counts slots, not prizes. With 5 slots and 3 prizes the last two slots are switched off; with
  // 5 slots and 7 prizes only the first five get an item.
  for (int i = 0; i < _prizeDummyHolder->ChildCount(); ++i) {
    const Ref<Transform> slot = _prizeDummyHolder->Child(i);
    slot->sceneObject->SetActive(i < std::ssize(prizes));
    if (i >= std::ssize(prizes)) continue;
    const auto item = prizeList.emplace_back(Instantiate(_prizePrefab, slot));
    item->Init(prizes[i]);
    // With the default _prizeDelayTime of 0.2, three items start at 0, 0.2 and 0.4 seconds.
    item->Show(float(i) * _prizeDelayTime);
  }
  return prizeList;
}

void PrizePopup::SendRewardsToUIElements() {
  // Loops over a copy, since a prize without a flight can land within this call, and the last
  // landing may end the show and empty prizeList.
  for (const auto& prize : Prizes(prizeList)) prize->FlyToHUD(transform);
}

void PrizePopup::ToggleTapToCollect(bool shown) {
  if (_tapToCollect) _tapToCollect->SetActive(shown);
}

void PrizePopup::SpawnPremiumDeco(const PremiumDecoRewardData& reward) {
  // Without this display nothing is drawn, but the calling state still waits for its delay and a
  // tap.
  if (!_premiumDecoDisplayAnimator) return;
  _premiumDecoDisplayAnimator->sceneObject->SetActive(true);
  _premiumDecoSprite->sprite = reward.rewardRendererDataConfig->rewardSpriteRef;
  _premiumDecoTitle->SetText(Localized(PD_UNLOCKED_KEY, reward.GetFormattedQuantityString()));
  _premiumDecoDisplayAnimator->SetBool("Show", true);
}

void PrizePopup::CollectPremiumDeco() {
  if (_premiumDecoDisplayAnimator) _premiumDecoDisplayAnimator->SetBool("Show", false);
}

}  // namespace quillmoor
