#pragma once

#include "game/ui/windows/window/WindowLogic.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

/// The message box with one or two answers. An answer's callback runs once the popup has closed,
/// unless it was asked to stay open.
class ConfirmationPopupWindowLogic : public WindowLogic {
  ENGINE_TYPE(ConfirmationPopupWindowLogic, WindowLogic)

 public:
  static constexpr std::string_view kWindowId = "ConfirmationPopup";

  /// The texts are shown as given. An empty `buttonText` keeps the template's caption.
  static Shared<WindowViewConfiguration> CreateConfirmationConfiguration(
      const std::string& header, const std::string& description, const std::string& buttonText,
      Action<> onConfirmation, Action<> onDecline);
  static void GenerateConfirmationPopup(const std::string& header, const std::string& description,
                                        Action<> onConfirmation = {}, Action<> onDecline = {});
  static void GenerateConfirmationPopup(const std::string& header, const std::string& description,
                                        const std::string& buttonText, Action<> onConfirmation = {},
                                        Action<> onDecline = {});
  /// Ends when the popup has been shown.
  static Task<> GenerateConfirmationPopupAsyncOperation(std::string header, std::string description,
                                                        std::string buttonText = {},
                                                        Action<> onConfirmation = {},
                                                        Action<> onDecline = {});

  bool hasDeclineOption() const { return bool(OnDeclineCallback); }
  void SetConfirmationCallback(Action<> callback) { OnConfirmationCallback = std::move(callback); }
  void SetDeclineCallback(Action<> callback) { OnDeclineCallback = std::move(callback); }
  void SetCloseOnAcceptOrDecline(bool close) { _closeOnAcceptOrDecline = close; }
  void AcceptPressed() { Answer(true); }
  void DeclinePressed() { Answer(false); }

  void Init(Ref<Window> window) override;
  void WindowAnimationEnded(Ref<Window> window, GUIAnimationContext context) override;
  void AndroidEscapeButtonPressed() override { DeclinePressed(); }

 private:
  void Answer(bool accept);
  void RunAnswer();

  bool _accept = false;
  bool _isSelectionComplete = false;
  bool _closeOnAcceptOrDecline = true;
  Action<> OnConfirmationCallback, OnDeclineCallback;
};

/// Reads "header", "description", "buttonText", "OnConfirmation", "OnDecline" and
/// "CloseOnAcceptOrDecline"; an absent key changes nothing.
class ConfirmationPopupViewConfigurator : public WindowViewConfigurator {
  ENGINE_TYPE(ConfirmationPopupViewConfigurator, WindowViewConfigurator)

 public:
  static constexpr float STORE_Z_POSITION_OFFSET = -800;

  void StaticConfigure() override;
  void DynamicConfigure(Shared<WindowViewConfiguration> configuration) override;

 protected:
  Ref<Text> _headerText, _descriptionText, _buttonText;

 private:
  std::string _buttonLocKey;  ///< The accept button's caption when none is given.
};

}  // namespace quillmoor
