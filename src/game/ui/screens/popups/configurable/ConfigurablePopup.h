#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class ConfigurablePopupInfoConfig;

/// On the root of a configurable popup's content template: its buttons name what they do.
class ConfigurablePopupContent : public Component {
  ENGINE_TYPE(ConfigurablePopupContent, Component)

 public:
  Event<const std::string&> OnButtonClicked;

  /// Bound to the template's buttons, each with its id.
  void ButtonClicked(std::string buttonId) { OnButtonClicked(buttonId); }
  void Initialize(Ref<WindowLogic> windowLogic, const ValueMap& paramDict) {}
};

/// "NivoraConfigurablePopup": shows a configuration's content and answers its buttons: close,
/// follow a link, or start the next level. The queue hears back exactly once, however it closes.
class ConfigurablePopup : public NivoraWindowLogic {
  ENGINE_TYPE(ConfigurablePopup, NivoraWindowLogic)

 public:
  static constexpr char CLOSE_BUTTON_ID[] = "close";
  static constexpr char CONFIRM_BUTTON_ID[] = "click";
  static constexpr char CONFIGURABLE_POPUP_CONFIG[] = "configurablePopupConfig";
  static constexpr char CLOSE_BUTTON_CALLBACK[] = "closeButtonCallback";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;
  void AndroidEscapeButtonPressed() override { HandleOnButtonClicked(CLOSE_BUTTON_ID); }
  /// The window's own close button.
  void CloseButtonPressed() { HandleOnButtonClicked(CLOSE_BUTTON_ID); }

  void HandleOnButtonClicked(const std::string& buttonId);
  void GoToExternalUrl();
  void HandleOnYesButtonClicked(const std::string& windowId);
  void HandleOnNoButtonClicked(const std::string& windowId);

 private:
  Task<> ConfigureWindow(ValueMap dict);
  Task<> LoadScreenContent(ValueMap paramDict);
  /// Closes the popup and tells the queue, once.
  void CloseAndReport(bool endSequence);
  void StopListeningToDialog();

  Ref<RectTransform> _screenContentRoot;
  Shared<ZuraService> _zuraService;
  Shared<ConfigurablePopupInfoConfig> _configurablePopupInfoConfig;
  Ref<ConfigurablePopupContent> _configurablePopupContent;
  Ref<SceneObject> _content;
  Action<bool> _closeCallback;
};

}  // namespace quillmoor
