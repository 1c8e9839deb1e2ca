/*
 * Waits for events around the levels and the decorated world: a full character meter, a saved win,
 * an accepted decoration, a quest's status, a redecoration state, loaded decorations or a running
 * cinematic. Each data kind is tied to a controller, whose StartListening finds the source of the
 * event and hangs a listener on it that ends in Meet. Where the awaited state may already have
 * been reached, it is checked before listening. The quest kind first loads its quest data and
 * holds it until CleanUp, and the cinematic kind polls each frame.
 */
#include "game/tutorials/requirements/MetaRequirements.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/game/GameFlowStates.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/core/TutorialData.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {
namespace {

// Without a cinematic manager this is false, so callers need no check of their own.
bool IsCinematicPlaying() {
  const auto cinematics = TutorialLookups::Cinematics();
  return cinematics && cinematics->generatedCinematic;
}

}  // namespace

// Ties the data kind to the controller that meets it; a new kind needs such a pairing and a
// description of its controller as well.
ENGINE_DESCRIBE(ActivateRedecoTutorialRequirementData) {
  ENGINE_FIELDS(targetRedecoState);
  QUILLMOOR_MET_BY(ActivateRedecoTutorialRequirementController);
}
ENGINE_DESCRIBE(WaitForVastmarkEstateToDownloadRequirementData) {
  QUILLMOOR_MET_BY(WaitForVastmarkEstateToDownloadRequirementController);
}
ENGINE_DESCRIBE(CinematicStartedTutorialRequirementData) {
  QUILLMOOR_MET_BY(CinematicStartedTutorialRequirementController);
}
ENGINE_DESCRIBE(RoundWinTutorialRequirementData) {
  QUILLMOOR_MET_BY(RoundWinTutorialRequirementController);
}
ENGINE_DESCRIBE(CharacterPowerUpMeterFilledRequirementData) {
  QUILLMOOR_MET_BY(CharacterPowerUpMeterFilledRequirementController);
}
ENGINE_DESCRIBE(FillCharacterPowerupTutorialRequirementData) {
  QUILLMOOR_MET_BY(FillCharacterPowerupTutorialRequirementController);
}
ENGINE_DESCRIBE(ConfirmDecoChoiceTutorialRequirementData) {
  QUILLMOOR_MET_BY(ConfirmDecoChoiceTutorialRequirementController);
}
ENGINE_DESCRIBE(QuestStatusChangedTutorialRequirementData) {
  ENGINE_FIELDS(questData, questStatus);
  QUILLMOOR_MET_BY(QuestStatusChangedTutorialRequirementController);
}
ENGINE_DESCRIBE(CharacterPowerUpMeterFilledRequirementController) {}
ENGINE_DESCRIBE(FillCharacterPowerupTutorialRequirementController) {}
ENGINE_DESCRIBE(ConfirmDecoChoiceTutorialRequirementController) {}
ENGINE_DESCRIBE(QuestStatusChangedTutorialRequirementController) {}
ENGINE_DESCRIBE(ActivateRedecoTutorialRequirementController) {}
ENGINE_DESCRIBE(WaitForVastmarkEstateToDownloadRequirementController) {}
ENGINE_DESCRIBE(CinematicStartedTutorialRequirementController) {}
ENGINE_DESCRIBE(RoundWinTutorialRequirementController) {}

void CharacterPowerUpMeterFilledRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  // MeetOn returns false when there is no character system to listen to. The error is logged and
  // the requirement stays unmet.
  if (!MeetOn(CharacterSystem::Current(), &CharacterSystem::OnMeterFull))
    Log::Error("A tutorial waits for a character meter with no character");
}

void FillCharacterPowerupTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  const auto characters = CharacterSystem::Current();
  // Both a missing character system and a missing animator end up as a null source, so one check
  // covers the two.
  if (!MeetOn(characters ? characters->characterAnimator : nullptr,
              &InGameCharacterAnimator::PowerUpAnimationComplete))
    Log::Error("A tutorial waits for a character that is not shown");
}

void ConfirmDecoChoiceTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  // The window has to be open when the step starts, since it is looked up once here and not waited
  // for.
  if (!MeetOn(TutorialLookups::DecoChoiceWindow(_systemData),
              &MetaGameDecoChoiceViewConfigurator::OnAcceptanceCallback))
    Log::Error("A tutorial waits for a decoration choice but \"{}\" is not open",
               _systemData ? _systemData->metaDecoWindowName() : "");
}

void QuestStatusChangedTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<QuestStatusChangedTutorialRequirementData>();
  // A requirement without a quest is met at once, so the tutorial goes on instead of waiting for
  // something that cannot come.
  if (!own || !own->questData) {
    Log::Error("A tutorial waits for a quest status but names no quest");
    return Meet();
  }
  // Kept in members because the load finishes later and CleanUp must release through the same
  // reference that loaded the asset.
  _reference = own->questData;
  _target = own->questStatus;
  _reference.LoadAssetAsync().Then(
      this, [this](Shared<QuestData> loaded) { OnQuestDataLoaded(std::move(loaded)); });
}

// Second half of StartListening, run when the load is done. The active quest is looked up by the
// uid in the loaded data, which is why the listener cannot be added earlier.
void QuestStatusChangedTutorialRequirementController::OnQuestDataLoaded(
    Shared<QuestData> questData) {
  _questData = std::move(questData);
  // A failed load leaves `_questData` null, so CleanUp has nothing to release.
  if (!_questData) {
    Log::Error("A tutorial waits for the quest \"{}\", which does not load", _reference.address);
    return Meet();
  }
  const Shared<Quest> quest = TutorialLookups::ActiveQuest(_questData->uid());
  if (!quest) return Meet();
  // Other statuses leave the listener in place, so the quest may pass through several before the
  // target is reached.
  _listeners.Add(this, quest, &Quest::StatusChanged, [this](QuestStatus status) {
    if (status == _target) Meet();
  });
}

// `_questData` doubles as the mark that an asset is held. Clearing it after the release keeps a
// second CleanUp from releasing again. This replaces the base's CleanUp, which calls
// StopListening; this kind puts nothing back there.
void QuestStatusChangedTutorialRequirementController::CleanUp() {
  if (_questData) {
    _reference.ReleaseAsset();
    _questData = nullptr;
  }
}

void ActivateRedecoTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<ActivateRedecoTutorialRequirementData>();
  // Data of another kind falls back to RedecoIdle, the same default that the data class has.
  const RedecoStateType target = own ? own->targetRedecoState : RedecoStateType::RedecoIdle;
  const Ref<RedecoManager> redeco = MetaGameService::Controller<RedecoManager>();
  if (!redeco) return;
  // Compares the kind of state, not the object, and treats a null state as not reached. The check
  // below and the listener share it, so both apply the same rule.
  const auto reached = [target](const Shared<RedecoState>& state) {
    return state && state->redecoStateType() == target;
  };
  // A state entered before the step began would not be announced again, so the current one is
  // looked at first.
  if (reached(redeco->GetCurrentState())) return Meet();
  _listeners.Add(this, redeco, &RedecoManager::OnRedecoStateChanged,
                 [this, reached](Shared<RedecoState> state) {
                   if (reached(state)) Meet();
                 });
}

void WaitForVastmarkEstateToDownloadRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  using Status = MetaDecoService::InitializationStatus;
  const auto decorations = Service::Get<MetaDecoService>();
  if (!decorations) return;
  // The loading may have finished long before this step, in which case waiting for its end would
  // be in vain.
  if (decorations->initializationStatus() == Status::Completed) return Meet();
  _listeners.Add(this, decorations, &MetaDecoService::OnDecoServiceFinishLoading,
                 [this](Status status) {
                   // The event carries a status, and one other than Completed leaves the
                   // requirement waiting.
                   if (status == Status::Completed) Meet();
                 });
}

void CinematicStartedTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  // The world may not be there yet when the step starts. Check then returns without doing
  // anything, and this event runs it again when a world's controller comes up.
  _listeners.Add(this, MetaGameController::MetaGameControllerPreInitialize,
                 &CinematicStartedTutorialRequirementController::Check);
  Check();
}

void CinematicStartedTutorialRequirementController::Check() {
  if (!TutorialLookups::MetaGame()) return;
  if (IsCinematicPlaying()) return Meet();
  // Check can run more than once, from StartListening and from the event. The flag is set as it is
  // tested, so a second run starts no second routine.
  if (!std::exchange(_waiting, true)) StartRoutine(WaitForCinematic());
}

// Looks once per frame until a cinematic exists. Should Check meet the requirement in the
// meantime, the Meet at the end does nothing, because Meet reports once.
Routine CinematicStartedTutorialRequirementController::WaitForCinematic() {
  while (!IsCinematicPlaying()) co_await NextFrame();
  Meet();
}

void RoundWinTutorialRequirementController::StartListening(Shared<TutorialRequirementData>) {
  // The result is not looked at, so outside a level this neither listens nor logs.
  MeetOn(EndingGameState::OfTheLevel(), &EndingGameState::OnGameProgressSaved);
}

}  // namespace quillmoor
