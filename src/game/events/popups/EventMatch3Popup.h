#pragma once

#include "game/startup/assets/AssetReferences.h"
#include "game/ui/screens/popups/PopupWithLateContent.h"

namespace engine {
class VerticalLayoutGroup;
}  // namespace engine

namespace quillmoor {

class DecoSurfacingBadge;
class EventMatch3PopupContent;

/// The one window behind every event popup, configured by its parameters and filled with the
/// content template that the popup's configuration names.
class EventMatch3Popup : public PopupWithLateContent {
  ENGINE_TYPE(EventMatch3Popup, PopupWithLateContent)

 public:
  static constexpr char SCREEN_CONTENT_REF[] = "screenContentRef";
  static constexpr char IS_INPUT_ENABLED[] = "isInputEnabled";
  static constexpr char INFO_BUTTON_CALLBACK[] = "infoButtonCallback";
  static constexpr char CLOSE_BUTTON_CALLBACK[] = "closeButtonCallback";
  static constexpr char HEADER[] = "header";
  static constexpr char CONFIRMATION_BUTTON[] = "confirmationButton";
  static constexpr char CONFIRMATION_BUTTON_CALLBACK[] = "confirmationButtonCallback";
  static constexpr char DECO_REWARD[] = "decoReward";
  static constexpr char DECO_BADGE_OFFSET[] = "decoBadgeOffset";
  static constexpr char DETAILS[] = "detailsBox";
  static constexpr char PROGRESS_WIDGET[] = "progressWidget";
  static constexpr char PRIZE_TRACK[] = "prizeTrack";
  static constexpr char EVENT_INSTANCE[] = "eventInstance";

  bool confirmationButtonPressed = false;

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;
  void WindowOnForeground(Ref<Window> window) override;
  void WindowOnBackground(Ref<Window> window) override;
  void AndroidEscapeButtonPressed() override;
  /// The close button, the scrim and the back key.
  void ExitButton() override;
  virtual Task<> ConfigureWindow(ValueMap parameters);
  virtual void OnConfirmationButtonClicked();
  void OnInfoButtonClicked();

  void SetInputEnabled(bool enabled);
  void SetOnInfoButtonClicked(Action<> callback);
  void SetOnCloseButtonClicked(Action<bool> callback);
  void SetOnConfirmationButtonClicked(Action<> callback);
  Action<> GetOnConfirmationButtonClicked() const { return _confirmationButtonDelegate; }
  std::string GetButtonText() const;
  void SetButtonText(const std::string& text);
  void SimulateWindowOnForeground() { WindowOnForeground(nullptr); }
  void SimulateWindowOnBackground() { WindowOnBackground(nullptr); }
  Ref<EventMatch3PopupContent> screenContent() const { return _screenContent; }

 protected:
  /// The window's own close and confirm; a button handler may wrap them.
  void CloseAsExit();
  void CloseAsConfirm();
  void RefreshButtons();

  Ref<RectTransform> _screenContentRoot;
  Ref<SceneObject> _infoButtonObject, _closeButtonObject;
  Ref<Button> _confirmationButton;
  Ref<DecoSurfacingBadge> _decoBadge;
  Ref<Text> _headerText, _buttonText;
  Ref<Button> _scrimButton;
  Ref<VerticalLayoutGroup> _layoutGroup;
  int _paddingButtonOn = 80, _paddingButtonOff = 40;
  std::vector<Ref<SceneObject>> _windowElements;

  Action<> _infoButtonDelegate;
  Action<bool> _closeButtonDelegate;
  Action<> _confirmationButtonDelegate;
  AssetReferenceQuillmoor _screenContentRef;
  Ref<SceneObject> _screenContentObj;
  Ref<EventMatch3PopupContent> _screenContent;
  bool _isInputEnabled = true;
  bool _hasCloseCallback = false;
  bool _hasConfirmCallback = false;
  bool _closed = false;  ///< This display has been left, by one way or the other.
  int _configuration = 0;
};

/// What an event popup shows inside its frame: the component on a content template's root.
class EventMatch3PopupContent : public Component {
  ENGINE_TYPE(EventMatch3PopupContent, Component)

 public:
  virtual void Initialize(Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) {}
  virtual void Terminate() {}
  virtual void SetPopupContentElementsVisible(bool /*isVisible*/) {}
  /// True for a close, false for a confirmation.
  virtual void ExitButton(bool /*closeButtonPressed*/) {}
};

/// A component that takes the close and confirm buttons over; the callback is the window's own.
class IEventMatch3PopupButtonHandler {
 public:
  virtual ~IEventMatch3PopupButtonHandler() = default;
  virtual void OnClose(Action<> callback) = 0;
  virtual void OnConfirm(Action<> callback) = 0;
};

/// The event popup dressed in the event's skin.
class EventMatch3ReskinnablePopup : public EventMatch3Popup {
  ENGINE_TYPE(EventMatch3ReskinnablePopup, EventMatch3Popup)

 public:
  static constexpr char SHOW_CONFETTI[] = "showConfetti";

  Task<> ConfigureWindow(ValueMap parameters) override;
  void ExitButton() override;
  void OnConfirmationButtonClicked() override;

 protected:
  Ref<Image> _headerImage, _mainBackgroundImage, _bottomLeftImage, _bottomRightImage, _topLeftImage,
      _topRightImage;
  Ref<SceneObject> _confetti;
  Ref<IEventMatch3PopupButtonHandler> buttonHandler;
};

/// "NivoraEventPlayLoopPopup": how an event is played, from the content its configuration names.
class EventPlayLoopPopup : public NivoraWindowLogic {
  ENGINE_TYPE(EventPlayLoopPopup, NivoraWindowLogic)

 public:
  static constexpr char PLAY_LOOP_REF[] = "PlayLoopRef";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowShown(Ref<Window> window) override;
  void WindowHidden(Ref<Window> window) override;
  void AndroidEscapeButtonPressed() override { TapToContinue(); }
  void TapToContinue();

 protected:
  Routine Place(AssetReferenceQuillmoor reference, int show);

  Ref<RectTransform> _loopAnchor;
  AssetReferenceQuillmoor _playLoopAssetRef;
  Ref<SceneObject> _playLoopObject;
  bool _readyToDismiss = false;
  int _show = 0;
};

}  // namespace quillmoor
