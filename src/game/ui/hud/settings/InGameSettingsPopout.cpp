/*
 * Runs the settings panel through four states. A click moves Closed to Opening or Open to Closing,
 * and the end of the animation settles it as Open or Closed; clicks in between do nothing. Opening
 * pauses a level in play, turns touches off and takes the back key, and Close gives these back at
 * once, without waiting for its animation.
 */
#include "game/ui/hud/settings/InGameSettingsPopout.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SavedAudioSourcesSelector.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/startup/states/FSM.h"
#include "game/ui/hud/settings/InGameSettingsButton.h"
#include "game/ui/hud/settings/InGameSettingsSlider.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/input/InputManager.h"

namespace quillmoor {

namespace {

constexpr std::string_view kIsOpen = "IsOpen";

Ref<Match3Logic> RunningLevel() { return Match3Manager::CurrentLogic(); }

Shared<SavedAudioSourcesSelector> PausableSounds() {
  return AudioManager::Instance() ? AudioManager::Instance()->savedAudioSourcesSelector() : nullptr;
}

void EnableTouches(bool enable) {
  // OnDestroy also comes through here, when the manager may already be gone.
  if (BraskInputManager::IsInstanceValid()) BraskInputManager::Instance()->EnableTouches(enable);
}

}  // namespace

ENGINE_DESCRIBE(InGameSettingsPopout) {
  ENGINE_FIELDS(_settingsAnimator, _inGameSettingsSliderController);
  ENGINE_METHODS(OnSettingsPopoutAnimationComplete);
  // The cast picks the bool overload, as the name alone fits two methods.
  type.Method("Toggle", static_cast<void (Self::*)(bool)>(&Self::OnSettingsButtonClicked));
}

void InGameSettingsPopout::OnDestroy() {
  // The input managers outlive the level.
  if (InputManager::IsInstanceValid())
    InputManager::Instance()->ReleaseAndroidBackButtonCallback(this);
  // Touches are off from Open() until Close(). A panel destroyed while Closing has already turned
  // them on again.
  if (_settingsState == InGameSettingsState::Opening || IsPopoutOpen()) EnableTouches(true);
}

void InGameSettingsPopout::OnSettingsButtonClicked(bool cameFromScrim) {
  if (IsPopoutOpen()) {
    Close();
  } else if (_settingsState == InGameSettingsState::Closed && !cameFromScrim) {
    Open();
  }
}

void InGameSettingsPopout::Open() {
  _settingsState = InGameSettingsState::Opening;
  _settingsAnimator->SetBool(kIsOpen, true);
  // A level that is not being played keeps its state. The panel still opens, but without the
  // event.
  if (const Ref<Match3Logic> level = RunningLevel(); level && level->IsPlaying()) {
    level->ChangeStateToGamePausedMatch3();
    if (const auto sounds = PausableSounds()) sounds->PauseAudioSourceSFX();
    OnInGameSettingsPopoutOpen();
  }
  EnableTouches(false);
  // The back key goes to the newest callback, so the panel holds one only while it is out.
  InputManager::Instance()->RegisterAndroidBackButtonCallback(
      this, [this] { OnSettingsButtonClicked(true); });
}

void InGameSettingsPopout::Close() {
  _settingsState = InGameSettingsState::Closing;
  _settingsAnimator->SetBool(kIsOpen, false);
  InputManager::Instance()->ReleaseAndroidBackButtonCallback(this);
  // The panel may have opened without pausing anything, so the level goes back to its previous
  // state only if it is paused now.
  if (const Ref<Match3Logic> level = RunningLevel(); level && level->IsIn(level->pauseGameState)) {
    level->fsm->RevertToPreviousState();
    if (const auto sounds = PausableSounds()) sounds->UnPauseAudioSourceSFX();
    OnInGameSettingsPopoutClose();
  }
  EnableTouches(true);
}

void InGameSettingsPopout::OnSettingsButtonClicked(Ref<InGameSettingsButton> clickedButton) {
  _inGameSettingsSliderController->SpawnSlider(clickedButton->buttonType(),
                                               clickedButton->buttonState);
}

void InGameSettingsPopout::OnSettingsPopoutAnimationComplete() {
  // One callback serves both clips. Open and Closed pass through unchanged, so a repeated call
  // does no harm to the state.
  if (_settingsState == InGameSettingsState::Opening) _settingsState = InGameSettingsState::Open;
  if (_settingsState == InGameSettingsState::Closing) _settingsState = InGameSettingsState::Closed;
}

}  // namespace quillmoor
