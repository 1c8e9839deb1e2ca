/*
 * Presents a granted reward through a chest object that is loaded for the occasion. Once the base
 * popup reports success, SpawnChest prepares the prize data, loads the chest which that data names
 * and hands it to the first state of the show. From there the states lead, and CollectPrizes
 * passes the player's tap back to the chest's timeline. The chest stays in chestController until
 * its timeline ends or the window is hidden, whichever comes first.
 */
#include "game/economy/prizes/GrantRewardPopup.h"

#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/economy/prizes/GrantRewardPopupChestController.h"
#include "game/economy/prizes/PrizePopupStates.h"
#include "game/economy/prizes/Prizes.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

// Four prizes already shrink on an iPad resolution, elsewhere it takes five. A reward that is no
// chest counts as one prize and keeps its full size.
bool ShouldScaleDown(const Shared<RewardData>& reward) {
  return PrizesOf(reward).size() >= (WindowManager::Instance()->isIpadResolution() ? 4 : 5);
}

}  // namespace

ENGINE_DESCRIBE(GrantRewardPopup) {
  ENGINE_FIELDS(iPadScale, _openAudioEvent, _prizeRevealedAudioEvent);
}

void GrantRewardPopup::WindowHidden(Ref<Window> window) {
  CleanUpChest();
  Base::WindowHidden(window);
}

void GrantRewardPopup::ConsumeRewardCompletedSuccessfully() {
  Base::ConsumeRewardCompletedSuccessfully();
  SpawnChest(_popupConfig->rewardToGrant);
}

void GrantRewardPopup::CollectPrizes() {
  if (chestController) chestController->ReceiveInput();
}

Task<> GrantRewardPopup::SpawnChest(Shared<RewardData> reward) {
  _prizeDummyHolder->SetLocalScale(ShouldScaleDown(reward) ? iPadScale : kOne);
  // Must come before LoadChest, which picks the prefab from the rewardData() that this sets.
  co_await PreparePrizeData(reward);
  chestController = co_await LoadChest();
  if (!chestController) co_return GiveUp();

  chestController->transform->SetSiblingIndex(_prizeDummyHolder->SiblingIndex());
  chestController->OnChestComplete.Add(this, &Self::CleanUpChest);
  chestController->OnShowPrizes.Add(this, [this] { AudioManager::Play(_prizeRevealedAudioEvent); });
  co_await NextFrame();
  // The popup may have gone inactive during the waits. If it was hidden while the chest was still
  // loading, CleanUpChest found nothing then, so the late chest is destroyed here.
  if (!IsActiveAndEnabled()) co_return CleanUpChest();
  _stateMachine->SetState(MakeShared<ShowChestPrizePopupState>(this, chestController));
  AudioManager::Play(_openAudioEvent);
}

Task<Ref<GrantRewardPopupChestController>> GrantRewardPopup::LoadChest() {
  const auto look = rewardData()->rewardRendererDataConfig;
  const Ref<SceneObject> chest =
      look ? co_await look->rewardScreenPrefabRef.InstantiateAsync(transform) : nullptr;
  co_return chest ? chest->GetComponent<GrantRewardPopupChestController>() : nullptr;
}

void GrantRewardPopup::CleanUpChest() {
  // The field is emptied before the destroying, so of the two callers, the timeline's end and
  // WindowHidden, the later one finds null and does nothing.
  if (const auto chest = std::exchange(chestController, nullptr)) Destroy(chest->sceneObject);
}

}  // namespace quillmoor
