/*
 * Waits for what the player or the game must do before a tutorial step ends: presses, matches,
 * swipes, windows, levels, boards, tags, cinematics and quests. StartListening reads its settings
 * from the data, and several kinds first check whether the awaited state already holds. Otherwise
 * a listener goes into `_listeners`, filters what it is told and ends in Meet, which drops the
 * listeners, puts back what the kind has changed and then reports. Kinds that end on a match or a
 * swipe go through MeetFreeingBoard, which unlocks the scripted board first.
 */
#include "game/tutorials/requirements/Requirements.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "game/match3/board/Board.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/specials/powerups/effects/PowerUpEffect.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/board/TutorialBoardController.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/ui/hud/input/ZRTileSwitchInput.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"
#include "game/ui/tags/UIElementTag.h"
#include "game/ui/tags/UIElementTagProvider.h"
#include "game/ui/windows/input/GUIInput.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"

namespace quillmoor {
namespace {

// Two tags are the same if they are one object or share a name, so separate copies of a tag still
// match. A null `tag` matches nothing, and null entries in the list are skipped.
bool HoldsTagNamed(const std::vector<Shared<UIElementTag>>& tags, const Shared<UIElementTag>& tag) {
  return tag && std::ranges::any_of(tags, [&](const Shared<UIElementTag>& each) {
           return each && (each == tag || each->name == tag->name);
         });
}

// An empty list accepts no type, so a requirement with no types set is not met by any tile.
bool Listed(const std::vector<int>& types, int type) {
  return std::ranges::find(types, type) != types.end();
}

void UnlockTutorialBoard() {
  // Some steps run without a scripted board, so the instance is tested before it is asked for.
  if (TutorialBoardController::IsInstanceValid())
    TutorialBoardController::Instance()->UnLockBoard();
}

}  // namespace

// Pairs a data kind with its controller and names the fields that the data carries. A field added
// to the class has to be added to its block as well.
ENGINE_DESCRIBE(PressButtonToContinueTutorialRequirementData) {
  ENGINE_FIELDS(buttonName);
  QUILLMOOR_MET_BY(PressButtonToContinueTutorialRequirementController);
}
ENGINE_DESCRIBE(PressToContinueTutorialRequirementData) {
  QUILLMOOR_MET_BY(PressToContinueTutorialRequirementController);
}
ENGINE_DESCRIBE(PressUIElementTutorialRequirementData) {
  ENGINE_FIELDS(tagToClick);
  QUILLMOOR_MET_BY(PressUIElementTutorialRequirementController);
}
ENGINE_DESCRIBE(IgnoreButtonPressToContinueTutorialRequirementData) {
  ENGINE_FIELDS(tagToClick, gameObjectToClick);
  QUILLMOOR_MET_BY(IgnoreButtonPressToContinueTutorialRequirementController);
}
ENGINE_DESCRIBE(MakeMatchTutorialRequirementData) {
  QUILLMOOR_MET_BY(MakeMatchTutorialRequirementController);
}
ENGINE_DESCRIBE(MakeMatchWithTileTypeTutorialRequirementData) {
  ENGINE_FIELDS(acceptableTypes);
  QUILLMOOR_MET_BY(MakeMatchWithTileTypeTutorialRequirementController);
}
ENGINE_DESCRIBE(SwipeTilesTutorialRequirementData) {
  ENGINE_FIELDS(acceptableTileTypes);
  QUILLMOOR_MET_BY(SwipeTilesTutorialRequirementController);
}
ENGINE_DESCRIBE(SwipeSpecialTutorialRequirementData) {
  ENGINE_FIELDS(acceptableTileTypes);
  QUILLMOOR_MET_BY(SwipeSpecialTutorialRequirementController);
}
ENGINE_DESCRIBE(DoubleTapTileTutorialRequirementData) {
  QUILLMOOR_MET_BY(DoubleTapTileTutorialRequirementController);
}
ENGINE_DESCRIBE(ActivateInLevelBoostTutorialRequirementData) {
  QUILLMOOR_MET_BY(ActivateInLevelBoostTutorialRequirementController);
}
ENGINE_DESCRIBE(WaitForStableBoardTutorialRequirementData) {
  QUILLMOOR_MET_BY(WaitForStableBoardTutorialRequirementController);
}
ENGINE_DESCRIBE(Match3LoadedTutorialRequirementData) {
  ENGINE_FIELDS(loadedStep, levelId);
  QUILLMOOR_MET_BY(Match3LoadedTutorialRequirementController);
}
ENGINE_DESCRIBE(WindowShownTutorialRequirementData) {
  ENGINE_FIELDS(windowId, windowShownState);
  QUILLMOOR_MET_BY(WindowShownTutorialRequirementController);
}
ENGINE_DESCRIBE(HideWindowTutorialRequirementData) {
  ENGINE_FIELDS(windowId);
  QUILLMOOR_MET_BY(HideWindowTutorialRequirementController);
}
ENGINE_DESCRIBE(WindowPreHideTutorialRequirementData) {
  ENGINE_FIELDS(windowId);
  QUILLMOOR_MET_BY(WindowPreHideTutorialRequirementController);
}
ENGINE_DESCRIBE(WaitForBoardTutorialRequirementData) {
  ENGINE_FIELDS(boardIndex);
  QUILLMOOR_MET_BY(WaitForBoardTutorialRequirementController);
}
ENGINE_DESCRIBE(WaitForUITagToBecomeActiveRequirementData) {
  ENGINE_FIELDS(uiElementTag);
  QUILLMOOR_MET_BY(WaitForUITagToBecomeActiveRequirementController);
}
ENGINE_DESCRIBE(CinematicCompletedTutorialRequirementData) {
  QUILLMOOR_MET_BY(CinematicCompletedTutorialRequirementController);
}
ENGINE_DESCRIBE(QuestCompletedTutorialRequirementData) {
  ENGINE_FIELDS(RequiredQuestData);
  QUILLMOOR_MET_BY(QuestCompletedTutorialRequirementController);
}

ENGINE_DESCRIBE(OneEventTutorialRequirementController) {}
ENGINE_DESCRIBE(PressButtonToContinueTutorialRequirementController) {}
ENGINE_DESCRIBE(PressToContinueTutorialRequirementController) {}
ENGINE_DESCRIBE(PressUIElementTutorialRequirementController) {}
ENGINE_DESCRIBE(IgnoreButtonPressToContinueTutorialRequirementController) {}
ENGINE_DESCRIBE(MakeMatchTutorialRequirementController) {}
ENGINE_DESCRIBE(MakeMatchWithTileTypeTutorialRequirementController) {}
ENGINE_DESCRIBE(SwipeTilesTutorialRequirementController) {}
ENGINE_DESCRIBE(SwipeSpecialTutorialRequirementController) {}
ENGINE_DESCRIBE(DoubleTapTileTutorialRequirementController) {}
ENGINE_DESCRIBE(ActivateInLevelBoostTutorialRequirementController) {}
ENGINE_DESCRIBE(WaitForStableBoardTutorialRequirementController) {}
ENGINE_DESCRIBE(Match3LoadedTutorialRequirementController) {}
ENGINE_DESCRIBE(WindowShownTutorialRequirementController) {}
ENGINE_DESCRIBE(HideWindowTutorialRequirementController) {}
ENGINE_DESCRIBE(WindowPreHideTutorialRequirementController) {}
ENGINE_DESCRIBE(WaitForBoardTutorialRequirementController) {}
ENGINE_DESCRIBE(WaitForUITagToBecomeActiveRequirementController) {}
ENGINE_DESCRIBE(CinematicCompletedTutorialRequirementController) {}
ENGINE_DESCRIBE(QuestCompletedTutorialRequirementController) {}

// The flag is set before anything else, so a call that comes back in while listeners are removed
// or controls restored returns at once. The report comes last: whatever it starts, such as a
// following step, finds this one's listeners gone and its controls as they were.
void OneEventTutorialRequirementController::Meet() {
  if (std::exchange(_met, true)) return;
  _listeners.RemoveAll();
  StopListening();
  OnRequirementSatisfied();
}

// The listeners go first, so that events raised while the board unlocks cannot lead back here. The
// board is free before Meet reports, and so before anything that follows the report.
void OneEventTutorialRequirementController::MeetFreeingBoard() {
  _listeners.RemoveAll();
  UnlockTutorialBoard();
  Meet();
}

void PressButtonToContinueTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  // Data of another kind leaves the member's own default, \"Continue\", in place.
  if (const auto own = data.As<PressButtonToContinueTutorialRequirementData>())
    _buttonName = own->buttonName;
}

// Button presses reach this kind as tutorial action events and not through `_listeners`. Events of
// other kinds fail the cast and are ignored.
void PressButtonToContinueTutorialRequirementController::OnTutorialActionEvent(
    Shared<TutorialActionEvent> event) {
  const auto pressed = event.As<ButtonPressedTutorialActionEvent>();
  if (pressed && pressed->buttonName == _buttonName) Meet();
}

void PressToContinueTutorialRequirementController::Update() {
  // A release of the press that ended the previous step does not count.
  if (_listening && ++_frames > 1 && Input::WasPointerReleased()) Meet();
}

void PressUIElementTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<PressUIElementTutorialRequirementData>();
  _listeners.Add(
      this, UIElementTagProvider::OnUIElementClicked,
      [this, tag = own ? own->tagToClick : nullptr](const std::vector<Shared<UIElementTag>>& tags) {
        if (HoldsTagNamed(tags, tag)) Meet();
      });
}

// Prepares the control so that a press is noticed without its usual effect: its input action is
// turned off and its button turned on. Two settings work side by side here: the scene object's
// name picks the controls to change, and the tag decides which click counts.
void IgnoreButtonPressToContinueTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<IgnoreButtonPressToContinueTutorialRequirementData>();
  for (const Ref<UIElementTagProvider>& provider : FindComponents<UIElementTagProvider>()) {
    // The loop does not stop at the first match, so several objects with that name are all
    // prepared.
    if (!own || provider->sceneObject->Name() != own->gameObjectToClick) continue;
    if (const Ref<InputEngineAction> action = provider->GetComponent<InputEngineAction>()) {
      action->SetEnabled(false);
      _inputEngineActions.push_back(action);
    }
    if (const Ref<Button> button = provider->GetComponent<Button>()) {
      // The button's state is stored before it is changed. One that was off is turned on for the
      // step and goes back to off afterwards.
      _toggleButtons.emplace_back(button, button->IsEnabled());
      button->SetEnabled(true);
    }
  }
  // This is a different event from the one for ordinary clicks on tagged elements, so an ordinary
  // click does not meet this kind.
  _listeners.Add(
      this, UIElementTagProvider::OnIgnoreEngineInputClicked,
      [this, tag = own ? own->tagToClick : nullptr](const std::vector<Shared<UIElementTag>>& tags) {
        if (HoldsTagNamed(tags, tag)) Meet();
      });
}

// Runs from Meet and again from the base's CleanUp. Taking the lists out with `exchange` leaves
// them empty, so the second run changes nothing and cannot undo what other code has set on the
// controls since.
void IgnoreButtonPressToContinueTutorialRequirementController::StopListening() {
  // Also when the step is aborted: the control must not stay dead.
  for (const Ref<Component>& action : std::exchange(_inputEngineActions, {})) {
    // The reference is tested because a control may be gone by the time the step ends.
    if (action) action->SetEnabled(true);
  }
  for (const auto& [button, enabled] : std::exchange(_toggleButtons, {})) {
    if (button) button->SetEnabled(enabled);
  }
}

void MakeMatchTutorialRequirementController::StartListening(Shared<TutorialRequirementData>) {
  // Any match counts here; the kinds below narrow it down by tile type.
  _listeners.Add(this, TutorialBoardController::OnMatchDone, [this] { MeetFreeingBoard(); });
}

void MakeMatchWithTileTypeTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<MakeMatchWithTileTypeTutorialRequirementData>();
  _listeners.Add(
      this, AbstractTile::OnTileGameObjectDestroyed,
      [this, types = own ? own->acceptableTypes : std::vector<int>{}](Ref<AbstractTile> tile) {
        // How the tile was destroyed is not looked at: a listed type is enough. With types {3, 5},
        // a destroyed 5 meets it and a destroyed 4 does not.
        if (tile && Listed(types, tile->tileType)) MeetFreeingBoard();
      });
}

void SwipeTilesTutorialRequirementController::StartListening(Shared<TutorialRequirementData> data) {
  const auto own = data.As<SwipeTilesTutorialRequirementData>();
  // Listens for the end of the switch animation, so the board is unlocked after the two tiles have
  // moved.
  _listeners.Add(this, AbstractTile::OnTileSwitchAnimEnded,
                 [this, types = own ? own->acceptableTileTypes : std::vector<int>{}](
                     Ref<AbstractTile> a, Ref<AbstractTile> b) {
                   // One listed tile of the two is enough, on either side. With types {3},
                   // switching a 3 with a 7 counts, and a 4 with a 7 does not. A null tile is
                   // passed over.
                   if ((a && Listed(types, a->tileType)) || (b && Listed(types, b->tileType)))
                     MeetFreeingBoard();
                 });
}

void SwipeSpecialTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<SwipeSpecialTutorialRequirementData>();
  _listeners.Add(
      this, TriggerTile::OnTriggerTilesCombined,
      [this, types = own ? own->acceptableTileTypes : std::vector<int>{}](int typeA, int typeB) {
        if (Listed(types, typeA) || Listed(types, typeB)) MeetFreeingBoard();
      });
}

void DoubleTapTileTutorialRequirementController::StartListening(Shared<TutorialRequirementData>) {
  // Whatever the event carries is dropped, so a double tap on any tile will do.
  MeetOn(ZRTileSwitchInput::OnTileDoubleTapped);
}

void ActivateInLevelBoostTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  MeetOn(PowerUpEffect::OnHandleTap);
}

void WaitForStableBoardTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  // Evaluated from left to right, so the logic is asked only when there is a manager that has one.
  // With either missing, the board counts as not stable and the event is awaited.
  const bool stable = Match3Manager::IsInstanceValid() && Match3Manager::Instance()->logic &&
                      Match3Manager::Instance()->logic->IsBoardStable();
  if (stable) return Meet();
  MeetOn(Match3Logic::OnStableBoard);
}

void Match3LoadedTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<Match3LoadedTutorialRequirementData>();
  if (!own) return;
  // The level is compared when the event comes, not when listening starts, because the current
  // level can change in between. An event for another level leaves the listener in place for a
  // later one.
  const auto onStep = [this, levelId = own->levelId] {
    if (!BlackBoard::IsInstanceValid()) return;
    const auto node = BlackBoard::Instance()->levelNodeInfo;
    if (node && node->filename == levelId) Meet();
  };
  using Step = Match3LoadedTutorialRequirementData::LoadedStep;
  // One event is followed, the one chosen in the data. Reaching another loading step of the right
  // level does not meet the requirement.
  switch (own->loadedStep) {
    case Step::OnLevelPreLoaded:
      return _listeners.Add(this, Match3Logic::OnLevelPreLoaded, onStep);
    case Step::OnLevelLoaded:
      return _listeners.Add(this, Match3Logic::OnLevelLoaded, onStep);
    case Step::OnStartGame:
      return _listeners.Add(this, Match3Logic::OnStartGame, onStep);
    case Step::OnPlayingGame:
      return _listeners.Add(this, Match3Logic::OnPlayingGame, onStep);
  }
}

void WindowShownTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<WindowShownTutorialRequirementData>();
  const auto windows = TutorialLookups::Windows();
  if (!own) return;
  // Shared by the three cases below, so the window is recognised by its id in the same way
  // whichever event is chosen.
  const auto onWindow = [this, windowId = own->windowId](Ref<Window> window) {
    if (window && window->windowId == windowId) Meet();
  };
  using State = WindowShownTutorialRequirementData::WindowShownState;
  switch (own->windowShownState) {
    case State::WindowShown:
      _listeners.Add(this, windows, &WindowManager::OnWindowShown, onWindow);
      break;
    case State::WindowPreShown:
      _listeners.Add(this, windows, &WindowManager::OnWindowPreShow,
                     [onWindow](Ref<Window> window, bool) { onWindow(window); });
      break;
    case State::PreNavigateToWindow:
      _listeners.Add(this, windows, &WindowManager::OnPreNavigateToWindow, onWindow);
      break;
  }
}

void HideWindowTutorialRequirementController::StartListening(Shared<TutorialRequirementData> data) {
  // Without usable data nothing is followed and the requirement stays unmet.
  if (const auto own = data.As<HideWindowTutorialRequirementData>()) Follow(own->windowId);
}

void WindowPreHideTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  // Uses the base's Follow, so this kind and the one above are met by the same event, raised
  // before the window hides.
  if (const auto own = data.As<WindowPreHideTutorialRequirementData>()) Follow(own->windowId);
}

// The id is moved into the listener, which then owns its copy and does not need the data to stay
// alive. Other windows that close in the meantime are ignored.
void HideWindowTutorialRequirementController::Follow(std::string windowId) {
  _listeners.Add(this, TutorialLookups::Windows(), &WindowManager::OnWindowPreHide,
                 [this, windowId = std::move(windowId)](Ref<Window> window, bool) {
                   if (window && window->windowId == windowId) Meet();
                 });
}

void WaitForBoardTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<WaitForBoardTutorialRequirementData>();
  // Set before the check and the listener, as both compare against it. Data of another kind waits
  // for board 0.
  _boardIndex = own ? own->boardIndex : 0;
  const auto board = TutorialLookups::Match3() ? TutorialLookups::Match3()->ActiveBoard() : nullptr;
  // A later board counts too: waiting for board 1 while board 2 is active is met at once. Nothing
  // is met here while no board is active.
  if (board && board->levelPosition >= _boardIndex) return Meet();
  _listeners.Add(this, Match3Logic::OnStartGame,
                 &WaitForBoardTutorialRequirementController::OnStartGame);
}

// Decides, when a board starts, whether the wait is over or hangs on a purchase. With a wait for
// board 2, a start of board 1 is ignored and the listener stays.
void WaitForBoardTutorialRequirementController::OnStartGame(int boardIndex) {
  if (boardIndex < _boardIndex) return;
  // The first start that gets this far settles the matter. Left in place, the listener could run
  // again on a later start and add the purchase listeners a second time.
  _listeners.Remove(Match3Logic::OnStartGame);
  const auto lose =
      TutorialLookups::Match3() ? TutorialLookups::Match3()->LoseCondition() : nullptr;
  // A level without a lose condition cannot run out, so it counts as having moves left.
  if (!lose || lose->NumberOfUnitsUntilLoseCondition() > 0) return Meet();
  // Out of moves: the next board comes only with the extender's moves.
  MeetOn(NivoraExtenderScreen::ExtenderPurchased);
  // Closing the screen without buying drops the purchase listener along with this one. The
  // requirement is not met by that, and nothing is left that would meet it.
  _listeners.Add(this, NivoraExtenderScreen::ExtenderCloseButtonPressed,
                 [this] { _listeners.RemoveAll(); });
}

void WaitForUITagToBecomeActiveRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<WaitForUITagToBecomeActiveRequirementData>();
  // One test serves both the providers already in the scene and those that become active later.
  // The provider has to be active along with its parents, so a tagged element under a hidden
  // parent does not count.
  const auto carries = [tag = own ? own->uiElementTag
                                  : nullptr](const Ref<UIElementTagProvider>& provider) {
    return provider && provider->sceneObject->ActiveInHierarchy() &&
           HoldsTagNamed(provider->tags(), tag);
  };
  // The event below tells of providers that become active from now on, so one that is already
  // showing has to be found by this search.
  for (const Ref<UIElementTagProvider>& provider : FindComponents<UIElementTagProvider>()) {
    if (carries(provider)) return Meet();
  }
  _listeners.Add(this, UIElementTagProvider::OnUIElementTagProviderBecomesActive,
                 [this, carries](Ref<UIElementTagProvider> provider) {
                   if (carries(provider)) Meet();
                 });
}

void CinematicCompletedTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  const auto cinematics = TutorialLookups::Cinematics();
  const Ref<Cinematic> cinematic = cinematics ? cinematics->generatedCinematic : nullptr;
  // With no cinematic there is nothing to wait for, and the step may go on at once.
  if (!cinematic) return Meet();
  // Both ends count, so a cancelled cinematic does not leave the tutorial waiting. Whichever event
  // comes first removes the other listener through Meet.
  MeetOn(cinematic, &Cinematic::OnCinematicComplete);
  MeetOn(cinematic, &Cinematic::OnCinematicCanceled);
}

void QuestCompletedTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<QuestCompletedTutorialRequirementData>();
  _questData = own ? own->RequiredQuestData : nullptr;
  if (!_questData) {
    Log::Error("A tutorial waits for a quest that it does not name");
    // Met in spite of the error, so that a step set up without a quest does not block the
    // tutorial.
    return Meet();
  }
  Check();
}

// Runs from StartListening and, if the world was not there yet, again when its controller comes
// up. It needs `_questData` to be set, which StartListening makes sure of.
void QuestCompletedTutorialRequirementController::Check() {
  // Removed on each run, so that a later start of the world cannot bring Check back and add a
  // second quest listener. On the first run there is none to remove.
  _listeners.Remove(MetaGameController::MetaGameControllerPreInitialize);
  // The quest may have been finished before this step, and this check works from its data even
  // before the world exists.
  if (_questData->IsComplete(false)) return Meet();
  const auto meta = TutorialLookups::MetaGame();
  if (!meta) {
    // The quest manager hangs on the world's controller, so the rest has to wait until there is
    // one.
    _listeners.Add(this, MetaGameController::MetaGameControllerPreInitialize,
                   &QuestCompletedTutorialRequirementController::Check);
    return;
  }
  // A world without a quest manager would never announce the quest, so the requirement counts as
  // met.
  if (!meta->questManager) return Meet();
  _listeners.Add(this, meta->questManager, &QuestManager::OnQuestFinished,
                 [this](Shared<Quest> quest) {
                   // Quests are matched by uid and not by object, since the finished quest may
                   // refer to another instance of the same data. Other quests that finish leave
                   // the listener in place.
                   if (quest && quest->data && quest->data->uid() == _questData->uid()) Meet();
                 });
}

}  // namespace quillmoor
