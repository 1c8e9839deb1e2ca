#pragma once

#include "game/ui/windows/tophud/HudElement.h"
#include "game/ui/windows/window/Window.h"

namespace quillmoor {

/// The controller on the root of a window's template. `Init` comes at every show, while the object
/// is still inactive (so before `Awake`, the first time); then the configurator, then the hooks in
/// the order they are listed here.
class WindowLogic : public Component {
  ENGINE_TYPE(WindowLogic, Component)

 public:
  /// Each with the window's id.
  static inline Event<const std::string&> OnEnter, OnExit, OnEntryAnimationEnded,
      OnExitAnimationEnded;

  Ref<Window> window;
  bool enableButtonProtection = true;  ///< Buttons work only between "shown" and "pre-hide".
  std::vector<Ref<Button>> noInteractableButtons;
  std::string appearAudioEvent;
  std::string disappearAudioEvent;
  bool noEntryAnimation = false;
  bool pauseTopHudMovement = false;

  bool waitForAsyncLoadToDisplay() const { return _waitForAsyncLoadToDisplay; }

  virtual void Init(Ref<Window> window);
  virtual void WindowPreShow(Ref<Window> window, bool forward);
  virtual void WindowAnimationStarted(Ref<Window> window, GUIAnimationContext context);
  virtual void WindowAnimationEnded(Ref<Window> window, GUIAnimationContext context);
  virtual void WindowShown(Ref<Window> window);
  virtual void WindowOnBackground(Ref<Window> window);
  virtual void WindowOnForeground(Ref<Window> window);
  virtual void WindowPreHide(Ref<Window> window, bool forward);
  virtual void WindowHidden(Ref<Window> window) {}
  void Terminate(Ref<Window> window);

  virtual void AndroidEscapeButtonPressed() { ExitButton(); }
  /// Closes the window if it is a popup.
  virtual void ExitButton();
  virtual void DisableButtons();
  virtual void EnableButtons();

  virtual HudElement GetHudElementsForWindow() { return HudElement::None; }
  virtual bool ShouldShowHudOnWindowForeground() { return true; }
  virtual void ShopOpen() {}
  virtual void TopHudLivesClicked() {}
  virtual void TopHudCoinsClicked() {}
  virtual void TopHudStarsClicked() {}
  virtual void TopHudSettingsClicked() {}
  void ShowHud();
  void HideHud(bool force = false);
  void ChangeTopHudState(bool enabled);

 protected:
  /// An entry of the dictionary that the window was opened with; empty when there is none.
  Value Parameter(std::string_view key) const;

  bool _showHudAtPreShow = true;
  bool _waitForAsyncLoadToDisplay = false;
  bool _isTopHudEnabled = true;

 private:
  void OnVisibilityChanged(Ref<Window> window, Window::WindowVisibility visibility);
  void TakeForeground();
  void ListenToHud(bool listen);
  void Unsubscribe();

  std::vector<Ref<Button>> _heldButtons;
  bool _listensToHud = false;
};

}  // namespace quillmoor
