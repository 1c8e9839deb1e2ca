/*
 * Drives two timed level windows and fills a level info panel. Both windows wait for their entry
 * animation to end, then run a routine that sleeps for `waitTime`: one closes itself, the other
 * launches the coin celebration.
 */
#include "game/ui/hud/legacy/LevelPanels.h"

#include "engine/reflect/Describe.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/characters/CharacterSelectionUIConfigurator.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/hud/legacy/TargetGoalUIConfigurator.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/localization/legacy/LocalizeNonRomanicSelector.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ObjectivePanelWindowLogic) {
  ENGINE_FIELDS(hardRibbon, _objectivesViewer, waitTime);
  ENGINE_METHODS(CloseObjectivePanel, OnObjectiveAnimationOut);
}

void ObjectivePanelWindowLogic::WindowPreShow(Ref<Window> window, bool forward) {
  // Cleared at each showing, or a window shown a second time would refuse to close.
  isQuitting = false;
  if (const auto level = BlackBoard::Instance()->levelInfo()) _objectivesViewer->Initialize(level);
  if (hardRibbon) hardRibbon->SetActive(false);
  Base::WindowPreShow(window, forward);
}

void ObjectivePanelWindowLogic::WindowAnimationEnded(Ref<Window> window,
                                                     GUIAnimationContext context) {
  Base::WindowAnimationEnded(window, context);
  // Other animations end here too, so only the entry one may start the countdown.
  if (context == GUIAnimationContext::Entry) StartRoutine(WaitAndClose());
}

Routine ObjectivePanelWindowLogic::WaitAndClose() {
  co_await Seconds(waitTime);
  CloseObjectivePanel();
}

void ObjectivePanelWindowLogic::CloseObjectivePanel() {
  // Both the timer and OnObjectiveAnimationOut can arrive here. The first call closes the panel; a
  // later one returns, so the event is not raised twice and Back does not leave a second window.
  if (std::exchange(isQuitting, true)) return;
  OnObjectivePanelClosed();
  WindowManager::Instance()->Back(true);
}

ENGINE_DESCRIBE(FreeFallPanelWindowLogic) { ENGINE_FIELDS(waitTime); }

void FreeFallPanelWindowLogic::WindowAnimationEnded(Ref<Window> window,
                                                    GUIAnimationContext context) {
  Base::WindowAnimationEnded(window, context);
  if (context == GUIAnimationContext::Entry) StartRoutine(Celebrate());
}

Routine FreeFallPanelWindowLogic::Celebrate() {
  co_await Seconds(waitTime);
  // Checked after the wait, because the game may have gone in the meantime.
  if (ZRGame::IsInstanceValid())
    ZRGame::Instance()->UI()->CelebrateWithCoins(CoinFlyerType::EndGameNormal);
}

ENGINE_DESCRIBE(LevelInfoPanel) {
  ENGINE_FIELDS(titleText, goalsWrapper, CharacterSelectionUIConfigurator);
}

void LevelInfoPanel::Configure(int levelNumber, int levelNumberToStart) {
  // The two numbers are added: 4 with a start of 100 shows level 104.
  if (titleText) titleText->SetText(Localized("level", levelNumber + levelNumberToStart));
  if (goalsWrapper) goalsWrapper->ShowGoals(0);
  if (CharacterSelectionUIConfigurator)
    CharacterSelectionUIConfigurator->InitializeCharacterSelectionButton();
}

}  // namespace quillmoor
