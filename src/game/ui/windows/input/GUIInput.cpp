/*
 * Connects buttons and the back key to the game's input handling. A click is not acted on here but
 * registered with InputManager, and a button marked for the back key registers itself in the same
 * way when that key is pressed and the screen allows it. Locks are counted, and the button is
 * enabled only at zero. Two Action implementations follow: one runs a callback with an optional
 * sound, the other moves between windows.
 */
#include "game/ui/windows/input/GUIInput.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "game/audio/AudioManager.h"
#include "game/common/logging/Debugger.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/input/InputRestriction.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(GUIInput) {
  ENGINE_FIELDS(_isBackButton, _isPauseButton);
  ENGINE_METHODS(SetInteractable, ForceInteractable);
  // Lets the methods below use the button without testing for it.
  type.Requires<Button>();
}

Ref<Button> GUIInput::button() const { return GetComponent<Button>(); }

// Paired with OnDisable; otherwise each new enable would add another handler and register a click
// more than once.
void GUIInput::OnEnable() { button()->onClick.Add(this, &GUIInput::OnClick); }

void GUIInput::OnDisable() {
  if (const auto own = button()) own->onClick.Remove(this, &GUIInput::OnClick);
}

void GUIInput::OnClick() {
  if (isInteractable()) InputManager::Instance()->RegisterInput(this);
}

void GUIInput::SetInteractable(bool interactable) {
  // Each false adds a lock and each true takes one off: after two false calls, one true still
  // leaves the button disabled. The floor of 0 keeps surplus true calls from cancelling a later
  // lock.
  SetLocks(std::max(_locks + (interactable ? -1 : 1), 0));
}
// Overrides the count, forgetting how many callers had locked the button.
void GUIInput::ForceInteractable(bool interactable) { SetLocks(interactable ? 0 : 1); }

void GUIInput::SetLocks(int locks) {
  _locks = locks;
  button()->SetInteractable(locks == 0);
}

void GUIInput::Update() {
  // The key is tested before the managers are looked up, so an ordinary frame costs little.
  if (_isBackButton && Input::WasKeyPressed(Key::Back) && CanTakeBackKey()) OnBackKey();
}

bool GUIInput::CanTakeBackKey() const {
  const auto windows = WindowManager::Instance();
  const auto transitions = Service::Get<TransitionManager>();
  // The transition manager may be absent, and an unset screenIsBusy counts as not busy.
  return windows->Initialized && windows->isReady() && button()->interactable &&
         !(transitions && transitions->GetActiveTransition<LoadingScreenTransition>()) &&
         !(screenIsBusy && screenIsBusy());
}

void GUIInput::OnBackKey() {
  const auto windows = WindowManager::Instance();
  const Ref<Window> top = windows->TopWindow();
  // A pause button stops at this branch, so it neither closes the quit dialog nor needs to be in
  // the top window. It answers only during play with no popup open.
  if (_isPauseButton) {
    const bool playing =
        Match3Manager::IsInstanceValid() && Match3Manager::Instance()->logic->IsPlaying();
    // This test comes before the general one, so the back key dismisses the quit dialog instead of
    // pressing a button in it.
    if (playing && !windows->currentPopup) InputManager::Instance()->RegisterInput(this);
  } else if (top && top->windowId == "DialogPopup" && top->windowViewConfiguration &&
             top->windowViewConfiguration->Context == WindowContext::Dialog_QuitApp) {
    windows->ClosePopup("DialogPopup");
  } else if (top && top->isLoaded() && transform->IsChildOf(top->gameObject->transform)) {
    InputManager::Instance()->RegisterInput(this);
  }
}

ENGINE_DESCRIBE(InputEngineAction) {
  ENGINE_FIELDS(callback, audioEvent, multiTouchRestriction, popUpOpenRestriction);
}

void InputEngineAction::Start() {
  // The flags set in the editor become restriction objects once, at the start.
  if (multiTouchRestriction) restrictions.push_back(MakeShared<MultitouchRestriction>());
  if (popUpOpenRestriction) restrictions.push_back(MakeShared<PopUpOpenRestriction>());
}

void InputEngineAction::Action() {
  callback();
  if (!audioEvent.empty()) AudioManager::Play(audioEvent);
}

ENGINE_DESCRIBE(InputWindowNavigation) { ENGINE_FIELDS(windowId, backButton); }

void InputWindowNavigation::Action() {
  // Going back takes precedence, so windowId is ignored when backButton is set. The id None stands
  // for no destination.
  if (backButton) {
    Debugger::LogVerbose("Input go back.");
    WindowManager::Instance()->Back();
  } else if (windowId != "None") {
    Debugger::LogVerbose("Navigate to: " + windowId);
    WindowManager::Instance()->NavigateTo(windowId);
  }
}

}  // namespace quillmoor
