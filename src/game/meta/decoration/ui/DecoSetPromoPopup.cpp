/*
 * Fills and shows the promotion of a decoration set and decides where its button leads.
 * WindowPreShow takes the configuration, hides the content and starts PopulateWindow, which shows
 * it again after the set and the background have loaded. On the way it picks the button's
 * response: LoadSetChapter if the estate is active and the last visited chapter is not the set's,
 * otherwise StartLevel. Both close the popup first. The loaded set is held until WindowHidden
 * unloads it.
 */
#include "game/meta/decoration/ui/DecoSetPromoPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"
#include "game/meta/decoration/ui/DecoSetSkinImage.h"
#include "game/meta/world/MetaGameController.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/assets/SpriteLoaders.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/presentation/GradientImage.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/meta/MetaGameMainWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoSetPromoPopup::DecoSetPromoConfiguration) {}
ENGINE_DESCRIBE(DecoSetPromoPopup) {
  ENGINE_FIELDS(_timerWidget, _message, _title, _buttonText, _messageLocKeyVEActive,
                _messageLocKeyVEInactive, _okayButtonLocKey, _goToVESectionButtonLocKey,
                _backgroundImageLoader, _background, _decosetSkinImages, _canvasGroup);
  ENGINE_METHODS(HandleOkayButtonPress);
}

void DecoSetPromoPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // The base class is told of any window, but only this popup's own window may replace the
  // configuration and start filling.
  if (window != this->window) return;
  _decoSetPromoConfiguration = window->windowViewConfiguration.As<DecoSetPromoConfiguration>();
  // Keeps the texts and images of an earlier showing out of sight while the new ones load. Without
  // a set the content stays hidden.
  Hide();
  if (_decoSetPromoConfiguration && _decoSetPromoConfiguration->decoSet) PopulateWindow();
}

Task<> DecoSetPromoPopup::PopulateWindow() {
  // Local shared copies keep these objects alive across the waits below, even if the member is
  // given another configuration meanwhile.
  const auto configuration = _decoSetPromoConfiguration;
  const auto set = configuration->decoSet;
  const auto service = configuration->metaDecoService;
  const auto localization = configuration->localizationService
                                ? configuration->localizationService
                                : Service::Get<LocalizationService>();
  const auto localize = [&](const std::string& key, const LocArgs& args = {}) {
    // Without a localization service the key itself is shown as the text.
    return localization ? localization->Localize(key, args) : key;
  };
  const bool active = service && service->IsVastmarkEstateActive();
  // The inactive message receives the number of levels still to go: a required level of 45 and a
  // player at level 40 give 5. Without a service both numbers are 0.
  const int required = service && service->decoServiceConfig()
                           ? service->decoServiceConfig()->vastmarkEstateRequiredLevel
                           : 0;
  if (_message)
    _message->SetText(active ? localize(_messageLocKeyVEActive)
                             : localize(_messageLocKeyVEInactive,
                                        {required - (service ? service->GetPlayerLevel() : 0)}));
  co_await set->LoadDecoSet(nullptr);
  _heldDecoSet = set;
  if (_title) {
    _title->SetText(set->GetDisplayName());
    _title->color = set->titleColor;
  }
  if (_backgroundImageLoader) co_await _backgroundImageLoader->LoadAsset();
  if (_background) _background->SetGradient(set->backgroundColor);
  const auto controller = configuration->metaGameController;
  // The button offers the trip only when it leads somewhere else; in the set's own chapter, or
  // while the estate is inactive, it starts a level instead.
  if (active && controller && controller->lastVisitedChapterId() != set->targetChapterData) {
    if (_buttonText) _buttonText->SetText(localize(_goToVESectionButtonLocKey));
    _onOkayButtonPressResponse = Bind(this, [this] { LoadSetChapter(); });
  } else {
    if (_buttonText) _buttonText->SetText(localize(_okayButtonLocKey));
    _onOkayButtonPressResponse = Bind(this, [this] { StartLevel(); });
  }
  for (const auto& image : _decosetSkinImages)
    if (image) image->Populate(set);
  const auto remaining =
      service ? service->GetTimeRemainingInDecoSet(set, false, false) : std::nullopt;
  if (_timerWidget) {
    // A set with no remaining time to report hides the countdown instead of showing an empty one.
    _timerWidget->sceneObject->SetActive(remaining.has_value());
    _timerWidget->StartTimer(remaining);
  }
  Show();
  ZuraService::SendGameInteraction("view", "vastmark_estate", "ve_promo_countdown",
                                   "ve_" + set->uid());
}

void DecoSetPromoPopup::HandleOkayButtonPress() {
  // The response is empty until PopulateWindow has chosen one; a press then simply closes the
  // popup.
  if (_onOkayButtonPressResponse)
    _onOkayButtonPressResponse();
  else
    ExitButton();
}

Task<> DecoSetPromoPopup::LoadSetChapter() {
  // Taken before the popup closes, so that the chapter can still be loaded from it whatever
  // closing does to the member.
  const auto configuration = _decoSetPromoConfiguration;
  ExitButton();
  if (!configuration || !configuration->metaGameController || !configuration->decoSet) co_return;
  co_await configuration->metaGameController->LoadChapterAsync(
      configuration->decoSet->targetChapterData, "", false, nullptr);
}

void DecoSetPromoPopup::StartLevel() {
  ExitButton();
  // The popup also shows over the journey map: only the meta main window has the play button.
  const auto windows = WindowManager::Instance();
  // Read after ExitButton, so it is the window current once the popup has been told to close. Any
  // other kind of window makes the cast fail, and nothing more happens.
  const auto logic = windows && windows->currentWindow
                         ? windows->currentWindow->windowLogic.As<MetaGameMainWindowLogic>()
                         : nullptr;
  if (logic) logic->PlayButton();
}

void DecoSetPromoPopup::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  if (_heldDecoSet) {
    // Answers the LoadDecoSet in PopulateWindow; clearing the member keeps a second call from
    // unloading the set again.
    _heldDecoSet->Unload();
    _heldDecoSet = nullptr;
  }
}

void DecoSetPromoPopup::Show() {
  if (!_canvasGroup) return;
  _canvasGroup->sceneObject->SetActive(true);
  _canvasGroup->alpha = 1;
}

void DecoSetPromoPopup::Hide() {
  if (!_canvasGroup) return;
  _canvasGroup->alpha = 0;
  _canvasGroup->sceneObject->SetActive(false);
}

}  // namespace quillmoor
