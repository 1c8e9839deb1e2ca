/*
 * Plays the chest's timeline and turns its course into events. RepeatFrom sends the timeline back
 * until ReceiveInput has set the flag; after that it runs on to its end, where OnStopped reports
 * completion.
 */
#include "game/economy/prizes/GrantRewardPopupChestController.h"

#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"

namespace quillmoor {

ENGINE_DESCRIBE(GrantRewardPopupChestController) {
  ENGINE_FIELDS(_director);
  ENGINE_METHODS(ShowPrizes, BeginHideChest, RepeatFrom, ReceiveInput);
}

void GrantRewardPopupChestController::ShowChest() {
  _director->stopped.Add(this, &Self::OnStopped);
  _director->Play();
}

void GrantRewardPopupChestController::RepeatFrom(float seconds) {
  if (ShouldTimeMachineJump()) _director->SetTime(seconds);
}

void GrantRewardPopupChestController::OnStopped() {
  // Unsubscribes before raising the event, because the popup's listener destroys this chest.
  _director->stopped.RemoveAll(this);
  OnChestComplete();
}

}  // namespace quillmoor
