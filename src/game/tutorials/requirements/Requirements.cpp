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
#include "game/tutorials/UIElementTag.h"
#include "game/tutorials/board/TutorialBoardController.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/tutorials/scrim/UIElementTagProvider.h"
#include "game/ui/hud/input/ZRTileSwitchInput.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"
#include "game/ui/windows/input/GUIInput.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"

namespace quillmoor {
namespace {

bool HoldsTagNamed(const std::vector<Shared<UIElementTag>>& tags, const Shared<UIElementTag>& tag) {
  return tag && std::ranges::any_of(tags, [&](const Shared<UIElementTag>& each) {
           return each && (each == tag || each->name == tag->name);
         });
}

bool Listed(const std::vector<int>& types, int type) {
  return std::ranges::find(types, type) != types.end();
}

void UnlockTutorialBoard() {
  if (TutorialBoardController::IsInstanceValid())
    TutorialBoardController::Instance()->UnLockBoard();
}

}  // namespace

#define QUILLMOOR_REQUIREMENT_MAP(Kind) \
  type.Attribute(kRequirementControllerMap, std::string(#Kind "TutorialRequirementController"))

ENGINE_DESCRIBE(PressButtonToContinueTutorialRequirementData) {
  ENGINE_FIELDS(buttonName);
  QUILLMOOR_REQUIREMENT_MAP(PressButtonToContinue);
}
ENGINE_DESCRIBE(PressToContinueTutorialRequirementData) {
  QUILLMOOR_REQUIREMENT_MAP(PressToContinue);
}
ENGINE_DESCRIBE(PressUIElementTutorialRequirementData) {
  ENGINE_FIELDS(tagToClick);
  QUILLMOOR_REQUIREMENT_MAP(PressUIElement);
}
ENGINE_DESCRIBE(IgnoreButtonPressToContinueTutorialRequirementData) {
  ENGINE_FIELDS(tagToClick, gameObjectToClick);
  QUILLMOOR_REQUIREMENT_MAP(IgnoreButtonPressToContinue);
}
ENGINE_DESCRIBE(MakeMatchTutorialRequirementData) { QUILLMOOR_REQUIREMENT_MAP(MakeMatch); }
ENGINE_DESCRIBE(MakeMatchWithTileTypeTutorialRequirementData) {
  ENGINE_FIELDS(acceptableTypes);
  QUILLMOOR_REQUIREMENT_MAP(MakeMatchWithTileType);
}
ENGINE_DESCRIBE(SwipeTilesTutorialRequirementData) {
  ENGINE_FIELDS(acceptableTileTypes);
  QUILLMOOR_REQUIREMENT_MAP(SwipeTiles);
}
ENGINE_DESCRIBE(SwipeSpecialTutorialRequirementData) {
  ENGINE_FIELDS(acceptableTileTypes);
  QUILLMOOR_REQUIREMENT_MAP(SwipeSpecial);
}
ENGINE_DESCRIBE(DoubleTapTileTutorialRequirementData) { QUILLMOOR_REQUIREMENT_MAP(DoubleTapTile); }
ENGINE_DESCRIBE(ActivateInLevelBoostTutorialRequirementData) {
  QUILLMOOR_REQUIREMENT_MAP(ActivateInLevelBoost);
}
ENGINE_DESCRIBE(WaitForStableBoardTutorialRequirementData) {
  QUILLMOOR_REQUIREMENT_MAP(WaitForStableBoard);
}
ENGINE_DESCRIBE(Match3LoadedTutorialRequirementData) {
  ENGINE_FIELDS(loadedStep, levelId);
  QUILLMOOR_REQUIREMENT_MAP(Match3Loaded);
}
ENGINE_DESCRIBE(WindowShownTutorialRequirementData) {
  ENGINE_FIELDS(windowId, windowShownState);
  QUILLMOOR_REQUIREMENT_MAP(WindowShown);
}
ENGINE_DESCRIBE(HideWindowTutorialRequirementData) {
  ENGINE_FIELDS(windowId);
  QUILLMOOR_REQUIREMENT_MAP(HideWindow);
}
ENGINE_DESCRIBE(WindowPreHideTutorialRequirementData) {
  ENGINE_FIELDS(windowId);
  QUILLMOOR_REQUIREMENT_MAP(WindowPreHide);
}
ENGINE_DESCRIBE(WaitForBoardTutorialRequirementData) {
  ENGINE_FIELDS(boardIndex);
  QUILLMOOR_REQUIREMENT_MAP(WaitForBoard);
}
ENGINE_DESCRIBE(WaitForUITagToBecomeActiveRequirementData) {
  ENGINE_FIELDS(uiElementTag);
  type.Attribute(kRequirementControllerMap,
                 std::string("WaitForUITagToBecomeActiveRequirementController"));
}
ENGINE_DESCRIBE(CinematicCompletedTutorialRequirementData) {
  QUILLMOOR_REQUIREMENT_MAP(CinematicCompleted);
}
ENGINE_DESCRIBE(QuestCompletedTutorialRequirementData) {
  ENGINE_FIELDS(RequiredQuestData);
  QUILLMOOR_REQUIREMENT_MAP(QuestCompleted);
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

void OneEventTutorialRequirementController::Meet() {
  if (std::exchange(_met, true)) return;
  StopListening();
  OnRequirementSatisfied();
}

void PressButtonToContinueTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  if (const auto own = data.As<PressButtonToContinueTutorialRequirementData>())
    _buttonName = own->buttonName;
}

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
  _tag = own ? own->tagToClick : nullptr;
  UIElementTagProvider::OnUIElementClicked.Add(
      this, &PressUIElementTutorialRequirementController::OnClicked);
}

void PressUIElementTutorialRequirementController::OnClicked(
    const std::vector<Shared<UIElementTag>>& tags) {
  if (HoldsTagNamed(tags, _tag)) Meet();
}

void PressUIElementTutorialRequirementController::StopListening() {
  UIElementTagProvider::OnUIElementClicked.RemoveAll(this);
}

void IgnoreButtonPressToContinueTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<IgnoreButtonPressToContinueTutorialRequirementData>();
  _tag = own ? own->tagToClick : nullptr;
  for (const Ref<UIElementTagProvider>& provider : FindComponents<UIElementTagProvider>()) {
    if (!own || provider->sceneObject->Name() != own->gameObjectToClick) continue;
    if (const Ref<InputEngineAction> action = provider->GetComponent<InputEngineAction>()) {
      action->SetEnabled(false);
      _inputEngineActions.push_back(action);
    }
    if (const Ref<Button> button = provider->GetComponent<Button>()) {
      _toggleButtons.emplace_back(button, button->IsEnabled());
      button->SetEnabled(true);
    }
  }
  UIElementTagProvider::OnIgnoreEngineInputClicked.Add(
      this, &IgnoreButtonPressToContinueTutorialRequirementController::OnClicked);
}

void IgnoreButtonPressToContinueTutorialRequirementController::OnClicked(
    const std::vector<Shared<UIElementTag>>& tags) {
  if (HoldsTagNamed(tags, _tag)) Meet();
}

void IgnoreButtonPressToContinueTutorialRequirementController::StopListening() {
  UIElementTagProvider::OnIgnoreEngineInputClicked.RemoveAll(this);
  // Also when the step is aborted: the control must not stay dead.
  for (const Ref<Component>& action : std::exchange(_inputEngineActions, {})) {
    if (action) action->SetEnabled(true);
  }
  for (const auto& [button, enabled] : std::exchange(_toggleButtons, {})) {
    if (button) button->SetEnabled(enabled);
  }
}

void MakeMatchTutorialRequirementController::StartListening(Shared<TutorialRequirementData>) {
  TutorialBoardController::OnMatchDone.Add(this,
                                           &MakeMatchTutorialRequirementController::OnMatchDone);
}

void MakeMatchTutorialRequirementController::OnMatchDone() {
  TutorialBoardController::OnMatchDone.RemoveAll(this);
  UnlockTutorialBoard();
  Meet();
}

void MakeMatchTutorialRequirementController::StopListening() {
  TutorialBoardController::OnMatchDone.RemoveAll(this);
}

void MakeMatchWithTileTypeTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  if (const auto own = data.As<MakeMatchWithTileTypeTutorialRequirementData>())
    _types = own->acceptableTypes;
  AbstractTile::OnTileGameObjectDestroyed.Add(
      this, &MakeMatchWithTileTypeTutorialRequirementController::OnTileDestroyed);
}

void MakeMatchWithTileTypeTutorialRequirementController::OnTileDestroyed(Ref<AbstractTile> tile) {
  if (!tile || !Listed(_types, tile->tileType)) return;
  StopListening();
  UnlockTutorialBoard();
  Meet();
}

void MakeMatchWithTileTypeTutorialRequirementController::StopListening() {
  AbstractTile::OnTileGameObjectDestroyed.RemoveAll(this);
}

void SwipeTilesTutorialRequirementController::StartListening(Shared<TutorialRequirementData> data) {
  if (const auto own = data.As<SwipeTilesTutorialRequirementData>())
    _types = own->acceptableTileTypes;
  AbstractTile::OnTileSwitchAnimEnded.Add(this,
                                          &SwipeTilesTutorialRequirementController::OnSwitchEnded);
}

void SwipeTilesTutorialRequirementController::OnSwitchEnded(Ref<AbstractTile> a,
                                                            Ref<AbstractTile> b) {
  if (!(a && Listed(_types, a->tileType)) && !(b && Listed(_types, b->tileType))) return;
  StopListening();
  UnlockTutorialBoard();
  Meet();
}

void SwipeTilesTutorialRequirementController::StopListening() {
  AbstractTile::OnTileSwitchAnimEnded.RemoveAll(this);
}

void SwipeSpecialTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  if (const auto own = data.As<SwipeSpecialTutorialRequirementData>())
    _types = own->acceptableTileTypes;
  TriggerTile::OnTriggerTilesCombined.Add(this,
                                          &SwipeSpecialTutorialRequirementController::OnCombined);
}

void SwipeSpecialTutorialRequirementController::OnCombined(int typeA, int typeB) {
  if (!Listed(_types, typeA) && !Listed(_types, typeB)) return;
  StopListening();
  UnlockTutorialBoard();
  Meet();
}

void SwipeSpecialTutorialRequirementController::StopListening() {
  TriggerTile::OnTriggerTilesCombined.RemoveAll(this);
}

void DoubleTapTileTutorialRequirementController::StartListening(Shared<TutorialRequirementData>) {
  ZRTileSwitchInput::OnTileDoubleTapped.Add(
      this, &DoubleTapTileTutorialRequirementController::OnDoubleTapped);
}

void DoubleTapTileTutorialRequirementController::OnDoubleTapped(Ref<AbstractTile>) { Meet(); }

void DoubleTapTileTutorialRequirementController::StopListening() {
  ZRTileSwitchInput::OnTileDoubleTapped.RemoveAll(this);
}

void ActivateInLevelBoostTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  PowerUpEffect::OnHandleTap.Add(this,
                                 &ActivateInLevelBoostTutorialRequirementController::OnHandleTap);
}

void ActivateInLevelBoostTutorialRequirementController::OnHandleTap() { Meet(); }

void ActivateInLevelBoostTutorialRequirementController::StopListening() {
  PowerUpEffect::OnHandleTap.RemoveAll(this);
}

void WaitForStableBoardTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  const bool stable = Match3Manager::IsInstanceValid() && Match3Manager::Instance()->logic &&
                      Match3Manager::Instance()->logic->IsBoardStable();
  if (stable) return Meet();
  Match3Logic::OnStableBoard.Add(this,
                                 &WaitForStableBoardTutorialRequirementController::OnStableBoard);
}

void WaitForStableBoardTutorialRequirementController::OnStableBoard() { Meet(); }

void WaitForStableBoardTutorialRequirementController::StopListening() {
  Match3Logic::OnStableBoard.RemoveAll(this);
}

void Match3LoadedTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  _data = data.As<Match3LoadedTutorialRequirementData>();
  if (!_data) return;
  using Step = Match3LoadedTutorialRequirementData::LoadedStep;
  switch (_data->loadedStep) {
    case Step::OnLevelPreLoaded:
      Match3Logic::OnLevelPreLoaded.Add(this, &Match3LoadedTutorialRequirementController::OnStep);
      break;
    case Step::OnLevelLoaded:
      Match3Logic::OnLevelLoaded.Add(this, &Match3LoadedTutorialRequirementController::OnStep);
      break;
    case Step::OnStartGame:
      Match3Logic::OnStartGame.Add(this, &Match3LoadedTutorialRequirementController::OnStartGame);
      break;
    case Step::OnPlayingGame:
      Match3Logic::OnPlayingGame.Add(this, &Match3LoadedTutorialRequirementController::OnStep);
      break;
  }
}

void Match3LoadedTutorialRequirementController::OnStep() {
  if (!BlackBoard::IsInstanceValid()) return;
  const auto node = BlackBoard::Instance()->levelNodeInfo;
  if (node && node->filename == _data->levelId) Meet();
}

void Match3LoadedTutorialRequirementController::StopListening() {
  Match3Logic::OnLevelPreLoaded.RemoveAll(this);
  Match3Logic::OnLevelLoaded.RemoveAll(this);
  Match3Logic::OnStartGame.RemoveAll(this);
  Match3Logic::OnPlayingGame.RemoveAll(this);
}

void WindowShownTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<WindowShownTutorialRequirementData>();
  const auto windows = TutorialLookups::Windows();
  if (!own || !windows) return;
  _windowId = own->windowId;
  using State = WindowShownTutorialRequirementData::WindowShownState;
  switch (own->windowShownState) {
    case State::WindowShown:
      windows->OnWindowShown.Add(this, &WindowShownTutorialRequirementController::OnWindow);
      break;
    case State::WindowPreShown:
      windows->OnWindowPreShow.Add(this, &WindowShownTutorialRequirementController::OnWindowLogic);
      break;
    case State::PreNavigateToWindow:
      windows->OnPreNavigateToWindow.Add(this, &WindowShownTutorialRequirementController::OnWindow);
      break;
  }
}

void WindowShownTutorialRequirementController::OnWindow(Ref<Window> window) {
  if (window && window->windowId == _windowId) Meet();
}

void WindowShownTutorialRequirementController::StopListening() {
  if (const auto windows = TutorialLookups::Windows()) {
    windows->OnWindowShown.RemoveAll(this);
    windows->OnWindowPreShow.RemoveAll(this);
    windows->OnPreNavigateToWindow.RemoveAll(this);
  }
}

void HideWindowTutorialRequirementController::StartListening(Shared<TutorialRequirementData> data) {
  if (const auto own = data.As<HideWindowTutorialRequirementData>()) Follow(own->windowId);
}

void WindowPreHideTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  if (const auto own = data.As<WindowPreHideTutorialRequirementData>()) Follow(own->windowId);
}

void HideWindowTutorialRequirementController::Follow(std::string windowId) {
  _windowId = std::move(windowId);
  if (const auto windows = TutorialLookups::Windows())
    windows->OnWindowPreHide.Add(this, &HideWindowTutorialRequirementController::OnWindowPreHide);
}

void HideWindowTutorialRequirementController::OnWindowPreHide(Ref<Window> window, bool) {
  if (window && window->windowId == _windowId) Meet();
}

void HideWindowTutorialRequirementController::StopListening() {
  if (const auto windows = TutorialLookups::Windows()) windows->OnWindowPreHide.RemoveAll(this);
}

void WaitForBoardTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<WaitForBoardTutorialRequirementData>();
  _boardIndex = own ? own->boardIndex : 0;
  const auto board = TutorialLookups::Match3() ? TutorialLookups::Match3()->ActiveBoard() : nullptr;
  if (board && board->levelPosition >= _boardIndex) return Meet();
  Match3Logic::OnStartGame.Add(this, &WaitForBoardTutorialRequirementController::OnStartGame);
}

void WaitForBoardTutorialRequirementController::OnStartGame(int boardIndex) {
  if (boardIndex < _boardIndex) return;
  Match3Logic::OnStartGame.RemoveAll(this);
  const auto lose =
      TutorialLookups::Match3() ? TutorialLookups::Match3()->LoseCondition() : nullptr;
  if (!lose || lose->NumberOfUnitsUntilLoseCondition() > 0) return Meet();
  // Out of moves: the next board comes only with the extender's moves.
  NivoraExtenderScreen::ExtenderPurchased.Add(
      this, &WaitForBoardTutorialRequirementController::OnExtenderPurchased);
  NivoraExtenderScreen::ExtenderCloseButtonPressed.Add(
      this, &WaitForBoardTutorialRequirementController::OnExtenderClosed);
}

void WaitForBoardTutorialRequirementController::StopListening() {
  Match3Logic::OnStartGame.RemoveAll(this);
  NivoraExtenderScreen::ExtenderPurchased.RemoveAll(this);
  NivoraExtenderScreen::ExtenderCloseButtonPressed.RemoveAll(this);
}

bool WaitForUITagToBecomeActiveRequirementController::Carries(
    const Ref<UIElementTagProvider>& provider) const {
  return provider && provider->sceneObject->ActiveInHierarchy() &&
         HoldsTagNamed(provider->tags(), _tag);
}

void WaitForUITagToBecomeActiveRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<WaitForUITagToBecomeActiveRequirementData>();
  _tag = own ? own->uiElementTag : nullptr;
  for (const Ref<UIElementTagProvider>& provider : FindComponents<UIElementTagProvider>()) {
    if (Carries(provider)) return Meet();
  }
  UIElementTagProvider::OnUIElementTagProviderBecomesActive.Add(
      this, &WaitForUITagToBecomeActiveRequirementController::OnBecomesActive);
}

void WaitForUITagToBecomeActiveRequirementController::OnBecomesActive(
    Ref<UIElementTagProvider> provider) {
  if (Carries(provider)) Meet();
}

void WaitForUITagToBecomeActiveRequirementController::StopListening() {
  UIElementTagProvider::OnUIElementTagProviderBecomesActive.RemoveAll(this);
}

void CinematicCompletedTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  const auto cinematics = TutorialLookups::Cinematics();
  _cinematic = cinematics ? cinematics->generatedCinematic : nullptr;
  if (!_cinematic) return Meet();
  _cinematic->OnCinematicComplete.Add(
      this, &CinematicCompletedTutorialRequirementController::OnCinematicEnded);
  _cinematic->OnCinematicCanceled.Add(
      this, &CinematicCompletedTutorialRequirementController::OnCinematicEnded);
}

void CinematicCompletedTutorialRequirementController::StopListening() {
  if (!_cinematic) return;
  _cinematic->OnCinematicComplete.RemoveAll(this);
  _cinematic->OnCinematicCanceled.RemoveAll(this);
}

void QuestCompletedTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<QuestCompletedTutorialRequirementData>();
  _questData = own ? own->RequiredQuestData : nullptr;
  if (!_questData) {
    Log::Error("A tutorial waits for a quest that it does not name");
    return Meet();
  }
  Check();
}

void QuestCompletedTutorialRequirementController::Check() {
  if (_questData->IsComplete(false)) return Meet();
  const auto meta = TutorialLookups::MetaGame();
  if (!meta) {
    MetaGameController::MetaGameControllerPreInitialize.Add(
        this, &QuestCompletedTutorialRequirementController::Check);
    return;
  }
  MetaGameController::MetaGameControllerPreInitialize.RemoveAll(this);
  if (!meta->questManager) return Meet();
  _questManager = meta->questManager;
  _questManager->OnQuestFinished.Add(this,
                                     &QuestCompletedTutorialRequirementController::OnQuestFinished);
}

void QuestCompletedTutorialRequirementController::OnQuestFinished(Shared<Quest> quest) {
  if (quest && quest->data && quest->data->uid() == _questData->uid()) Meet();
}

void QuestCompletedTutorialRequirementController::StopListening() {
  MetaGameController::MetaGameControllerPreInitialize.RemoveAll(this);
  if (_questManager) _questManager->OnQuestFinished.RemoveAll(this);
}

}  // namespace quillmoor
