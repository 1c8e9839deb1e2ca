/*
 * Carries a question, its texts and its two callbacks to a popup window, and runs the callback
 * that matches the answer. The static methods pack everything into a configuration and navigate to
 * the window; the view configurator unpacks it, writing the texts to labels and handing the
 * callbacks to the logic beside it. A press then goes through Answer, which either closes the
 * window and leaves the callback to WindowAnimationEnded, or runs it at once. Init clears the
 * callbacks, so the configurator has to run after it.
 */
#include "game/ui/hud/dialogs/ConfirmationPopupWindowLogic.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/services/analytics/LocationTracker.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ConfirmationPopupWindowLogic) { ENGINE_METHODS(AcceptPressed, DeclinePressed); }

Shared<WindowViewConfiguration> ConfirmationPopupWindowLogic::CreateConfirmationConfiguration(
    const std::string& header, const std::string& description, const std::string& buttonText,
    Action<> onConfirmation, Action<> onDecline) {
  const auto configuration =
      WindowViewConfiguration::With({{"header", header},
                                     {"description", description},
                                     {"OnConfirmation", std::move(onConfirmation)},
                                     {"OnDecline", std::move(onDecline)}});
  // The key is left out for an empty text, because the configurator writes whatever is under a key
  // that exists and would blank the caption.
  if (!buttonText.empty()) configuration->Set("buttonText", buttonText);
  return configuration;
}

void ConfirmationPopupWindowLogic::GenerateConfirmationPopup(const std::string& header,
                                                             const std::string& description,
                                                             Action<> onConfirmation,
                                                             Action<> onDecline) {
  GenerateConfirmationPopup(header, description, std::string(), std::move(onConfirmation),
                            std::move(onDecline));
}

void ConfirmationPopupWindowLogic::GenerateConfirmationPopup(const std::string& header,
                                                             const std::string& description,
                                                             const std::string& buttonText,
                                                             Action<> onConfirmation,
                                                             Action<> onDecline) {
  WindowManager::Instance()->NavigateTo(
      kWindowId, CreateConfirmationConfiguration(header, description, buttonText,
                                                 std::move(onConfirmation), std::move(onDecline)));
}

// The strings are taken by value because a coroutine keeps its parameters in its own frame, while
// a reference could outlive the caller's string.
Task<> ConfirmationPopupWindowLogic::GenerateConfirmationPopupAsyncOperation(
    std::string header, std::string description, std::string buttonText, Action<> onConfirmation,
    Action<> onDecline) {
  co_await OpenScreenAsyncOperation(
      std::string(kWindowId), OpenScreenAsyncOperation::AwaitConfiguration::OnShown,
      CreateConfirmationConfiguration(header, description, buttonText, onConfirmation, onDecline));
}

void ConfirmationPopupWindowLogic::Init(Ref<Window> window) {
  Base::Init(window);
  // The window may be used again, so the last answer and its callbacks must not reach the next
  // question.
  _accept = _isSelectionComplete = false;
  _closeOnAcceptOrDecline = true;
  OnConfirmationCallback = OnDeclineCallback = nullptr;
}

// _isSelectionComplete locks the first answer in: if accept is pressed and then decline while the
// popup is closing, the second press is ignored and _accept stays true.
void ConfirmationPopupWindowLogic::Answer(bool accept) {
  if (_isSelectionComplete) return;
  _accept = accept;
  _isSelectionComplete = true;
  if (_closeOnAcceptOrDecline) {
    WindowManager::Instance()->Back();
  } else {
    // RunAnswer releases the lock, so a popup that stays open can be answered again.
    RunAnswer();
  }
}

void ConfirmationPopupWindowLogic::WindowAnimationEnded(Ref<Window> window,
                                                        GUIAnimationContext context) {
  Base::WindowAnimationEnded(window, context);
  const bool hasClosed =
      context == GUIAnimationContext::Exit || context == GUIAnimationContext::ExitReturning;
  // Both ways of leaving count as closed, while other animations, such as the one on entering, do
  // not. A popup closed without an answer runs neither callback.
  if (hasClosed && _isSelectionComplete) RunAnswer();
}

void ConfirmationPopupWindowLogic::RunAnswer() {
  // Released before the callback runs, so that an answer given from within the callback is not
  // ignored.
  _isSelectionComplete = false;
  // A copy: the callback may open this popup again.
  if (const Action<> callback = _accept ? OnConfirmationCallback : OnDeclineCallback) callback();
}

ENGINE_DESCRIBE(ConfirmationPopupViewConfigurator) {
  ENGINE_FIELDS(_headerText, _descriptionText, _buttonText, _buttonLocKey);
}

void ConfirmationPopupViewConfigurator::StaticConfigure() {
  if (_buttonText && !_buttonLocKey.empty()) _buttonText->SetText(Localized(_buttonLocKey));
}

void ConfirmationPopupViewConfigurator::DynamicConfigure(
    Shared<WindowViewConfiguration> configuration) {
  // A null configuration becomes an empty map: no text or callback changes, but the position below
  // is still set.
  const ValueMap parameters = configuration ? configuration->parameterDictionary() : ValueMap();
  // Skips a label the template does not have, and leaves a label as it is when its key is absent.
  const auto write = [&](Ref<Text> label, const char* key) {
    if (label && parameters.contains(key)) label->SetText(parameters.GetOr(key).As<std::string>());
  };
  write(_headerText, "header");
  write(_descriptionText, "description");
  write(_buttonText, "buttonText");

  if (const auto logic = GetComponent<ConfirmationPopupWindowLogic>()) {
    if (parameters.contains("OnConfirmation"))
      logic->SetConfirmationCallback(parameters.GetOr("OnConfirmation").As<Action<>>());
    if (parameters.contains("OnDecline"))
      logic->SetDeclineCallback(parameters.GetOr("OnDecline").As<Action<>>());
    // Without a bool under this key, the true set by Init stands and the popup closes on an
    // answer.
    if (const auto close = parameters.GetOr("CloseOnAcceptOrDecline").TryAs<bool>())
      logic->SetCloseOnAcceptOrDecline(*close);
  }

  // In front of the store's models.
  const Vec3 position = transform->LocalPosition();
  // Only the depth changes, -800 in the store and 0 elsewhere. The 0 is written too, so that a
  // window last shown in the store comes back to its normal depth.
  transform->SetLocalPosition(
      {position.x, position.y, LocationTracker::IsInStore() ? STORE_Z_POSITION_OFFSET : 0});
}

}  // namespace quillmoor
