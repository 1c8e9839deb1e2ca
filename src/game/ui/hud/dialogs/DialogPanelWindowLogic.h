#pragma once

#include "game/ui/windows/window/WindowLogic.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

/// The yes-or-no dialog. Its `WindowContext` decides what it asks and what the answers do.
class DialogPanelWindowLogic : public WindowLogic {
  ENGINE_TYPE(DialogPanelWindowLogic, WindowLogic)

 public:
  static constexpr std::string_view kWindowId = "DialogPopup";

  /// Each with the id of the window that was answered.
  static inline Event<const std::string&> OnYesButtonClicked, OnNoButtonClicked;

  static void Open(WindowContext context, ValueList parameters = {});
  /// Asks whether to leave the game for an "https://" address.
  static void AskToOpenUrl(const std::string& url) { Open(WindowContext::Dialog_ExitApp, {url}); }
  /// The back key on a screen: asks whether to quit, or takes the question back when it is the
  /// popup on top. Any other popup is left to itself.
  static void ToggleQuitQuestion();

  void YesButtonAction();
  void NoButtonAction();
  void RetryLevel();
  void QuitLevel();

  void Init(Ref<Window> window) override;
  void WindowHidden(Ref<Window> window) override;

 private:
  Action<> _pendingAction;  ///< Runs once the dialog has closed.
};

/// The dialog with a single button.
class DialogOkPanelWindowLogic : public WindowLogic {
  ENGINE_TYPE(DialogOkPanelWindowLogic, WindowLogic)

 public:
  void YesButtonAction();
  void AndroidEscapeButtonPressed() override { YesButtonAction(); }
};

/// A window that only shows what its template holds.
class GenericInfoWindowLogic : public WindowLogic {
  ENGINE_TYPE(GenericInfoWindowLogic, WindowLogic)
};

}  // namespace quillmoor
