/*
 * Runs the HUD of a level by turning engine events into changes of counters, goal views, popups
 * and animator states. Awake opens the main window; InitComponent, which needs the match logic to
 * exist, reads the limit and the goals, subscribes to the match events and marks the HUD as ready.
 * Goal views are made as the goals announce themselves, until the game starts, while the limit
 * counter is bound anew for each board shown. objectiveInfoViews keeps the views in order of
 * creation, and goalFramesByWinConditionDict groups goal frames by win condition.
 */
#include "game/ui/hud/controller/GameUiController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/economy/flights/HudPrizeAnimation.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/board/score/ScoreSpawner.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/difficulty/DynamicDifficultyController.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"
#include "game/match3/levels/goals/collect/WinCollectTilesSequential.h"
#include "game/match3/levels/goals/layers/LayerClearPair.h"
#include "game/match3/levels/goals/special/SequenceWinCondition.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/levels/lose/LoseTime.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/match3/specials/powerups/buttons/CharacterPowerUp.h"
#include "game/presentation/animators/AnimationRangeConfig.h"
#include "game/presentation/animators/AnimatorObserver.h"
#include "game/presentation/curves/BezierCurveAnimator.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/states/FSM.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/hud/counters/UICounter.h"
#include "game/ui/hud/counters/UICounterPanel.h"
#include "game/ui/hud/dialogs/DialogPanelWindowLogic.h"
#include "game/ui/hud/goals/BonusRoundUIComponent.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/goals/SequenceWinCondUI.h"
#include "game/ui/hud/panels/ToasterNotification.h"
#include "game/ui/hud/settings/InGameSettingsPopout.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"
#include "game/ui/screens/level/NivoraMatch3QuitPopup.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/localization/legacy/LocalizeNonRomanicSelector.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

constexpr std::string_view kFirstWindow = "GameMain";
constexpr std::string_view LOSE_CONDITION_BOUNCE_TRIGGER = "Bounce";
constexpr int kLastTurns = 5;

// Asks the manager at each call instead of keeping the answer, so it gives the limit that is
// current at that moment.
Ref<AbstractLoseCondition> LevelLimit() { return Match3Manager::Instance()->LoseCondition(); }

}  // namespace

ENGINE_DESCRIBE(GameUiController) {
  type.Requires<ScoreSpawner>();
  ENGINE_FIELDS(uiCamera, mainCanvasTransform, bannerTransform, pauseButtonContainer,
                UIPanelsFather, characterUiAnchors, _counterPanelPrefab, toasterNotification,
                gameUiAnimator, animatorIdleState, _settingsButton, _settingsCanvasGroup,
                _inGameSettingsPopout, levelText);
  ENGINE_FIELDS(_loseCondition, loseConditionText, _loseConditionAnimator, _movesCounterTransform,
                turnsIndicator, _numberFX, _buyMovesFX, _projectileFX, _lowMovesFX,
                _movesBezierCurveAnimator, _hudEnergySpawnedAudioKey, _lowMovesAudioKey);
  ENGINE_FIELDS(objectiveInfoViewParent, objectiveInfoViewCanvasGroup, _objectiveInfoViewPrefab,
                _sequencePanelPrefab);
  ENGINE_FIELDS(coinCounterParent, _coinCounterPrefab, _hudPrizeAnimation, _coinAppearFX,
                _coinAppearDuration, skipButton, timeToShowSoftLose,
                endGameAnimationsExistingSpecials, endGameAnimationsExtraMoveSpecials,
                _objectivesCompleteAudioKey);
  ENGINE_FIELDS(_inGameBoostConfigs, _boostUIParent, _boostUIPrefab, _dialogScreen,
                _boostReminderFX, _characterPowerupUI, powerUpTileTarget, powerUpsCancelButton);
  ENGINE_METHODS(SimulateOnApplicationPaused, SimulateOnApplicationUnPaused);
}

void GameUiController::Awake() {
  inventoryService = Service::Get<InventoryService>();
  scoreSpawner = GetComponent<ScoreSpawner>();
  uiAnimatorObserver = GetComponent<AnimatorObserver>();
  if (uiAnimatorObserver)
    uiAnimatorObserver->OnStateChange.Add(this,
                                          &GameUiController::HandleAnimatorObserverChangeState);
  // Not awaited: Awake returns while the window may still be loading, and OnGameUiLoaded tells
  // when it is done.
  OpenFirstWindow();
}

// A window manager that is not initialized yet opens the window as part of its own set-up. With no
// manager at all, the HUD reports itself loaded straight away.
Task<> GameUiController::OpenFirstWindow() {
  if (const Ref<WindowManager> windows = WindowManager::Instance()) {
    if (windows->Initialized) {
      windows->NavigateTo(kFirstWindow);
    } else {
      co_await windows->Init(std::string(kFirstWindow));
    }
  }
  // The object may have been destroyed during the wait, so this is tested before a member is
  // touched. The flag is set ahead of the event, so listeners already see it.
  if (IsDestroyed()) co_return;
  initialized = true;
  OnGameUiLoaded();
}

void GameUiController::OnEnable() {
  if (const auto windows = WindowManager::Instance())
    windows->OnStateChanged.Add(this, &GameUiController::WindowManagerStateChanged);
}

void GameUiController::OnDisable() {
  // The manager may be gone before this object when the game shuts down, so its validity is tested
  // before Instance() is called.
  if (WindowManager::IsInstanceValid()) WindowManager::Instance()->OnStateChanged.RemoveAll(this);
}

// Clearing the events drops the listeners of other objects too, so none of them stays attached
// after the HUD is gone.
void GameUiController::OnDestroy() {
  ResetPowerUpsInput(this);
  for (Event<>* event : {&OnGameUiLoaded, &OnUiInitialized, &OnGameUIPanelShowed, &OnSetAsLastTurns,
                         &OnGoalsCompletePanelClosed})
    event->Clear();
}

// Works once: the first arrival in the idle state removes the handler, so a later return to idle
// does not announce the panel again.
void GameUiController::HandleAnimatorObserverChangeState(const std::string& state) {
  if (state != animatorIdleState) return;
  uiAnimatorObserver->OnStateChange.RemoveAll(this);
  OnGameUIPanelShowed();
}

// The order matters. The skill adjustment comes before the text, so the first number shown
// includes it, and the win conditions are collected before the bonus bar, which reads the first of
// them. Without match logic the component switches itself off and isReady is not set, which also
// keeps OnApplicationPause from using the missing logic.
void GameUiController::InitComponent() {
  if (!Match3Manager::Instance()->logic) return SetEnabled(false);
  turnsPanelIsLocked = false;
  ZRGame::Instance()->Logic->AddActionLoseConditionReached(
      {this, &GameUiController::DelayedShowSoftLosePanel});
  ApplySkillTierMoves();
  loseConditionText->SetText(std::to_string(LevelLimit()->NumberOfUnitsUntilLoseCondition()));
  if (const auto level = BlackBoard::Instance(); levelText)
    levelText->SetText(Localized("level", level->levelNumber + level->levelNumberToStart));
  InitializeMultipleWinCondition();
  InitializeBonusRoundUI();
  InitializePowerUps();
  FollowEngine();
  CreateAndInitializeBoosts();
  OnUiInitialized();
  isReady = true;
}

// Applies to levels limited by moves; on another limit the cast gives null and nothing is added.
// The adjustment is added to the moves at each call, so calling this twice would count it twice.
void GameUiController::ApplySkillTierMoves() {
  const auto moves = LevelLimit().As<LoseMoves>();
  const auto difficulty = GameManager::Instance()->dynamicDifficultyController;
  if (moves && difficulty) moves->AddRemainingMoves(difficulty->GetSkillTierAdjustment());
}

// Flattens a combined goal into its parts, and wraps a single goal in a list of one, so that
// readers need not tell the two apart.
void GameUiController::InitializeMultipleWinCondition() {
  const Ref<AbstractWinCondition> root = Match3Manager::Instance()->WinConditions();
  const auto combined = root.As<MultipleWinConditions>();
  currentWinConditions = combined ? combined->winConditionsList : std::vector{root};
}

// Shown just for a timed level that has both a bar and a goal. The bar follows the first win
// condition, and its percentages come from the prizes of the first board, so the level needs at
// least one board.
void GameUiController::InitializeBonusRoundUI() {
  const auto bar = GetComponentInChildren<BonusRoundUIComponent>();
  if (!bar || !LevelLimit().Is<LoseTime>() || currentWinConditions.empty()) return;
  std::vector<int> percentages;
  for (const Prize& prize : BlackBoard::Instance()->levelInfo()->boards.at(0).prizes)
    percentages.push_back(prize.percentageToGrant);
  bar->InitComponent(currentWinConditions.front(), std::move(percentages));
}

void GameUiController::FollowEngine() {
  Match3Logic::OnStartGame.Add(this, &Self::HandleOnStartGame);
  Match3Logic::OnLoseGame.Add(this, &Self::HandleOnLoseGame);
  Match3Logic::OnTryToWinGame.Add(this, &Self::HandleOnTryToWinGame);
  Match3Logic::OnWinGame.Add(this, &Self::HandleOnWinGame);
  Match3Logic::OnLoseConditionReachedSolved.Add(this, &Self::HandleOnLoseConditionReachedSolved);
  Match3Logic::OnShowObjectivePanel.Add(this, &Self::HandleOnShowObjectiveMatch3Engine);
  Match3Logic::OnFreeFallStarted.Add(this, &Self::HandleOnFreeFall);
  Match3Logic::OnFreeFallFinished.Add(this, &Self::HandleOnFreeFallFinished);
  Match3Logic::OnEndBoard.Add(this, &Self::HandleOnEndBoard);
  Match3Logic::OnShowBoard.Add(this, &Self::HandleOnShowBoard);
  Match3Logic::OnFreeFallBonusSpawnsFinished.Add(this, &Self::HandleOnFreeFallBonusSpawnsFinished);
  AbstractWinCondition::OnCreateAndInitializeGoalInfo.Add(
      this, &Self::HandleOnCreateAndInitializeGoalInfo);
  BoardShuffleController::OnBoardShuffleFailed.Add(this, &Self::HandleOnBoardShuffleFailed);
  Match3TurnDirector::OnNewMove.Add(this, &Self::HandleOnNewMove);
  NivoraExtenderScreen::ExtenderOpened.Add(this, &Self::HandleExtenderOpened);
}

// From here on no goal views are added, because the handler for new goals is taken off. It also
// removes itself, so a later start of the game does not subscribe to the quit button a second
// time.
void GameUiController::HandleOnStartGame() {
  Match3Logic::OnStartGame.Remove(this, &Self::HandleOnStartGame);
  AbstractWinCondition::OnCreateAndInitializeGoalInfo.RemoveAll(this);
  NivoraMatch3QuitPopup::QuitButtonClicked.Add(this, &Self::HandleOnQuitButtonClicked);
}

// The earlier board's condition is released first; if the same one came back, its updates would
// otherwise arrive twice. The condition is kept in _followedLoseCondition so that HandleOnEndBoard
// unsubscribes from that very object, even if the manager has moved on to another.
void GameUiController::HandleOnShowBoard() {
  HandleOnEndBoard();
  _followedLoseCondition = LevelLimit();
  _followedLoseCondition->OnLoseConditionUpdated.Add(this, &Self::HandleOnMoveSettled);
  Match3Manager::Instance()->LaunchOnLevelUIInitialized();
  // On a later board it is the level flow that brings a hidden HUD in.
  if (ZRGame::Instance()->Logic->ShouldShowGameUINow(0)) DoShowGameUI();
}

void GameUiController::HandleOnEndBoard() {
  if (_followedLoseCondition) _followedLoseCondition->OnLoseConditionUpdated.RemoveAll(this);
}

void GameUiController::HandleOnShowObjectiveMatch3Engine() {
  WindowManager::Instance()->NavigateTo("NivoraObjectivesPopup");
}

void GameUiController::HandleOnBoardShuffleFailed() {
  DialogPanelWindowLogic::Open(WindowContext::Dialog_NoPossibleMatchedFound);
}

// Taking back the action that InitComponent registered keeps the soft lose panel from being opened
// for a player who has chosen to leave. The pair of object and method has to be the same as the
// one registered there.
void GameUiController::HandleOnQuitButtonClicked() {
  Match3Manager::Instance()->logic->HasChosenToQuit();
  ZRGame::Instance()->Logic->RemoveActionLoseConditionReached(
      {this, &Self::DelayedShowSoftLosePanel});
  NivoraMatch3QuitPopup::QuitButtonClicked.RemoveAll(this);
  SetSettingsButtonVisibility(false);
  LockBoostButtons(true);
}

// Reacts to crossing the limit of 5, not to being below it. Going from 6 to 5 starts the warning,
// 5 to 4 does nothing more, and 4 to 9 after extra moves calms the counter again. Timed levels get
// the number without the warning, and turning autoUpdateMoves off stops the number but not the
// warning.
void GameUiController::HandleOnMoveSettled() {
  const Ref<Match3Logic> logic = Match3Manager::Instance()->logic;
  const int unitsLeft = _followedLoseCondition->NumberOfUnitsUntilLoseCondition();
  if (autoUpdateMoves) loseConditionText->SetText(std::to_string(unitsLeft));
  if (_followedLoseCondition.Is<LoseMoves>() && !logic->IsIn(logic->freeFallState)) {
    if (unitsLeft <= kLastTurns && movesLeftLastTime > kLastTurns) SetTurnCounterAsLastTurns();
    if (unitsLeft > kLastTurns && movesLeftLastTime <= kLastTurns) SetTurnCounterAsNormal();
  }
  // Stored during free fall too, so a crossing that happens there is passed over and not reported
  // afterwards.
  movesLeftLastTime = unitsLeft;
}

// The effect is optional, but the bounce, the sound and the event follow in any case. The effect
// is placed under the moves counter, so it moves with it.
void GameUiController::SetTurnCounterAsLastTurns() {
  _loseConditionAnimator->SetTrigger(LOSE_CONDITION_BOUNCE_TRIGGER);
  if (_lowMovesFX)
    Instantiate(Assets::Get<SceneObject>(_lowMovesFX.address), _movesCounterTransform);
  AudioManager::Play(_lowMovesAudioKey);
  OnSetAsLastTurns();
}

void GameUiController::SetTurnCounterAsNormal() {
  // A trigger that the animator has not used yet would start the bounce again after the calm
  // state, so it is reset first.
  _loseConditionAnimator->ResetTrigger(LOSE_CONDITION_BOUNCE_TRIGGER);
  _loseConditionAnimator->Play("Calm");
}

// Goals take one of three forms. A sequence gets a panel of its own; a sequential collection gets
// a view for each step at once, the first with its pending count and the later ones with a
// question mark; any other goal gets one view per announcement.
void GameUiController::HandleOnCreateAndInitializeGoalInfo(Ref<AbstractWinCondition> winCond,
                                                           const std::string& text, bool,
                                                           Shared<DestroyTilesPair> tilePair,
                                                           Shared<LayerClearPair> layerClearPair) {
  if (winCond.Is<SequenceWinCondition>()) return CreateAndInitializeSequenceWinCondUI();
  if (const auto sequential = winCond.As<WinCollectTilesSequential>()) {
    for (const Shared<DestroyTilesPair>& step : sequential->destroyTiles) {
      const bool isFirst = step == sequential->destroyTiles.front();
      CreateAndInitializeGoalFrame(winCond, step->uiSprite(),
                                   isFirst ? std::to_string(step->Pending()) : "?", step, nullptr);
    }
    return;
  }
  // The number of views already made for this condition is the index of its next picture: its
  // first announcement asks for thumbnail 0, the second for 1. This works because
  // CreateAndInitializeGoalFrame adds each new view to the same list.
  const int viewsSoFar = std::ssize(goalFramesByWinConditionDict[winCond]);
  // A condition without pictures of its own, such as either of two lists, shows its entry's.
  Shared<Sprite> icon = winCond->GetThumbnail(viewsSoFar);
  if (!icon && tilePair) icon = tilePair->uiSprite();
  // A timed level shows the count as well: a view with an entry or a layer counts for itself,
  // and a goal without either would otherwise show none until its first update.
  CreateAndInitializeGoalFrame(winCond, icon, text, tilePair, layerClearPair);
}

// The panel joins objectiveInfoViews but not the lists by win condition, so it has to be found by
// its place in the former.
void GameUiController::CreateAndInitializeSequenceWinCondUI() {
  const Ref<SceneObject> panel =
      Instantiate(Assets::Get<SceneObject>(_sequencePanelPrefab.address), objectiveInfoViewParent);
  objectiveInfoViews.push_back(panel);
  panel->GetComponent<SequenceWinCondUI>()->InitComponent();
}

// Without a prefab no view is made and neither list grows. The view is entered in both lists
// before Initialize runs.
void GameUiController::CreateAndInitializeGoalFrame(Ref<AbstractWinCondition> winCond,
                                                    Shared<Sprite> sprite, std::string text,
                                                    Shared<DestroyTilesPair> tilePair,
                                                    Shared<LayerClearPair> layerClearPair) {
  if (!_objectiveInfoViewPrefab) return;
  const Ref<ObjectiveInfoView> view =
      Instantiate(_objectiveInfoViewPrefab, objectiveInfoViewParent);
  objectiveInfoViews.push_back(view->sceneObject);
  goalFramesByWinConditionDict[winCond].push_back(view->sceneObject);
  view->Initialize(std::move(sprite), std::move(text), tilePair, layerClearPair, winCond);
}

// The result is an index into objectiveInfoViews, or -1 if no picture has that name. Entries that
// are gone or have no ObjectiveInfoView are passed over but still count: if the first is a
// sequence panel without one and the second matches, the answer is 1. With equal pictures the
// first wins.
int GameUiController::GetMatchingObjectiveInfoView(std::string_view spriteName) const {
  for (int i = 0; i < std::ssize(objectiveInfoViews); ++i) {
    const auto view =
        objectiveInfoViews[i] ? objectiveInfoViews[i]->GetComponent<ObjectiveInfoView>() : nullptr;
    if (view && view->sprite() && view->sprite()->name == spriteName) return i;
  }
  return -1;
}

// The first view stands for the rest, as they are created under the same parent. Returns null when
// there is no view or the first one is gone.
Ref<SceneObject> GameUiController::GetAppliedGoalFrameParent() const {
  if (objectiveInfoViews.empty() || !objectiveInfoViews.front()) return nullptr;
  return objectiveInfoViews.front()->transform->Parent()->sceneObject;
}

// Destroys what hangs under the parent but leaves the lists as they are, so code that reads them
// has to test an entry before using it.
void GameUiController::ForceWipeObjectiveUIs() {
  for (const Ref<Transform>& child : objectiveInfoViewParent->Children())
    Destroy(child->sceneObject);
}

Ref<UICounterPanel> GameUiController::InstantiateUICounterPanel(
    Shared<UICounterPanelData> panelData) {
  const auto panel =
      Instantiate(Assets::Get<SceneObject>(_counterPanelPrefab.address), UIPanelsFather)
          ->GetComponent<UICounterPanel>();
  panel->transform->SetLocalScale(kOne);
  panel->InitComponent(std::move(panelData));
  return panel;
}

// The counter joins the same parent as the counter panels, and its scale is set to one before Init
// runs.
Ref<UICounter> GameUiController::CreateNewUICounter(Ref<UICounter> counterTemplate) {
  const Ref<UICounter> counter = Instantiate(counterTemplate, UIPanelsFather);
  counter->transform->SetLocalScale(kOne);
  counter->Init();
  return counter;
}

// An anchor counts as taken once something hangs under it, so a caller has to attach its object
// before asking again, or it gets the same anchor. Returns null when none is free.
Ref<Transform> GameUiController::GetAnchorAvailable() const {
  const auto free = std::ranges::find_if(
      characterUiAnchors, [](Ref<Transform> anchor) { return anchor->ChildCount() == 0; });
  return free != characterUiAnchors.end() ? *free : nullptr;
}

// The quick entry is a trigger, used up once; the normal one is a bool that stays set until
// CancelShowGameUI clears it.
void GameUiController::DoShowGameUI(bool quickEntry) {
  if (quickEntry) {
    gameUiAnimator->SetTrigger("QuickEnter");
  } else {
    gameUiAnimator->SetBool("Enter", true);
  }
}

// Clearing the bool leaves the way out to the animator's own transitions; force jumps straight to
// the hidden state.
void GameUiController::CancelShowGameUI(bool force) {
  gameUiAnimator->SetBool("Enter", false);
  if (force) gameUiAnimator->Play("Out");
}

void GameUiController::DoHideGameUI() {
  // With the entry still set, the animator could bring the HUD back in after the exit.
  CancelShowGameUI(false);
  gameUiAnimator->SetTrigger("Exit");
}

// The running fade is killed, so quick calls in both directions end in the last state asked for.
// The fade uses unscaled time and so also runs while game time is stopped. The button itself
// switches at once, so it takes no taps while fading out.
void GameUiController::SetSettingsButtonVisibility(bool isVisible) {
  tween::Kill(_settingsCanvasGroup);
  tween::Fade(_settingsCanvasGroup, isVisible ? 1 : 0, SETTINGS_FADE_TIME).Unscaled();
  _settingsButton->SetEnabled(isVisible);
}

bool GameUiController::IsInGameSettingsPopoutOpen() const {
  return _inGameSettingsPopout->IsPopoutOpen();
}

void GameUiController::CloseInGameSettingsPopout() {
  _inGameSettingsPopout->OnSettingsButtonClicked(false);
}

// Does nothing if the container is missing or has no button.
void GameUiController::SetPauseButtonInteractable(bool interactable) {
  if (const auto button =
          pauseButtonContainer ? pauseButtonContainer->GetComponent<Button>() : nullptr)
    button->interactable = interactable;
}

// Going to the background pauses a level that is being played. Coming back returns to the state
// before the pause, unless the settings popout is open, in which case the game stays paused. A
// level in any other state is left alone both ways.
void GameUiController::OnApplicationPause(bool paused) {
  if (!isReady) return;
  const Ref<Match3Logic> logic = Match3Manager::Instance()->logic;
  if (paused) {
    if (logic->IsPlaying()) logic->ChangeStateToGamePausedMatch3();
  } else if (logic->IsIn(logic->pauseGameState) && !IsInGameSettingsPopoutOpen()) {
    logic->fsm->RevertToPreviousState();
  }
}

}  // namespace quillmoor
