/*
 * Plays out a spend as a chain of states: the meter counts up, a pending prize is announced and
 * granted in a popup, the game is saved and the machine goes idle. Each step moves the machine on
 * by itself, either when an animation or popup reports its end or at once when there is nothing to
 * show. Input locks and the HUD's disabled state span several steps, so one state may undo what
 * another began. Unlocking a room is a shorter path of its own: popup, callback, save, idle.
 */
#include "game/meta/progression/RoomProgressionManagerStates.h"

#include "game/config/abtest/ABTestService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/meta/progression/meter/RoomProgressionMeter.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

namespace {

void RemoveLock(InputManagerLockContext context) {
  if (const auto input = InputManager::Instance()) input->RemoveLockContext(context);
}

Ref<TopHudController> TopHud() { return RoomProgressionManager::TopHud(); }

void SetHudInteractable(bool interactable) {
  if (const auto hud = TopHud()) hud->SetHudElementsInteractable(interactable, HudElement::All);
}

/// Nothing without a localization service.
std::string LocalizedOrNone(std::string_view key, std::string argument = {}) {
  const auto localization = Service::Get<LocalizationService>();
  if (!localization) return {};
  return argument.empty() ? localization->Localize(key) : localization->Localize(key, argument);
}

void OpenPrizePopup(std::string_view windowId, Shared<RewardData> reward,
                    Shared<CaptureGrantRewardPopupEvents> listener,
                    Shared<RewardService> rewardService, std::string text, RewardStatus status) {
  // The same reward serves as the thing to grant and as the transaction. The listener belongs to
  // the calling state, and through it the popup's closing comes back to that state.
  const auto config = MakeShared<PrizePopupConfig>();
  config->rewardToGrant = reward;
  config->transaction = reward;
  config->listenerForGrantPopupEvents = std::move(listener);
  config->rewardService = std::move(rewardService);
  config->popupMessage = std::move(text);
  config->rewardStatus = status;
  config->Open(windowId);
}

/// The welcome of the room on show.
std::string WelcomeKey() {
  const auto controller = MetaGameController::Find();
  // With no controller or no chapter visited the key stays empty.
  const auto chapter = controller ? controller->lastVisitedChapterItem() : nullptr;
  return chapter ? chapter->welcomeToLocalizationKey : std::string();
}

}  // namespace

Shared<RoomProgressionManager> RoomProgressionManagerState::Manager() const {
  // Gives the caller a shared handle, which keeps the manager alive through calls that may lead
  // others to let go of it.
  return SharedFrom(_manager.operator->());
}

void UpdateStarCountRoomProgressionManagerState::Enter() {
  // This lock and the disabled HUD outlast the state. They are undone when the prize track state
  // is left, which is why Exit here is empty.
  if (const auto input = InputManager::Instance())
    input->AddLockContext(InputManagerLockContext::ScreenElementAnimating);
  SetHudInteractable(false);
  _roomProgressionMeter = _manager->GetRoomProgressionMeter();
  // Without a meter no completion event would ever arrive, so the sequence moves on now.
  if (!_roomProgressionMeter) {
    _stateMachine->SetState(_manager->GetState<UpdatePrizeTrackRoomProgressionManagerState>(),
                            false);
    return;
  }
  // Subscribed before the animation starts, so that one which completes straight away is not
  // missed.
  _roomProgressionMeter->OnRoomProgressionMeterAnimationComplete.Add(
      this, &UpdateStarCountRoomProgressionManagerState::OnMeterAnimationComplete);
  _roomProgressionMeter->RoomProgressStarCountUpdated();
}

void UpdateStarCountRoomProgressionManagerState::OnMeterAnimationComplete() {
  // Dropped before moving on; this state object is reused, and a listener left behind would be
  // there again at the next spend.
  RemoveListeners();
  _stateMachine->SetState(_manager->GetState<UpdatePrizeTrackRoomProgressionManagerState>(), false);
}

void UpdateStarCountRoomProgressionManagerState::Exit() {}

void UpdateStarCountRoomProgressionManagerState::RemoveListeners() {
  // Also reached from the manager's Dispose, when the state may have had no meter.
  if (_roomProgressionMeter)
    _roomProgressionMeter->OnRoomProgressionMeterAnimationComplete.Remove(
        this, &UpdateStarCountRoomProgressionManagerState::OnMeterAnimationComplete);
}

void UpdatePrizeTrackRoomProgressionManagerState::Enter() {
  _rewardToGive = _manager->GetPendingRoomPrize();
  // With no prize due the grant state is skipped, so the quest lock it would have removed is
  // removed here.
  if (!_rewardToGive) {
    RemoveLock(InputManagerLockContext::QuestProgression);
    _stateMachine->SetState(_manager->GetState<SaveRoomProgressionManagerState>(), false);
    return;
  }
  // Cleared as soon as it is taken, so that the next spend does not announce the same prize again.
  _manager->ResetPendingRoomPrize();
  _prizeIcon = _manager->GetUIForCurrentPrize();
  // Only story rooms report milestones. GrantRoomPrize has already moved the index on, so after
  // granting the prize at index 0 the event carries 1.
  if (_manager->sourceMetaType() == ChapterType::StoryRoom)
    if (const auto zura = Service::Get<ZuraService>())
      zura->SendReachedRoomMilestone(_manager->GetNextPrizeIndex(),
                                     _manager->GetMetaRoomProgressionPercentage());
  const auto& prize = _rewardToGive->RewardToGrant;
  const auto renderer = prize ? prize->rewardRendererDataConfig : nullptr;
  // Two lookups, the inner one first: the prize's display name is localized and then placed in the
  // unlock text. Without a localization service the popup text is empty.
  _popupText = LocalizedOrNone(
      "meta_unlocked", LocalizedOrNone(renderer ? renderer->displayNameLocalizationKey : ""));
  _roomProgressionMeter = _manager->GetRoomProgressionMeter();
  // No meter means no animation to wait for, so its completion handler is called directly and the
  // prize is still granted.
  if (!_roomProgressionMeter) {
    OnPrePrizeAnimationComplete();
    return;
  }
  _roomProgressionMeter->OnRoomProgressionPrePrizeAnimationComplete.Add(
      this, &UpdatePrizeTrackRoomProgressionManagerState::OnPrePrizeAnimationComplete);
  _roomProgressionMeter->RoomProgressPrePrizeSequence();
}

void UpdatePrizeTrackRoomProgressionManagerState::OnPrePrizeAnimationComplete() {
  RemoveListeners();
  const auto grant = _manager->GetState<GrantRewardRoomProgressionManagerState>();
  // The grant state reads these values on entry, so they must be set before the switch.
  grant->Setup(_rewardToGive, _prizeIcon, _popupText);
  _stateMachine->SetState(grant, false);
}

void UpdatePrizeTrackRoomProgressionManagerState::Exit() {
  // Ends what the star count state began. It sits in Exit so that it covers both ways out, with a
  // prize and without.
  RemoveLock(InputManagerLockContext::ScreenElementAnimating);
  SetHudInteractable(true);
}

void UpdatePrizeTrackRoomProgressionManagerState::RemoveListeners() {
  if (_roomProgressionMeter)
    _roomProgressionMeter->OnRoomProgressionPrePrizeAnimationComplete.Remove(
        this, &UpdatePrizeTrackRoomProgressionManagerState::OnPrePrizeAnimationComplete);
}

void GrantRewardRoomProgressionManagerState::Setup(Shared<RoomReward> rewardToGive,
                                                   Ref<RoomProgressionMeterPrize> prizeIcon,
                                                   std::string popupText) {
  _rewardToGive = std::move(rewardToGive);
  _prizeIcon = prizeIcon;
  _popupText = std::move(popupText);
}

void GrantRewardRoomProgressionManagerState::Enter() {
  _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.Add(
      this, &GrantRewardRoomProgressionManagerState::OnGrantRewardPopupClosed);
  RemoveLock(InputManagerLockContext::QuestProgression);
  // With nothing to give, the popup is treated as already closed, so the sequence still reaches
  // the save.
  if (!_rewardToGive || !_rewardToGive->RewardToGrant) {
    OnGrantRewardPopupClosed();
    return;
  }
  OpenPrizePopup("GrantRewardPopup", _rewardToGive->RewardToGrant, _captureGrantRewardPopupEvents,
                 _manager->GetRewardService(), _popupText, _manager->rewardStatus);
}

void GrantRewardRoomProgressionManagerState::OnGrantRewardPopupClosed() {
  // Copied before the state change, which can run the save and the end of the whole update before
  // it returns. The analytics lines below then do not depend on this state's fields.
  const auto reward = _rewardToGive;
  const auto manager = _manager;
  _stateMachine->SetState(manager->GetState<SaveRoomProgressionManagerState>(), false);
  if (manager->sourceMetaType() == ChapterType::StoryRoom && reward)
    if (const auto zura = Service::Get<ZuraService>())
      zura->SendRoomPrizeBonusEvent(reward->RewardToGrant);
}

void GrantRewardRoomProgressionManagerState::RemoveListeners() {
  _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.Remove(
      this, &GrantRewardRoomProgressionManagerState::OnGrantRewardPopupClosed);
}

void SaveRoomProgressionManagerState::Enter() {
  // Saved before the update is declared finished, so that the spend is handed to the save before
  // listeners react to it.
  if (GameManager::IsInstanceValid()) GameManager::Instance()->SaveGame(false);
  // Held for the rest of the method, because listeners to the finished update may release the
  // manager, and it is needed once more for the idle state.
  const auto manager = Manager();
  manager->FinishProgressUpdate();
  _stateMachine->SetState(manager->GetState<IdleRoomProgressionManagerState>());
}

void NewRoomUnlockedRoomProgressionManagerState::Setup(Shared<RewardData> unlockReward,
                                                       Ref<RoomProgressionMeterPrize> prizeIcon,
                                                       Action<> onComplete) {
  _unlockReward = std::move(unlockReward);
  _prizeIcon = prizeIcon;
  _onComplete = std::move(onComplete);
}

void NewRoomUnlockedRoomProgressionManagerState::Enter() {
  _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.Add(
      this, &NewRoomUnlockedRoomProgressionManagerState::OnGrantRewardPopupClosed);
  // The unlock reward lies outside the prize track, so it gets a fixed unprocessed status and not
  // the one the manager keeps for track prizes.
  OpenPrizePopup("RoomUnlockedPopup", _unlockReward, _captureGrantRewardPopupEvents,
                 _manager->GetRewardService(), LocalizedOrNone(WelcomeKey()),
                 RewardStatus::NotProcessed);
}

void NewRoomUnlockedRoomProgressionManagerState::OnGrantRewardPopupClosed() {
  // Copied first, since the callback runs listeners that may change what this state holds.
  const auto stateMachine = _stateMachine;
  const auto manager = _manager;
  if (_onComplete) _onComplete();
  // Saved after the callback, so that whatever listeners changed in response to the new room is
  // included.
  if (GameManager::IsInstanceValid()) GameManager::Instance()->SaveGame(false);
  stateMachine->SetState(manager->GetState<IdleRoomProgressionManagerState>(), false);
}

void NewRoomUnlockedRoomProgressionManagerState::RemoveListeners() {
  _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.Remove(
      this, &NewRoomUnlockedRoomProgressionManagerState::OnGrantRewardPopupClosed);
}

}  // namespace quillmoor
