/*
 * Runs a quest whose completion plays a cinematic. Initializing the quest starts loading the
 * cinematic's assets, and destroying it hands them back. On completion the state blocks input,
 * waits for the bubble's exit action when there is a marker, and then has the quest spawn the
 * cinematic through the cinematic manager. The cinematic's complete event pops the state and
 * finishes the quest, while its cancel event switches to the cancel state. When there is no
 * cinematic to play, the same completion path runs with null, so the quest still finishes.
 */
#include "game/meta/quests/kinds/CinematicQuest.h"

#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/CinematicConfiguration.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/poi/IPoiBubble.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/CinematicQuestData.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(CinematicQuest) { type.Attribute(QuestTypeTargetAttribute::NAME, "Cinematic"); }

namespace {

Ref<CinematicManager> CinematicsOf(const Ref<QuestManager>& questManager) {
  return questManager ? questManager->cinematicManager() : nullptr;
}

}  // namespace

Shared<CinematicQuestData> CinematicQuest::cinematicQuestData() const {
  return data.As<CinematicQuestData>();
}

void CinematicQuest::Initialize(Shared<QuestData> newData, Shared<IPoiBubble> newMarker,
                                Ref<QuestManager> newQuestManager) {
  // The base call comes first because acquiring the resources reads the quest's data and manager.
  Quest::Initialize(std::move(newData), std::move(newMarker), newQuestManager);
  AcquireQuestResources();
}

// Swaps the state of a Complete entry the base has made, and adds none if there is no such entry.
// CollectibleQuest calls this and then swaps the same entry once more, so its own state is the one
// that stays.
void CinematicQuest::SetupQuestStatesDictionary() {
  Quest::SetupQuestStatesDictionary();
  for (auto& [status, state] : _questStates) {
    if (status == QuestStatus::Complete) state = MakeShared<CompleteCinematicQuestState>(this);
  }
}

void CinematicQuest::AcquireQuestResources() {
  const Ref<CinematicManager> cinematics = CinematicsOf(_questManager);
  const auto questData = cinematicQuestData();
  if (!cinematics || !questData || !questData->cinematicConfiguration) return;
  cinematics->AcquireCinematicConfigurationAssets(questData->cinematicConfiguration, nullptr);
}

Shared<CinematicConfiguration> CinematicQuest::GetCinematicConfiguration() const {
  const auto questData = cinematicQuestData();
  return questData ? questData->cinematicConfiguration : nullptr;
}

// The configuration comes from a virtual getter, asked on every call, so a derived quest can play
// different cinematics at different stages. Without a manager the callback still runs, with null,
// because the completion state goes on only from there.
void CinematicQuest::SpawnCinematic(Action<Ref<Cinematic>> onCinematicSpawnedCallback) {
  const Ref<CinematicManager> cinematics = CinematicsOf(_questManager);
  if (!cinematics) {
    if (onCinematicSpawnedCallback) onCinematicSpawnedCallback(nullptr);
    return;
  }
  cinematics->SetupCinematic(GetCinematicConfiguration(),
                             Bind(this,
                                  [this, onCinematicSpawnedCallback](Ref<Cinematic> cinematic) {
                                    // Stored before the callback, so that whatever the callback
                                    // sets off already finds the cinematic in ClearCinematic.
                                    _curCinematic = cinematic;
                                    if (onCinematicSpawnedCallback)
                                      onCinematicSpawnedCallback(cinematic);
                                  }),
                             SharedFrom<Quest>(this));
}

void CinematicQuest::ClearQuestResources() {
  Quest::ClearQuestResources();
  ClearCinematic();
}

void CinematicQuest::ClearCinematic() {
  // TerminateCinematic is not told which quest is asking, so the call is made only by a quest that
  // holds a cinematic it spawned itself.
  if (!_curCinematic) return;
  if (const Ref<CinematicManager> cinematics = CinematicsOf(_questManager)) {
    cinematics->TerminateCinematic();
  }
  _curCinematic = nullptr;
}

void CinematicQuest::Destroy() {
  Quest::Destroy();
  const Ref<CinematicManager> cinematics = CinematicsOf(_questManager);
  const auto questData = cinematicQuestData();
  if (cinematics && questData && questData->cinematicConfiguration) {
    cinematics->ReturnCinematicConfigurationAssets(questData->cinematicConfiguration);
  }
}

// The completion state.

CompleteCinematicQuestState::CompleteCinematicQuestState(Ref<Quest> owner)
    : CompleteQuestState(owner), _cinematicQuest(owner.As<CinematicQuest>()) {}

// Input blocked here is given back in OnCinematicLoaded, or earlier by a bubble action other than
// the exit. The listener is added before the outro starts, so an exit action raised straight away
// is not missed.
void CompleteCinematicQuestState::Enter() {
  CompleteQuestState::Enter();
  _owner->BlockInput();
  const Shared<IPoiBubble> marker = _owner->marker;
  if (!marker) {
    SetupCinematic();
    return;
  }
  marker->OnPoiBubbleAction.Add(this, &CompleteCinematicQuestState::OnPoiBubbleExitAction);
  marker->ExecuteUIOutro();
}

void CompleteCinematicQuestState::OnPoiBubbleExitAction(std::string action) {
  if (action != IPoiBubbleConstants::POI_BUBBLE_EXIT_ACTION) {
    _owner->UnblockInput();
    return;
  }
  // Once the exit has been seen the listener goes; a second exit action would otherwise set up the
  // cinematic again.
  _owner->marker->OnPoiBubbleAction.Remove(this,
                                           &CompleteCinematicQuestState::OnPoiBubbleExitAction);
  SetupCinematic();
}

void CompleteCinematicQuestState::SetupCinematic() {
  if (const auto camera = MetaCamera::Get()) camera->LockCamera(true);
  if (const auto zura = Service::Get<ZuraService>()) {
    zura->SendMetaDialogueEvent(ZuraService::INTERACTION_TYPE_START,
                                SharedFrom<Quest>(_owner.Get()), {}, {});
  }
  if (!_cinematicQuest) {
    OnCinematicLoaded(nullptr);
    return;
  }
  _cinematicQuest->SpawnCinematic(
      Bind(this, [this](Ref<Cinematic> cinematic) { OnCinematicLoaded(cinematic); }));
}

void CompleteCinematicQuestState::OnCinematicLoaded(Ref<Cinematic> cinematic) {
  // Input is given back before the null check, because null leads straight to completion and would
  // otherwise leave the block from Enter in place.
  _owner->UnblockInput();
  InputManager::Instance()->UnlockAndroidBackButton(AndroidBackButtonLockContext::Animation);
  _cinematic = cinematic;
  if (!cinematic) {
    OnCinematicComplete(nullptr);
    return;
  }
  cinematic->OnCinematicComplete.Add(this, &CompleteCinematicQuestState::OnCinematicComplete);
  cinematic->OnCinematicSkipped.Add(this, &CompleteCinematicQuestState::OnCinematicSkipped);
  cinematic->OnCinematicCanceled.Add(this, &CompleteCinematicQuestState::OnCinematicCanceled);
}

// Skipping is only noted and reported here; the quest is finished by OnCinematicComplete, where
// the flag keeps a skipped cinematic from being reported as completed too. Skipped after 3 of 8
// lines, the event carries "3" and "8".
void CompleteCinematicQuestState::OnCinematicSkipped(Ref<Cinematic> cinematic) {
  _cinematicSkipped = true;
  if (const auto zura = Service::Get<ZuraService>(); zura && cinematic) {
    zura->SendMetaDialogueEvent(ZuraService::INTERACTION_TYPE_SKIP, SharedFrom<Quest>(_owner.Get()),
                                std::to_string(cinematic->linesCompleted),
                                std::to_string(cinematic->totalDialogueLines));
  }
}

void CompleteCinematicQuestState::OnCinematicComplete(Ref<Cinematic> cinematic) {
  if (!_cinematicSkipped && cinematic) {
    if (const auto zura = Service::Get<ZuraService>()) {
      zura->SendMetaDialogueEvent(ZuraService::INTERACTION_TYPE_COMPLETE,
                                  SharedFrom<Quest>(_owner.Get()), {},
                                  std::to_string(cinematic->totalDialogueLines));
    }
  }
  // The quest may be destroyed by its completion: keep it for the rest of this call.
  const Shared<Quest> quest = SharedFrom<Quest>(_owner.Get());
  // The state is popped before finishing because the quest may live on:
  // CollectibleQuest::FinishCompleteQuest only saves progress while items are missing, and the
  // quest should not stay in its completion state meanwhile.
  quest->stateMachine()->PopState();
  quest->FinishCompleteQuest();
}

void CompleteCinematicQuestState::OnCinematicCanceled(Ref<Cinematic> /*cinematic*/) {
  _owner->stateMachine()->SetState(_owner->GetStateForStatus(QuestStatus::Cancel));
}

void CompleteCinematicQuestState::DetachCinematic() {
  if (!_cinematic) return;
  _cinematic->OnCinematicComplete.Remove(this, &CompleteCinematicQuestState::OnCinematicComplete);
  _cinematic->OnCinematicSkipped.Remove(this, &CompleteCinematicQuestState::OnCinematicSkipped);
  _cinematic->OnCinematicCanceled.Remove(this, &CompleteCinematicQuestState::OnCinematicCanceled);
}

void CompleteCinematicQuestState::Exit() {
  DetachCinematic();
  // Covers leaving the state before the bubble's exit action has come, when the listener added in
  // Enter is still in place.
  if (_owner->marker) {
    _owner->marker->OnPoiBubbleAction.Remove(this,
                                             &CompleteCinematicQuestState::OnPoiBubbleExitAction);
  }
  CompleteQuestState::Exit();
}

}  // namespace quillmoor
