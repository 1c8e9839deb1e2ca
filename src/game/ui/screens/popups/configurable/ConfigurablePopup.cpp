/*
 * Shows a popup whose content and behaviour come from a configuration asset. Before the window
 * shows, the parameters are read, the content template is instantiated under the content root, and
 * its buttons are wired to one handler by id. That handler reports the click to analytics, then
 * closes, asks about a link or starts the next level. The completion callback is given up on first
 * use, so the explicit close and the hidden-window path can both try to report without doing so
 * twice.
 */
#include "game/ui/screens/popups/configurable/ConfigurablePopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/dialogs/DialogPanelWindowLogic.h"
#include "game/ui/screens/meta/MetaGameMainWindowLogic.h"
#include "game/ui/screens/popups/configurable/ConfigurablePopupInfoConfig.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/widgets/OpenUrlHandler.h"

namespace quillmoor {

ENGINE_DESCRIBE(ConfigurablePopupContent) { ENGINE_METHODS(ButtonClicked); }

ENGINE_DESCRIBE(ConfigurablePopup) {
  ENGINE_FIELDS(_screenContentRoot);
  ENGINE_METHODS(CloseButtonPressed);
}

void ConfigurablePopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _zuraService = Service::Get<ZuraService>();
  const auto configuration = window->windowViewConfiguration;
  // Not awaited: the window goes on showing while the content loads. Without a view configuration,
  // an empty map stands in.
  ConfigureWindow(configuration ? configuration->parameterDictionary() : ValueMap());
}

// The map is taken by value because the coroutine outlives the call that started it. The root
// stays hidden until loading ends, so half-built content is not seen.
Task<> ConfigurablePopup::ConfigureWindow(ValueMap dict) {
  if (_screenContentRoot) _screenContentRoot->sceneObject->SetActive(false);
  if (const auto config =
          dict.GetOr(CONFIGURABLE_POPUP_CONFIG).As<Shared<ConfigurablePopupInfoConfig>>()) {
    _configurablePopupInfoConfig = config;
    if (_zuraService) _zuraService->SendGameInteractionEvent("view", config->popupZuraId);
    co_await LoadScreenContent(dict);
  }
  if (const auto callback = dict.GetOr(CLOSE_BUTTON_CALLBACK).As<Action<bool>>()) {
    _closeCallback = callback;
  }
  if (_screenContentRoot) _screenContentRoot->sceneObject->SetActive(true);
}

Task<> ConfigurablePopup::LoadScreenContent(ValueMap paramDict) {
  if (!_configurablePopupInfoConfig || !_configurablePopupInfoConfig->popupContentReference) {
    co_return;
  }
  // Content from an earlier showing goes first, or two templates would share the root.
  if (_content) Destroy(_content);
  const Ref<SceneObject> content =
      co_await _configurablePopupInfoConfig->popupContentReference.InstantiateAsync(
          _screenContentRoot ? Ref<Transform>(_screenContentRoot) : transform);
  // A failed instantiation leaves the popup without content, yet the caller still shows the root.
  if (!content) co_return;
  _content = content;
  _configurablePopupContent = content->GetComponent<ConfigurablePopupContent>();
  // A template without this component is displayed, but its buttons are not heard.
  if (!_configurablePopupContent) co_return;
  _configurablePopupContent->OnButtonClicked.Add(this, &ConfigurablePopup::HandleOnButtonClicked);
  _configurablePopupContent->Initialize(Ref<WindowLogic>(this), paramDict);
}

// Analytics gets each id, including ones that do nothing else here. "close" closes; "click"
// prefers a link, then the next level, and otherwise just closes.
void ConfigurablePopup::HandleOnButtonClicked(const std::string& buttonId) {
  if (!_configurablePopupInfoConfig) return;
  const auto& config = *_configurablePopupInfoConfig;
  if (_zuraService) _zuraService->SendGameInteractionEvent(buttonId, config.popupZuraId);
  if (buttonId == CLOSE_BUTTON_ID) return CloseAndReport(false);
  if (buttonId != CONFIRM_BUTTON_ID) return;
  if (!config.externalUrl.empty()) return GoToExternalUrl();

  // Looked up before closing, since closing can change the current window.
  const auto current = WindowManager::Instance()->currentWindow;
  const auto meta =
      current ? current->windowLogic.As<MetaGameMainWindowLogic>() : Ref<MetaGameMainWindowLogic>();
  if (config.confirmsOpensPregame && meta) {
    // True ends the popup sequence, so that no further popup opens over the level start requested
    // next.
    CloseAndReport(true);
    meta->PlayButton();
    return;
  }
  CloseAndReport(false);
}

// Only asks the question; the popup stays open until the player says yes.
void ConfigurablePopup::GoToExternalUrl() {
  const std::string& address = _configurablePopupInfoConfig->externalUrl;
  // The address comes with downloadable content: only a secure web page is offered.
  if (!OpenUrlHandler::IsValidUrl(address)) {
    Log::Error("Invalid URL: {}", address);
    return;
  }
  // Drops the pair left by an earlier click on confirm, so one answer is handled once.
  StopListeningToDialog();
  DialogPanelWindowLogic::OnNoButtonClicked.Add(this, &ConfigurablePopup::HandleOnNoButtonClicked);
  DialogPanelWindowLogic::OnYesButtonClicked.Add(this,
                                                 &ConfigurablePopup::HandleOnYesButtonClicked);
  DialogPanelWindowLogic::AskToOpenUrl(address);
}

// The dialog's events belong to the class, not to one dialog, so listening stops with the first
// answer.
void ConfigurablePopup::HandleOnYesButtonClicked(const std::string& windowId) {
  StopListeningToDialog();
  CloseAndReport(false);
}

// The popup stays open, and its confirm button can ask again.
void ConfigurablePopup::HandleOnNoButtonClicked(const std::string& windowId) {
  StopListeningToDialog();
}

void ConfigurablePopup::StopListeningToDialog() {
  DialogPanelWindowLogic::OnNoButtonClicked.Remove(this,
                                                   &ConfigurablePopup::HandleOnNoButtonClicked);
  DialogPanelWindowLogic::OnYesButtonClicked.Remove(this,
                                                    &ConfigurablePopup::HandleOnYesButtonClicked);
}

void ConfigurablePopup::CloseAndReport(bool endSequence) {
  ExitButton();
  // The member is emptied before the call, so a callback that leads back here finds nothing to
  // report.
  if (const auto callback = std::exchange(_closeCallback, {})) callback(endSequence);
}

// Undoes what showing set up. The button listener is removed while the content still exists, and
// the dialog listeners go too, in case the window closes with the question unanswered.
void ConfigurablePopup::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  if (_configurablePopupContent) {
    _configurablePopupContent->OnButtonClicked.Remove(this,
                                                      &ConfigurablePopup::HandleOnButtonClicked);
  }
  StopListeningToDialog();
  if (_content) Destroy(_content);
  _configurablePopupContent = nullptr;
  // However else it was closed, the queue must not wait for it.
  if (const auto callback = std::exchange(_closeCallback, {})) callback(false);
}

}  // namespace quillmoor
