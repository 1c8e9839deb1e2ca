/*
 * Runs the event popups: a window built from a parameter map, a variant dressed in the event's
 * skin, and a window that shows how an event is played. WindowPreShow passes the parameters to
 * ConfigureWindow, which sets up the buttons and then awaits the content template. The buttons
 * lead to CloseAsExit or CloseAsConfirm, which tell the content first and the callbacks after, and
 * WindowHidden discards the content. Since a window can be shown again while an earlier load is
 * pending, loads are numbered and stale results thrown away.
 */
#include "game/events/popups/EventMatch3Popup.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/typography/TextStyle.h"
#include "engine/ui/canvas/Insets.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/economy/rewards/records/PremiumDecoRewardData.h"
#include "game/events/match3/EventInstanceMatch3.h"
#include "game/events/match3/EventMatch3SkinData.h"
#include "game/meta/decoration/manager/DecoSurfacingBadge.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3Popup) {
  ENGINE_FIELDS(_screenContentRoot, _infoButtonObject, _closeButtonObject, _confirmationButton,
                _decoBadge, _headerText, _buttonText, _scrimButton, _layoutGroup, _paddingButtonOn,
                _paddingButtonOff, _windowElements);
  ENGINE_METHODS(ExitButton, OnConfirmationButtonClicked, OnInfoButtonClicked);
}
ENGINE_DESCRIBE(EventMatch3PopupContent) {}
ENGINE_DESCRIBE(EventMatch3ReskinnablePopup) {
  ENGINE_FIELDS(_headerImage, _mainBackgroundImage, _bottomLeftImage, _bottomRightImage,
                _topLeftImage, _topRightImage, _confetti);
}

namespace {

void LockBackKey(bool locked) {
  const Ref<InputManager> input = InputManager::Instance();
  if (!input) return;
  if (locked)
    input->LockAndroidBackButton(AndroidBackButtonLockContext::InputLock);
  else
    input->UnlockAndroidBackButton(AndroidBackButtonLockContext::InputLock);
}

// A missing key reads as T's default, such as false, null or an empty string. Callers that must
// tell missing from false ask contains first, as the input flag does to be on by default.
template <class T>
T Read(const ValueMap& parameters, std::string_view key) {
  const Value* value = parameters.Find(std::string(key));
  return value ? value->As<T>() : T();
}

}  // namespace

void EventMatch3Popup::WindowPreShow(Ref<Window> shown, bool forward) {
  // The content root stays hidden until ConfigureWindow has filled it, so neither old nor
  // half-built content is seen.
  if (_screenContentRoot) _screenContentRoot->sceneObject->SetActive(false);
  NivoraWindowLogic::WindowPreShow(shown, forward);
  _closed = false;
  confirmationButtonPressed = false;
  ValueMap parameters;
  if (const Shared<WindowViewConfiguration> configuration =
          shown ? shown->windowViewConfiguration : nullptr)
    parameters = configuration->parameterDictionary();
  // The task is not awaited, so the window goes on opening while its content loads. The call is
  // virtual, and a reskinned popup runs its own override.
  ConfigureWindow(std::move(parameters));
}

Task<> EventMatch3Popup::ConfigureWindow(ValueMap parameters) {
  // Each call takes a new number; after the await, a changed number means that a later call has
  // taken over the window.
  const int configuration = ++_configuration;
  _screenContentRef = Read<AssetReferenceQuillmoor>(parameters, SCREEN_CONTENT_REF);
  if (_screenContentObj) Destroy(_screenContentObj);
  _screenContentObj = nullptr;
  _screenContent = nullptr;

  // The buttons first, so that the window is usable while its content loads.
  _isInputEnabled =
      parameters.contains(IS_INPUT_ENABLED) ? Read<bool>(parameters, IS_INPUT_ENABLED) : true;
  _infoButtonDelegate = Read<Action<>>(parameters, INFO_BUTTON_CALLBACK);
  // The key's presence counts, not its value: a key with an empty action still gives a close
  // button, which closes the window without a callback.
  _hasCloseCallback = parameters.contains(CLOSE_BUTTON_CALLBACK);
  _closeButtonDelegate = Read<Action<bool>>(parameters, CLOSE_BUTTON_CALLBACK);
  // A popup without a close callback must not be left by the back key. WindowHidden lifts the lock
  // by looking at the same flag, so the flag has to keep its value while the window is up.
  if (!_hasCloseCallback) LockBackKey(true);
  if (_headerText && parameters.contains(HEADER))
    _headerText->SetText(Localized(Read<std::string>(parameters, HEADER)));
  if (_buttonText && parameters.contains(CONFIRMATION_BUTTON))
    _buttonText->SetText(Localized(Read<std::string>(parameters, CONFIRMATION_BUTTON)));
  _hasConfirmCallback = parameters.contains(CONFIRMATION_BUTTON_CALLBACK);
  _confirmationButtonDelegate = Read<Action<>>(parameters, CONFIRMATION_BUTTON_CALLBACK);
  // The bottom padding makes room for the confirmation button: by default 80 with it and 40
  // without.
  if (_layoutGroup) {
    Insets padding = _layoutGroup->Padding();
    padding.bottom = float(_hasConfirmCallback ? _paddingButtonOn : _paddingButtonOff);
    _layoutGroup->SetPadding(padding);
  }
  const auto deco = Read<Shared<PremiumDecoRewardData>>(parameters, DECO_REWARD);
  if (_decoBadge) {
    _decoBadge->sceneObject->SetActive(bool(deco));
    if (deco) {
      _decoBadge->Init(deco);
      if (parameters.contains(DECO_BADGE_OFFSET))
        _decoBadge->transform->SetPosition(_decoBadge->transform->Position() +
                                           Read<Vec3>(parameters, DECO_BADGE_OFFSET));
    }
  }
  RefreshButtons();

  if (_screenContentRef && _screenContentRoot) {
    const Ref<SceneObject> content =
        co_await _screenContentRef.InstantiateAsync(_screenContentRoot->transform);
    // If load 1 finishes when _configuration is already 2, or the popup is no longer active, no
    // field holds this content yet, so it is destroyed here and the root is left as it is.
    if (configuration != _configuration || !sceneObject->ActiveInHierarchy()) {
      if (content) Destroy(content);
      co_return;
    }
    _screenContentObj = content;
    _screenContent = content ? content->GetComponent<EventMatch3PopupContent>() : nullptr;
    // Runs while the root is still inactive, so the content is filled before it is first seen.
    if (_screenContent) _screenContent->Initialize(this, parameters);
  }
  if (_screenContentRoot) _screenContentRoot->sceneObject->SetActive(true);
  // A standard exception from the handler is logged and goes no further, so it does not end this
  // task as a failure.
  try {
    OnScreenContentRootSetActive();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("An event popup's content handler failed: {}", error.what()));
  }
}

void EventMatch3Popup::RefreshButtons() {
  if (_infoButtonObject) _infoButtonObject->SetActive(_isInputEnabled && bool(_infoButtonDelegate));
  if (_closeButtonObject) _closeButtonObject->SetActive(_isInputEnabled && _hasCloseCallback);
  if (_scrimButton) _scrimButton->SetInteractable(_isInputEnabled && _hasCloseCallback);
  if (_confirmationButton)
    _confirmationButton->sceneObject->SetActive(_isInputEnabled && _hasConfirmCallback);
}

void EventMatch3Popup::SetInputEnabled(bool enabled) {
  _isInputEnabled = enabled;
  if (_closeButtonObject) _closeButtonObject->SetActive(enabled);
  if (_confirmationButton) _confirmationButton->sceneObject->SetActive(enabled);
  if (_scrimButton) _scrimButton->SetInteractable(enabled);
  if (_infoButtonObject) _infoButtonObject->SetActive(enabled && bool(_infoButtonDelegate));
}

// These setters swap only the action. Whether ConfigureWindow shows a close or confirmation button
// depends on the flags it took from the keys.
void EventMatch3Popup::SetOnInfoButtonClicked(Action<> callback) {
  _infoButtonDelegate = std::move(callback);
}
void EventMatch3Popup::SetOnCloseButtonClicked(Action<bool> callback) {
  _closeButtonDelegate = std::move(callback);
}
void EventMatch3Popup::SetOnConfirmationButtonClicked(Action<> callback) {
  _confirmationButtonDelegate = std::move(callback);
}

std::string EventMatch3Popup::GetButtonText() const {
  return _buttonText ? _buttonText->GetText() : "";
}

void EventMatch3Popup::SetButtonText(const std::string& text) {
  if (_buttonText) _buttonText->SetText(text);
}

void EventMatch3Popup::OnInfoButtonClicked() {
  if (_infoButtonDelegate) _infoButtonDelegate();
}

void EventMatch3Popup::AndroidEscapeButtonPressed() {
  if (_isInputEnabled && _hasCloseCallback) ExitButton();
}

void EventMatch3Popup::ExitButton() { CloseAsExit(); }

void EventMatch3Popup::OnConfirmationButtonClicked() { CloseAsConfirm(); }

void EventMatch3Popup::CloseAsExit() {
  // One way out for each display: a second tap or the back key during the exit does nothing.
  if (std::exchange(_closed, true)) return;
  confirmationButtonPressed = false;
  NivoraWindowLogic::ExitButton();
  if (_screenContent) _screenContent->ExitButton(true);
  // The action is copied before the call, so a callback that replaces the popup's delegate does
  // not destroy the one being run. False means that the player did not confirm.
  if (const Action<bool> close = _closeButtonDelegate) close(false);
  OnScreenContentSetInactive();
}

void EventMatch3Popup::CloseAsConfirm() {
  // Exit and confirm share one flag, so whichever comes first wins until WindowPreShow clears it.
  if (std::exchange(_closed, true)) return;
  confirmationButtonPressed = true;
  NivoraWindowLogic::ExitButton();
  if (_screenContent) _screenContent->ExitButton(false);
  if (const Action<> confirm = _confirmationButtonDelegate) confirm();
  // The close callback follows a confirmation too, with true, so a caller may handle both ways out
  // in one place.
  if (const Action<bool> close = _closeButtonDelegate) close(true);
}

void EventMatch3Popup::WindowOnForeground(Ref<Window> shown) {
  for (const Ref<SceneObject>& element : _windowElements)
    if (element) element->SetActive(true);
  if (_screenContent) _screenContent->SetPopupContentElementsVisible(true);
  // The Simulate methods pass null: elements and content switch, but the base window logic is left
  // out.
  if (shown) NivoraWindowLogic::WindowOnForeground(shown);
}

void EventMatch3Popup::WindowOnBackground(Ref<Window> shown) {
  if (shown) NivoraWindowLogic::WindowOnBackground(shown);
  for (const Ref<SceneObject>& element : _windowElements)
    if (element) element->SetActive(false);
  if (_screenContent) _screenContent->SetPopupContentElementsVisible(false);
}

void EventMatch3Popup::WindowHidden(Ref<Window> hidden) {
  NivoraWindowLogic::WindowHidden(hidden);
  // Terminate comes before Destroy so that the content can still release what it made itself.
  if (_screenContent) _screenContent->Terminate();
  if (_screenContentObj) Destroy(_screenContentObj);
  _screenContentObj = nullptr;
  _screenContent = nullptr;
  if (!_hasCloseCallback) LockBackKey(false);
  // Reset so that a second call finds no lock to lift.
  _hasCloseCallback = true;
}

// Reskinned.

Task<> EventMatch3ReskinnablePopup::ConfigureWindow(ValueMap parameters) {
  // The base gets a copy, since the parameters are read again below. Its task is awaited last, so
  // this one does not finish before the base has.
  const Task<> base = EventMatch3Popup::ConfigureWindow(parameters);
  const auto event = Read<Shared<EventInstanceMatch3>>(parameters, EVENT_INSTANCE);
  const Shared<EventMatch3SkinData> skin = event ? event->skinData : nullptr;
  if (skin) {
    if (_headerImage) {
      const bool has = bool(skin->eventPopupHeaderSprite());
      if (has) {
        _headerImage->SetSprite(skin->eventPopupHeaderSprite());
        if (_headerText) _headerText->color = skin->eventPopupTextColor();
      }
      _headerImage->sceneObject->SetActive(has);
    }
    if (_mainBackgroundImage) {
      // Only the image itself is switched off here, while a missing header sprite deactivates the
      // header's whole object.
      _mainBackgroundImage->SetEnabled(bool(skin->eventPopupBackgroundSprite()));
      if (skin->eventPopupBackgroundSprite())
        _mainBackgroundImage->SetSprite(skin->eventPopupBackgroundSprite());
    }
    const auto dress = [](const Ref<Image>& image, const Shared<Sprite>& sprite) {
      if (!image) return;
      image->sceneObject->SetActive(bool(sprite));
      if (sprite) image->SetSprite(sprite);
    };
    dress(_bottomLeftImage, skin->eventPopupBottomLeftSprite());
    dress(_bottomRightImage, skin->eventPopupBottomRightSprite());
    dress(_topLeftImage, skin->eventPopupTopLeftSprite());
    dress(_topRightImage, skin->eventPopupTopRightSprite());
    if (_headerText && skin->eventPopupTextMaterial())
      _headerText->SetStyle(skin->eventPopupTextMaterial());
  }
  if (_confetti && parameters.contains(SHOW_CONFETTI))
    _confetti->SetActive(Read<bool>(parameters, SHOW_CONFETTI));
  buttonHandler = GetComponent<IEventMatch3PopupButtonHandler>();
  co_await base;
}

// A handler decides when, or whether, the window closes by calling the action it is given. That
// action runs CloseAsExit and not ExitButton, which would lead straight back to the handler.
void EventMatch3ReskinnablePopup::ExitButton() {
  if (buttonHandler)
    buttonHandler->OnClose(Bind(this, [this] { CloseAsExit(); }));
  else
    CloseAsExit();
}

void EventMatch3ReskinnablePopup::OnConfirmationButtonClicked() {
  if (buttonHandler)
    buttonHandler->OnConfirm(Bind(this, [this] { CloseAsConfirm(); }));
  else
    CloseAsConfirm();
}

// How to play.

ENGINE_DESCRIBE(EventPlayLoopPopup) {
  ENGINE_FIELDS(_loopAnchor);
  ENGINE_METHODS(TapToContinue);
}

void EventPlayLoopPopup::WindowPreShow(Ref<Window> shown, bool forward) {
  NivoraWindowLogic::WindowPreShow(shown, forward);
  // Taps are ignored until WindowShown, so the window cannot be dismissed during its entrance.
  _readyToDismiss = false;
  if (_playLoopObject) Destroy(_playLoopObject);
  _playLoopObject = nullptr;
  _playLoopAssetRef = Parameter(PLAY_LOOP_REF).As<AssetReferenceQuillmoor>();
  if (_playLoopAssetRef) StartRoutine(Place(_playLoopAssetRef, ++_show));
}

Routine EventPlayLoopPopup::Place(AssetReferenceQuillmoor reference, int show) {
  const Ref<SceneObject> loop =
      co_await reference.InstantiateAsync(_loopAnchor ? _loopAnchor->transform : transform);
  // A load begun for show 1 that ends after show 2 has started its own is destroyed, so it does
  // not take the newer loop's place.
  if (show != _show) {
    if (loop) Destroy(loop);
    co_return;
  }
  _playLoopObject = loop;
}

void EventPlayLoopPopup::WindowShown(Ref<Window> shown) {
  NivoraWindowLogic::WindowShown(shown);
  _readyToDismiss = true;
}

void EventPlayLoopPopup::WindowHidden(Ref<Window> hidden) {
  NivoraWindowLogic::WindowHidden(hidden);
  if (_playLoopObject) Destroy(_playLoopObject);
  _playLoopObject = nullptr;
}

void EventPlayLoopPopup::TapToContinue() {
  if (_readyToDismiss) WindowManager::Instance()->ClosePopup("NivoraEventPlayLoopPopup");
}

}  // namespace quillmoor
