#include "game/ui/windows/window/WindowLogic.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "game/audio/AudioManager.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/manager/WindowManagerSettings.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

ENGINE_DESCRIBE(WindowLogic) {
  ENGINE_FIELDS(_showHudAtPreShow, _waitForAsyncLoadToDisplay, enableButtonProtection,
                noInteractableButtons, appearAudioEvent, disappearAudioEvent, noEntryAnimation);
  ENGINE_METHODS(ExitButton, ShopOpen);
}

void WindowLogic::Init(Ref<Window> shown) {
  Unsubscribe();
  window = shown;
  window->OnPreShowLogic.Add(this, &WindowLogic::WindowPreShow);
  window->OnPreHideLogic.Add(this, &WindowLogic::WindowPreHide);
  window->OnAnimationStartLogic.Add(this, &WindowLogic::WindowAnimationStarted);
  window->OnAnimationEndLogic.Add(this, &WindowLogic::WindowAnimationEnded);
  window->OnShowLogic.Add(this, &WindowLogic::WindowShown);
  window->OnHideLogic.Add(this, &WindowLogic::WindowHidden);
  window->OnVisibilityChangedLogic.Add(this, &WindowLogic::OnVisibilityChanged);
  InputManager::Instance()->RegisterAndroidBackButtonCallback(
      this, [this] { AndroidEscapeButtonPressed(); });
}

void WindowLogic::Unsubscribe() {
  if (!window) return;
  for (EventBase* event : std::initializer_list<EventBase*>{
           &window->OnPreShowLogic, &window->OnPreHideLogic, &window->OnAnimationStartLogic,
           &window->OnAnimationEndLogic, &window->OnShowLogic, &window->OnHideLogic,
           &window->OnVisibilityChangedLogic}) {
    event->RemoveAll(this);
  }
}

void WindowLogic::Terminate(Ref<Window> hidden) {
  WindowManagerSettingsManager::StopWorkOf(*this, hidden->windowId + " ");
  Unsubscribe();
  ListenToHud(false);
  HideHud();  // "Shown" can arrive after "pre-hide", when the queue closes the window at once.
  InputManager::Instance()->ReleaseAndroidBackButtonCallback(this);
}

Value WindowLogic::Parameter(std::string_view key) const {
  const auto configuration = window ? window->windowViewConfiguration : nullptr;
  return configuration ? configuration->Get(key) : Value();
}

void WindowLogic::WindowPreShow(Ref<Window> shown, bool forward) {
  if (enableButtonProtection) DisableButtons();
  OnEnter(shown->windowId);
  if (_showHudAtPreShow) ShowHud();
}

void WindowLogic::WindowPreHide(Ref<Window> hidden, bool forward) {
  OnExit(hidden->windowId);
  if (enableButtonProtection) DisableButtons();
  HideHud();
  if (!forward && !disappearAudioEvent.empty()) AudioManager::Play(disappearAudioEvent);
}

void WindowLogic::WindowAnimationStarted(Ref<Window>, GUIAnimationContext context) {
  if (context == GUIAnimationContext::Entry && !noEntryAnimation && !appearAudioEvent.empty()) {
    AudioManager::Play(appearAudioEvent);
  }
}

void WindowLogic::WindowAnimationEnded(Ref<Window> animated, GUIAnimationContext context) {
  if (animated != window) return;
  if (context == GUIAnimationContext::Entry) OnEntryAnimationEnded(window->windowId);
  if (context == GUIAnimationContext::Exit) OnExitAnimationEnded(window->windowId);
}

void WindowLogic::WindowShown(Ref<Window> shown) {
  if (enableButtonProtection) EnableButtons();
  // The manager hears "shown" first, and may already have put a queued popup over this window.
  if (shown->visibility == Window::WindowVisibility::Foreground) TakeForeground();
}

void WindowLogic::OnVisibilityChanged(Ref<Window> changed, Window::WindowVisibility visibility) {
  if (visibility == Window::WindowVisibility::Background) {
    WindowOnBackground(changed);
  } else {
    WindowOnForeground(changed);
  }
}

void WindowLogic::WindowOnForeground(Ref<Window>) { TakeForeground(); }

void WindowLogic::WindowOnBackground(Ref<Window>) {
  ListenToHud(false);
  HideHud();
}

void WindowLogic::TakeForeground() {
  ListenToHud(true);
  if (ShouldShowHudOnWindowForeground()) ShowHud();
}

void WindowLogic::ListenToHud(bool listen) {
  if (std::exchange(_listensToHud, listen) == listen) return;
  const auto hud = TopHudController::instance();
  const std::pair<Event<>*, void (WindowLogic::*)()> hooks[] = {
      {&hud->LivesClicked, &WindowLogic::TopHudLivesClicked},
      {&hud->CoinsClicked, &WindowLogic::TopHudCoinsClicked},
      {&hud->StarsClicked, &WindowLogic::TopHudStarsClicked},
      {&hud->SettingsClicked, &WindowLogic::TopHudSettingsClicked}};
  for (const auto& [event, hook] : hooks) {
    if (listen) {
      event->Add(this, hook);
    } else {
      event->Remove(this, hook);
    }
  }
}

void WindowLogic::ExitButton() {
  TopHudController::instance()->UnapplyHudElements(this);
  WindowManager::Instance()->ClosePopup(window->windowId);
}

void WindowLogic::DisableButtons() {
  for (const auto& button : GetComponentsInChildren<Button>()) {
    // Being held for a moment is no reason to flash grey.
    if (button->interactable && std::exchange(button->greyWhenDisabled, false)) {
      _heldButtons.push_back(button);
    }
    button->SetInteractable(false);
  }
}

void WindowLogic::EnableButtons() {
  for (const auto& button : std::exchange(_heldButtons, {})) {
    if (button) button->greyWhenDisabled = true;
  }
  for (const auto& button : GetComponentsInChildren<Button>(Inactive::Include)) {
    if (!std::ranges::count(noInteractableButtons, button)) button->SetInteractable(true);
  }
}

void WindowLogic::ShowHud() {
  if (pauseTopHudMovement || !_isTopHudEnabled) return;
  TopHudController::instance()->ApplyHudElements(this, GetHudElementsForWindow());
}

void WindowLogic::HideHud(bool force) {
  if (force) {
    TopHudController::instance()->ForceUnapplyAllHudElements();
  } else {
    TopHudController::instance()->UnapplyHudElements(this);
  }
}

void WindowLogic::ChangeTopHudState(bool enabled) {
  _isTopHudEnabled = enabled;
  enabled ? ShowHud() : HideHud();
}

}  // namespace quillmoor
