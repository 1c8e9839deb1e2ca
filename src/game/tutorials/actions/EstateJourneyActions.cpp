/*
 * Runs tutorial steps that play outside a level, with one controller for the estate and one for
 * the off-map journey. Each `Run` switches on the step in its data. Short steps complete there,
 * while the intro, scrolling and welcome steps hand over to coroutines that call `OnComplete`
 * themselves. Those coroutines keep a `self` reference and test it after waiting, because the
 * action may be destroyed in the meantime. The journey's messages share one dialog, which
 * `CleanUp` destroys.
 */
#include "game/tutorials/actions/EstateJourneyActions.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/events/EventService.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/offmap/OffMapController.h"
#include "game/meta/decoration/estate/VastmarkEstateIntroMoment.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/tooltips/PrizeChestScreenToolTip.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/meta/MetaGameChapterSelectionWindow.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"

namespace quillmoor {

ENGINE_DESCRIBE(VastmarkEstateStoreFrontTutorialActionData) {
  ENGINE_FIELDS(vastmarkEstateTutorialStep);
  QUILLMOOR_RUN_BY(VastmarkEstateStoreFrontTutorialActionController);
}
ENGINE_DESCRIBE(OffMapTutorialActionData) {
  ENGINE_FIELDS(offMapTutorialStep);
  QUILLMOOR_RUN_BY(OffMapTutorialActionController);
}
ENGINE_DESCRIBE(VastmarkEstateStoreFrontTutorialActionController) {}
ENGINE_DESCRIBE(OffMapTutorialActionController) {}

namespace {

// Keeps the order in which the scene search returns the tooltips; `ShowWelcome` uses the first.
std::vector<Ref<PrizeChestScreenToolTip>> LastChestsOfTheirRows() {
  std::vector<Ref<PrizeChestScreenToolTip>> last;
  for (const Ref<PrizeChestScreenToolTip>& tooltip : FindComponents<PrizeChestScreenToolTip>())
    if (tooltip->isLastPrizeInRow()) last.push_back(tooltip);
  return last;
}

// Null as soon as one link is missing: no window manager, no popup, or a popup that is not the
// chapter selection.
Ref<MetaGameChapterSelectionWindowVastmarkEstateList> EstateList() {
  const auto windows = WindowManager::IsInstanceValid() ? WindowManager::Instance() : nullptr;
  const auto popup = windows ? windows->currentPopup : nullptr;
  const auto chapters = popup ? popup->windowLogic.As<MetaGameChapterSelectionWindow>() : nullptr;
  return chapters ? chapters->vastmarkEstateList() : nullptr;
}

// Without the localization service the key itself is shown as the text.
std::string Localize(std::string_view key, const LocArgs& args = {}) {
  const auto localization = Service::Get<LocalizationService>();
  return localization ? localization->Localize(key, args) : std::string(key);
}

Shared<EventInstanceMatch3OffMap> Journey() {
  return EventService::ActiveEventOfType<EventInstanceMatch3OffMap>();
}

}  // namespace

void VastmarkEstateStoreFrontTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<VastmarkEstateStoreFrontTutorialActionData>();
  // Data of another type falls back to loading the estate.
  const auto step =
      data ? data->vastmarkEstateTutorialStep : VastmarkEstateTutorialSteps::loadVastmarkEstate;
  switch (step) {
    case VastmarkEstateTutorialSteps::loadVastmarkEstate:
      // The load goes on under the room's own owner.
      LoadVastmarkEstate();
      return OnComplete();
    case VastmarkEstateTutorialSteps::showVastmarkEstateIntroMessage:
      // `PlayIntro` completes the step when the moment is over, so completing here too would end
      // it twice.
      PlayIntro(false);
      return;
    case VastmarkEstateTutorialSteps::showVastmarkEstateIntroStoreFront:
      PlayIntro(true);
      return;
    case VastmarkEstateTutorialSteps::showVastmarkEstateStoreFrontPrize:
      for (const auto& tooltip : LastChestsOfTheirRows()) tooltip->TurnOnPrizeChestScreenToolTip();
      return OnComplete();
    case VastmarkEstateTutorialSteps::blockVastmarkEstateNavigationScrolling:
    case VastmarkEstateTutorialSteps::unblockVastmarkEstateNavigationScrolling:
      // One call serves both steps: the argument is true for unblocking and false for blocking.
      if (const auto list = EstateList())
        list->ToggleHorizontalLayoutGroup(
            step == VastmarkEstateTutorialSteps::unblockVastmarkEstateNavigationScrolling);
      return OnComplete();
    case VastmarkEstateTutorialSteps::hideVastmarkEstateStoreFrontPrize:
      for (const auto& tooltip : FindComponents<PrizeChestScreenToolTip>())
        tooltip->TurnOffScreenToolTip();
      return OnComplete();
  }
  OnComplete();
}

// `Run` does not wait for this task, so it uses no member of the action, which may be gone before
// the chapter has loaded.
Task<> VastmarkEstateStoreFrontTutorialActionController::LoadVastmarkEstate() {
  const auto meta = TutorialLookups::MetaGame();
  const auto decorations = Service::Get<MetaDecoService>();
  const auto set = decorations ? decorations->GetActiveDecoSet(true) : nullptr;
  if (meta && set) co_await meta->LoadChapterAsync(set->targetChapterData, "", false, {});
  const Ref<TutorialLoader> loader = TutorialLoader::OfGame();
  // Waits for the estate's arrival only while the tutorial raised by that arrival has not been
  // completed.
  if (loader &&
      !loader->HasUserCompletedExecutedTutorialTrigger(
          VASTMARK_ESTATE_SECTION_NAME, TutorialTrigger::TriggerType::ChapterLocationLoaded))
    loader->WaitForChapterLocationToLoad(VASTMARK_ESTATE_SECTION_NAME);
}

Task<> VastmarkEstateStoreFrontTutorialActionController::PlayIntro(bool storeFront) {
  const Ref<VastmarkEstateStoreFrontTutorialActionController> self = this;
  const auto meta = Service::Get<MetaGameService>();
  const auto decorations = Service::Get<MetaDecoService>();
  // With either service missing there is no moment to play, and the step completes straight away.
  if (meta && decorations) {
    const auto moment = MakeShared<VastmarkEstateIntroMoment>(meta, decorations);
    if (storeFront)
      co_await moment->OpenTheDecoStoreFront();
    else
      co_await moment->StartIntroMoment();
  }
  if (self) OnComplete();
}

void OffMapTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  _data = actionData.As<OffMapTutorialActionData>();
  // Later code reads `_data` without a test, and the button's event carries it, so data of another
  // type is replaced by a default one.
  if (!_data) _data = MakeShared<OffMapTutorialActionData>();
  switch (_data->offMapTutorialStep) {
    case OffMapTutorialSteps::moveToTop:
      Scroll(true);
      return;
    case OffMapTutorialSteps::moveToBottom:
      // The great chest's tooltip was opened for the welcome; it must not outstay the chest.
      for (const auto& tooltip : FindComponents<PrizeChestScreenToolTip>())
        tooltip->TurnOffScreenToolTip();
      Scroll(false);
      return;
    case OffMapTutorialSteps::showWelcomeAndFinalPrizeMessage:
      ShowWelcome();
      return;
    case OffMapTutorialSteps::showLivesMessage:
      // The step completes as soon as the dialog is up, and also when there is no journey to tell
      // of.
      if (const auto journey = Journey(); journey && journey->offMapEventData())
        ShowMessage(Localize(LIVES_KEY, {journey->offMapEventData()->maxLives, std::string("1")}));
      return OnComplete();
    case OffMapTutorialSteps::lockInput:
      return OnComplete();
  }
  OnComplete();
}

Task<> OffMapTutorialActionController::Scroll(bool toTop) {
  const Ref<OffMapTutorialActionController> self = this;
  const auto map = OffMapController::isInstanceValid() ? OffMapController::Instance() : nullptr;
  if (map) {
    // Raised before the scroll is asked for, so that a callback made during that call is not
    // overwritten and the wait below can end.
    _scrolling = true;
    const auto done = Bind(this, [this] { _scrolling = false; });
    if (toTop)
      map->ScrollToLastNode(0, done);
    else
      map->ScrollToLevelIndex(0, 0, done, true);
    // `self` is tested before the flag, which must not be read once the action is gone. Without a
    // map this wait is skipped and the step completes at once.
    co_await Until([self] { return !self || !self->_scrolling; });
  }
  if (self) OnComplete();
}

// Opens the tooltip of the first chest that ends a row, then shows the dialog half a second later.
// Without a journey, its data or such a chest, the step completes and shows nothing.
Task<> OffMapTutorialActionController::ShowWelcome() {
  const Ref<OffMapTutorialActionController> self = this;
  const auto journey = Journey();
  const auto chests = LastChestsOfTheirRows();
  if (!journey || !journey->offMapEventData() || chests.empty()) {
    OnComplete();
    co_return;
  }
  chests.front()->TurnOnPrizeChestScreenToolTip();
  co_await Seconds(0.5f);
  // `ShowMessage` uses the action's members, so nothing more may run if the action went during the
  // pause.
  if (!self) co_return;
  const auto& event = *journey->offMapEventData();
  // The event's title and character are keys themselves, and are localized before they go into the
  // welcome text.
  ShowMessage(Localize(
      WELCOME_KEY, {Localize(event.eventTitleLocKey), Localize(event.eventMainCharacterLocKey)}));
  OnComplete();
}

// Puts up a fresh dialog at the bottom with the text given. Without a template it returns early
// and leaves an earlier dialog as it is.
void OffMapTutorialActionController::ShowMessage(std::string text) {
  const Ref<TutorialDialogScreen> screenTemplate =
      _systemData ? _systemData->defaultDialogScreen() : nullptr;
  if (!screenTemplate) return;
  // The earlier dialog goes first; once `_screen` is overwritten, `CleanUp` could no longer reach
  // it.
  if (_screen) Destroy(_screen->sceneObject);
  _screen = Instantiate(screenTemplate);
  _screen->SetText(text);
  _screen->SetLayout(TutorialDialogScreen::Layout::Basic);
  _screen->SetPositionOffset({});
  _screen->SetAnchorOffset(0);
  _screen->SetOrientation(TutorialDialogScreen::Orientation::Bottom);
  // The dialog's button ends a step that waits for it, as a dialog of its own would.
  _screen->ButtonPressed.Add(this, &OffMapTutorialActionController::OnButtonPressed);
  const Ref<ScrimSystem> scrim = scrimSystem();
  // A dialog without a canvas, or a step without a scrim, keeps the camera of the template.
  if (const Ref<Canvas> canvas = _screen->GetComponent<Canvas>(); canvas && scrim)
    canvas->SetCamera(scrim->scrimCamera());
}

// Passes the press on as an event and leaves the dialog up; `CleanUp` or the next message removes
// it.
void OffMapTutorialActionController::OnButtonPressed(Ref<TutorialDialogScreen>,
                                                     std::string buttonName) {
  SendActionEvent(MakeShared<ButtonPressedTutorialActionEvent>(this, _data, buttonName));
}

void OffMapTutorialActionController::CleanUp() {
  if (_screen) Destroy(_screen->sceneObject);
  _screen = nullptr;
}

}  // namespace quillmoor
