/*
 * Lists the loader's tutorial triggers as toggles and writes the tester's choices to the save.
 * WindowShown records the input locks, lifts them and builds the rows; Commit then goes through
 * the rows, saves and closes the window. WindowPreHide puts the recorded locks back, unless Commit
 * ended a running tutorial. The two group rows switch each other and all trigger rows.
 */
#include "game/tutorials/debug/NivoraDebugFTUESelect.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/events/EventSystem.h"
#include "game/debug/popups/NivoraDebugToggle.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/core/TutorialSystem.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraDebugFTUESelect) {
  ENGINE_FIELDS(_content, _togglePrefab);
  ENGINE_METHODS(Commit);
}

namespace {

// True when the two masks share at least one bit.
bool HasFlag(AndroidBackButtonLockContext mask, AndroidBackButtonLockContext flag) {
  return (static_cast<int>(mask) & static_cast<int>(flag)) != 0;
}

}  // namespace

void NivoraDebugFTUESelect::WindowShown(Ref<Window> window) {
  Base::WindowShown(window);
  const Ref<InputManager> input = InputManager::Instance();
  // The state is read before anything is unlocked below, since RestoreInput rebuilds it from these
  // three fields.
  _engineInputEnabled = EventSystem::IsDispatching();
  _braskInputContexts = input->LockedContexts;
  // Despite the field's name, true means that the Match3Tutorial lock is held; RestoreInput locks
  // the back key again on true.
  _androidBackButtonEnabled =
      HasFlag(input->androidBackButtonLock, AndroidBackButtonLockContext::Match3Tutorial);
  EventSystem::SetAllEnabled(true);
  // Walks a copy, because RemoveLockContext changes the list it would otherwise be iterating.
  for (const InputManagerLockContext context : std::vector(input->LockedContexts)) {
    input->RemoveLockContext(context);
  }
  input->UnlockAndroidBackButton(AndroidBackButtonLockContext::Match3Tutorial);

  // Fetched before the rows are made, as IsExecuted reads the save through it and answers false
  // without it.
  _memoryCard = Service::Get<MemoryCard>();
  _tutorialLoader = TutorialLoader::OfGame();
  _selectNoneToggle = GenerateToggle("Select None", false, &NivoraDebugFTUESelect::OnSelectNone);
  _tutorialTriggers.clear();
  if (_tutorialLoader) {
    for (const Shared<TutorialTrigger>& trigger : _tutorialLoader->triggers()) {
      // Triggers without tutorial data are labelled with their id instead.
      const std::string label =
          trigger->tutorialData ? trigger->tutorialData->name : trigger->triggerId;
      _tutorialTriggers.emplace_back(GenerateToggle(label, IsExecuted(*trigger), nullptr), trigger);
    }
  }
  _selectAllToggle = GenerateToggle("Select All", false, &NivoraDebugFTUESelect::OnSelectAll);
}

Ref<NivoraDebugToggle> NivoraDebugFTUESelect::GenerateToggle(
    const std::string& label, bool state,
    void (NivoraDebugFTUESelect::*handler)(Ref<NivoraDebugToggle>, bool)) {
  const Ref<SceneObject> made = Instantiate(_togglePrefab, _content, false);
  made->transform->SetLocalScale(kOne);
  made->SetActive(true);
  const auto toggle = made->GetComponent<NivoraDebugToggle>();
  toggle->SetLabel(label);
  toggle->ChangeToggleValue(state);
  // Subscribed after the starting value is set, so building the list does not call the handler and
  // set _groupChosen.
  if (handler) toggle->OnToggleChanged.Add(this, handler);
  return toggle;
}

void NivoraDebugFTUESelect::OnSelectAll(Ref<NivoraDebugToggle>, bool isOn) {
  _groupChosen = true;
  if (isOn) {
    _selectNoneToggle->ChangeToggleValue(false);
    for (const auto& [row, trigger] : _tutorialTriggers) row->ChangeToggleValue(true);
  } else {
    _selectNoneToggle->ChangeToggleValue(true);
    // Turning "Select All" off means selecting none, so the work is handed to the opposite handler
    // as if its row had been turned on.
    OnSelectNone(_selectNoneToggle, true);
  }
}

void NivoraDebugFTUESelect::OnSelectNone(Ref<NivoraDebugToggle>, bool isOn) {
  _groupChosen = true;
  if (isOn) {
    _selectAllToggle->ChangeToggleValue(false);
    for (const auto& [row, trigger] : _tutorialTriggers) row->ChangeToggleValue(false);
  } else {
    _selectAllToggle->ChangeToggleValue(true);
    OnSelectAll(_selectAllToggle, true);
  }
}

void NivoraDebugFTUESelect::Commit() {
  for (const auto& [row, trigger] : _tutorialTriggers) {
    // Untouched rows are skipped so that their records stay as they are; once a group row was
    // used, every row is written, changed or not.
    if (!row->hasChanged() && !_groupChosen) continue;
    row->isOn() ? MarkTutorialTriggerCompleted(*trigger) : ResetTutorialTrigger(*trigger);
  }
  // Saved once after all rows are applied, and before the window closes.
  if (_memoryCard) _memoryCard->SaveGame(true);
  ExitButton();
}

bool NivoraDebugFTUESelect::IsExecuted(const TutorialTrigger& trigger) const {
  return _memoryCard &&
         _memoryCard->tutorials->HasExecutedTrigger(trigger.triggerId, trigger.triggerType);
}

// If the trigger's tutorial is running, it is ended through the system's own completion path and
// the method returns without marking the save itself. Otherwise the trigger is marked, unless it
// already is.
void NivoraDebugFTUESelect::MarkTutorialTriggerCompleted(const TutorialTrigger& trigger) {
  const Ref<TutorialSystem> system = _tutorialLoader ? _tutorialLoader->tutorialSystem() : nullptr;
  if (system) {
    for (const Ref<TutorialController>& controller : FindComponents<TutorialController>()) {
      // A trigger without data must match no controller, or it could pair with one whose data is
      // empty too.
      if (!trigger.tutorialData || controller->_tutorialData != trigger.tutorialData) continue;
      system->OnTutorialComplete(controller);
      // The recorded locks were taken while that tutorial ran, so closing the window must not
      // bring them back.
      _shouldResetInput = false;
      return;
    }
  }
  if (!IsExecuted(trigger) && _memoryCard) {
    _memoryCard->tutorials->MarkTriggerExecuted(trigger.triggerId, trigger.triggerType);
  }
}

void NivoraDebugFTUESelect::ResetTutorialTrigger(const TutorialTrigger& trigger) {
  if (IsExecuted(trigger)) {
    // IsExecuted is true only with a memory card, so the pointer needs no test of its own.
    _memoryCard->tutorials->ResetExecutedTutorial(trigger.triggerId, trigger.triggerType);
  }
}

void NivoraDebugFTUESelect::WindowPreHide(Ref<Window> window, bool forward) {
  Base::WindowPreHide(window, forward);
  if (_shouldResetInput) RestoreInput();
}

void NivoraDebugFTUESelect::RestoreInput() {
  const Ref<InputManager> input = InputManager::Instance();
  EventSystem::SetAllEnabled(_engineInputEnabled);
  // Contexts added while the window was up are cleared first, so the result is exactly the
  // recorded list.
  for (const InputManagerLockContext context : std::vector(input->LockedContexts)) {
    input->RemoveLockContext(context);
  }
  for (const InputManagerLockContext context : _braskInputContexts) input->AddLockContext(context);
  if (_androidBackButtonEnabled) {
    input->LockAndroidBackButton(AndroidBackButtonLockContext::Match3Tutorial);
  } else {
    input->UnlockAndroidBackButton(AndroidBackButtonLockContext::Match3Tutorial);
  }
}

}  // namespace quillmoor
