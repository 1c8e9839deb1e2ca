/*
 * Drives the prize show as a chain of states: the chest opens, the prizes appear, they fly to
 * their counters, and a decoration may follow before the popup closes. A state subscribes to
 * events in Enter and moves on through GoTo or Finish. The popup is what they share: it holds the
 * prize items and passes the taps on. A show without a chest enters the chain at the second state.
 */
#include "game/economy/prizes/PrizePopupStates.h"

#include "game/economy/prizes/GrantRewardPopupChestController.h"
#include "game/economy/prizes/GrantRewardPopupPrize.h"
#include "game/economy/prizes/PrizePopup.h"
#include "game/economy/prizes/Prizes.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

namespace {

constexpr float kDecorationEntranceSeconds = 1;
constexpr float kDecorationExitSeconds = 2;

}  // namespace

// The popup outlives its states, so a tap handler left behind would still be called for a stage
// that is over.
void PrizePopupState::Exit() {
  _popup->OnScrimPressed.RemoveAll(this);
  _popup->ToggleTapToCollect(false);
}

void PrizePopupState::Finish() {
  // Popped before the window goes back, so that WindowHidden finds no state left.
  _stateMachine->PopState();
  WindowManager::Instance()->Back();
}

void PrizePopupState::ShowCounters(HudElement elements) {
  TopHudController::instance()->UnapplyHudElements(_popup);
  TopHudController::instance()->ApplyHudElements(_popup, elements);
}

void ShowChestPrizePopupState::Enter() {
  _chest->OnShowPrizes.Add(this, [this] { GoTo<ShowPrizesPrizePopupState>(); });
  _chest->sceneObject->SetActive(true);
  _chest->ShowChest();
}

void ShowPrizesPrizePopupState::Enter() {
  _popup->OnScrimPressed.Add(this, &ShowPrizesPrizePopupState::OnScrimPressed);
  ShowCounters(HudElementsOf(_popup->rewardData()));
  for (const auto& prize : _popup->SpawnPrizes()) {
    _prizes.insert(prize);
    prize->OnIntroductionAnimationFinished.Add(this, &ShowPrizesPrizePopupState::OnPrizeShown);
  }
  // If the chest holds only a decoration, no item is spawned and the hint shows at once; otherwise
  // OnPrizeShown brings it up after the last entrance.
  _popup->ToggleTapToCollect(_prizes.empty());
}

void ShowPrizesPrizePopupState::OnPrizeShown(Ref<GrantRewardPopupPrize> prize) {
  _prizes.erase(prize);
  _popup->ToggleTapToCollect(_prizes.empty());
}

void ShowPrizesPrizePopupState::OnScrimPressed() {
  if (!_prizes.empty()) return;
  // Lets the chest's timeline leave its idle loop while the prizes fly. In a popup without a chest
  // the call does nothing.
  _popup->CollectPrizes();
  GoTo<ExitPrizePopupState>();
}

void ExitPrizePopupState::Enter() {
  // Without items no landing would ever be reported, and the show would stop here.
  if (_popup->prizeList.empty()) return GoTo<ShowPremiumDecoPrizePopupState>();
  for (const auto& prize : _popup->prizeList) {
    _prizes.insert(prize);
    prize->OnBeganHittingUi.Add(prize, &GrantRewardPopupPrize::UpdateUi);
    prize->OnFinishedHittingUi.Add(this, &ExitPrizePopupState::OnPrizeLanded);
  }
  // Must follow the loop: a prize without a flight can land within this call, and with the set
  // only partly filled the show would move on too early.
  _popup->SendRewardsToUIElements();
}

void ExitPrizePopupState::OnPrizeLanded(Ref<GrantRewardPopupPrize> prize) {
  _prizes.erase(prize);
  if (_prizes.empty()) GoTo<ShowPremiumDecoPrizePopupState>();
}

void ShowPremiumDecoPrizePopupState::Enter() {
  const auto prizes = PrizesOf(_popup->rewardData());
  const auto decoration =
      std::ranges::find_if(prizes, &Shared<RewardData>::Is<PremiumDecoRewardData>);
  if (decoration == prizes.end()) return Finish();

  ShowCounters(HudElementsOf(*decoration));
  _popup->SpawnPremiumDeco(*decoration->As<PremiumDecoRewardData>());
  // Taps count only after the entrance, so the decoration cannot be dismissed before it has been
  // seen.
  CallAfter(this, Seconds(kDecorationEntranceSeconds), [this] {
    _popup->OnScrimPressed.Add(this, &ShowPremiumDecoPrizePopupState::OnScrimPressed);
    _popup->ToggleTapToCollect(true);
  });
}

void ShowPremiumDecoPrizePopupState::OnScrimPressed() {
  // Unsubscribes at once, or a second tap during the two seconds of the exit would start another
  // timer and call Finish twice.
  _popup->OnScrimPressed.RemoveAll(this);
  _popup->ToggleTapToCollect(false);
  _popup->CollectPremiumDeco();
  CallAfter(this, Seconds(kDecorationExitSeconds), [this] { Finish(); });
}

}  // namespace quillmoor
