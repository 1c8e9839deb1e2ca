/*
 * Labels the play button with the next level, keeps the carousel button's ribbon current and turns
 * button presses into a level start, a navigation or the quit question. Init fetches the services
 * and subscribes to their events, WindowPreShow catches up on a controller that was not there yet
 * and refreshes the label, and OnDestroy unsubscribes. The handlers are removed through the same
 * cached pointers they were added through, so these may be replaced only after StopListening.
 * Presses are ignored while a screen transition is active.
 */
#include "game/ui/screens/meta/MetaGameMainWindowLogic.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/services/LiveEvents.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/difficulty/DifficultyConfigurators.h"
#include "game/ui/hud/dialogs/DialogPanelWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/meta/PlayButtonUIController.h"
#include "game/ui/screens/meta/RoomCarouselButtonUIController.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "game/ui/windows/window/Window.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameMainWindowLogic) {
  ENGINE_FIELDS(_leftIconButtonContainer, _rightIconButtonContainer, _bottomRightNextToPlayButton,
                _bottomLeftButtonContainer, _bottomRightPlayButton, _navigationNewBanner,
                _roomCarouselButtonUIController, _levelText, _difficultlyConfigurator);
  ENGINE_METHODS(PlayButton, NavigationButton, SetActive, ResetGoldRibbon);
}

ENGINE_DESCRIBE(MetaGameMainViewConfigurator) {
  ENGINE_FIELDS(playButton, bannerTransform, promotionButtonTransform);
}

void MetaGameMainWindowLogic::Init(Ref<Window> window) {
  Base::Init(window);
  // The window is shown again after every level, so what it listened to when last shown is let
  // go of first: it listens once, and to the controller of the village as it is now.
  StopListening();
  // Assigned only after StopListening has used the old values; the other way round, a controller
  // that has since been replaced would keep its handler.
  _analyticsService = Service::Get<ZuraService>();
  _metaDecoService = Service::Get<MetaDecoService>();
  _metaGameController = MetaGameController::Find();
  // Checked once directly, because the events below report only changes that come later.
  CheckPremiumDecorations();
  if (_metaDecoService) {
    _metaDecoService->OnDecoChoiceStateChanged.Add(
        this, &MetaGameMainWindowLogic::CheckPremiumDecorations);
  }
  // Without a controller yet, the subscription is left to WindowPreShow.
  if (_metaGameController) {
    _metaGameController->OnChapterLocationLoadingStarted.Add(
        this, &MetaGameMainWindowLogic::CheckPremiumDecorations);
  }
}

void MetaGameMainWindowLogic::OnDestroy() {
  StopListening();
  Base::OnDestroy();
}

// Before the first Init both members are null and nothing happens. The pointers are not cleared
// here; Init overwrites them.
void MetaGameMainWindowLogic::StopListening() {
  if (_metaDecoService) {
    _metaDecoService->OnDecoChoiceStateChanged.Remove(
        this, &MetaGameMainWindowLogic::CheckPremiumDecorations);
  }
  if (_metaGameController) {
    _metaGameController->OnChapterLocationLoadingStarted.Remove(
        this, &MetaGameMainWindowLogic::CheckPremiumDecorations);
  }
}

void MetaGameMainWindowLogic::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // The controller may have come after the window was made.
  if (!_metaGameController) {
    // Reached only while no controller is held, so one that Init already subscribed to does not
    // get the handler a second time.
    _metaGameController = MetaGameController::Find();
    if (_metaGameController) {
      _metaGameController->OnChapterLocationLoadingStarted.Add(
          this, &MetaGameMainWindowLogic::CheckPremiumDecorations);
    }
  }
  RefreshPlayLabel();
}

void MetaGameMainWindowLogic::RefreshPlayLabel() {
  const Shared<IMatch3GameMode> mode = GameManager::Instance()->defaultGameMode;
  if (!_levelText || !mode) return;
  // With levels left and 46 as the next number, the text is the "level" entry filled with 46; with
  // none left it is the plain "play" entry.
  _levelText->SetText(mode->HasLevelsToPlay() ? Localized("level", mode->nextLevelNumber())
                                              : Localized("play"));
  // Not awaited: the label is set at once and does not wait for the level's info.
  SetupPlayButtonImage();
}

// Leaves the button's look alone when there is no configurator, no mode or no level left to play.
Task<> MetaGameMainWindowLogic::SetupPlayButtonImage() {
  const Shared<IMatch3GameMode> mode = GameManager::Instance()->defaultGameMode;
  if (!_difficultlyConfigurator || !mode || !mode->HasLevelsToPlay()) co_return;
  Shared<LevelInfo> level;
  // A failed load must not escape, since RefreshPlayLabel does not wait for this task. The level
  // then stays null and the set-up below is skipped.
  try {
    level = co_await mode->GetLevelInfo(mode->nextLevelNumber(), "");
  } catch (const std::exception& error) {
    Log::Warning("The next level's difficulty is unknown: {}", error.what());
  }
  // The configurator is tested a second time because it may have gone during the wait.
  if (level && _difficultlyConfigurator)
    _difficultlyConfigurator->SetupWithDifficulty(level->messagedDifficultyCategory);
}

bool MetaGameMainWindowLogic::IsTransitionActive() const {
  // A missing transition manager counts as no transition, so the buttons keep working without one.
  const auto transitions = Service::Get<TransitionManager>();
  return transitions && transitions->GetActiveTransition<ScreenTransition>();
}

void MetaGameMainWindowLogic::PlayButton() {
  if (IsTransitionActive()) return;
  Shared<IMatch3GameMode> mode;
  // A live event's mode goes first and the default mode is the fallback; with neither, the press
  // does nothing.
  if (const auto events = Service::Get<LiveEvents>()) mode = events->GameModeOfThePlayButton();
  if (!mode) mode = GameManager::Instance()->defaultGameMode;
  if (!mode) return;
  // The HUD is let go of only when the level start was accepted; after a refusal this window stays
  // and still needs it.
  if (MetaMatch3Bridge::SetupMatch3IfPossible(mode, ScreenContext::meta))
    TopHudController::instance()->UnapplyHudElements(this);
}

void MetaGameMainWindowLogic::NavigationButton() {
  if (IsTransitionActive()) return;
  // Analytics is optional: without the service the events are skipped and the navigation below
  // still happens.
  if (_analyticsService) {
    _analyticsService->SendGameInteractionEvent("click", "room_carousel_button", "meta");
    _analyticsService->SendGameInteractionEvent("click", std::string(ZURA_ID_NAV_OPENED),
                                                std::string(ZURA_DESC));
  }
  WindowManager::Instance()->NavigateTo("MetaGameChapterSelectionWindow");
}

void MetaGameMainWindowLogic::AndroidEscapeButtonPressed() {
  if (IsTransitionActive()) return;
  DialogPanelWindowLogic::ToggleQuitQuestion();
}

void MetaGameMainWindowLogic::SetActive(bool active) {
  if (_bottomLeftButtonContainer) _bottomLeftButtonContainer->sceneObject->SetActive(active);
  if (_bottomRightPlayButton) _bottomRightPlayButton->sceneObject->SetActive(active);
}

// A public way to the private check, for callers that know the ribbon may be out of date.
void MetaGameMainWindowLogic::ResetGoldRibbon() { CheckPremiumDecorations(); }

// Serves as handler for both events and as a direct call. The button's task is not awaited, so the
// ribbon may change after this returns.
void MetaGameMainWindowLogic::CheckPremiumDecorations() {
  if (_roomCarouselButtonUIController) _roomCarouselButtonUIController->CheckPremiumDecos();
}

// More than a query: each call also refreshes the "new" banner, which is hidden when there is no
// decoration service.
HudElement MetaGameMainWindowLogic::GetHudElementsForWindow() {
  if (_navigationNewBanner)
    _navigationNewBanner->SetActive(_metaDecoService && _metaDecoService->HasNewDecoSet());
  return HudElement::All;
}

// Keeps the HUD from coming up over this window while a level is being loaded.
bool MetaGameMainWindowLogic::ShouldShowHudOnWindowForeground() {
  return !BlackBoard::isLoadingLevel;
}

}  // namespace quillmoor
