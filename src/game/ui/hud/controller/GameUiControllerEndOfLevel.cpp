/*
 * Carries the HUD from the end of play in a level to whatever comes next. A win passes through a
 * chain of event handlers: an automatic character power-up may finish first, then the objectives
 * panel shows, coins fly, the free fall plays and TransitionToWinPopup picks the ending. A loss
 * opens the extender screen after a delay, and a purchase there hands the controls back. haveWon
 * and alreadyShowingEndPanel guard the win ending, while skipCoinTotal holds the coins counted but
 * not yet landed, so that a skip can pay them at once.
 */
#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/window/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/loading/ZRLevelLoader.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/presentation/animators/AnimationRangeConfig.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/Ads.h"
#include "game/startup/boot/Service.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/layout/BaseLayout.h"
#include "game/ui/hud/win/WinPanelWindowLogic.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"
#include "game/ui/screens/level/NivoraObjectivesPopup.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/transitions/ScreenTransition.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

namespace {

constexpr std::string_view SKIP_BUTTON_EXIT_ANIM = "FastForward_Hide";
constexpr float kMusicFadeTime = 0.5f;
/// The longest wait for a cover to melt away before the next level's popup opens all the same.
constexpr double kCoverMeltSeconds = 2;

// A tile whose type has no coin flyer is worth 0, so callers can add up whole boards without
// filtering them first.
int CoinsFor(Ref<AbstractTile> tile) {
  const auto kind = CoinFlyerTypeOf(tile->tileType);
  return kind ? GetCoinAmount(*kind) : 0;
}

// Picks the character's reaction from the number of specials on the board at this moment. A
// negative animation number means that no reaction is configured for that count, and the character
// is left as it is.
void ReactToSpecials(const Shared<AnimationRangeConfig>& reactions) {
  const Ref<CharacterSystem> characters = CharacterSystem::Current();
  if (!reactions || !characters || !characters->characterAnimator) return;
  const int animation = reactions->GetAnimationForNumber(KelvaneUtils::GetNumSpecialsOnBoard());
  if (animation >= 0)
    characters->characterAnimator->PlayAnimation(InGameCharacterAnimator::AnimationType(animation),
                                                 true);
}

// Pushes the transition and leaves it on the stack when it returns. ShowPreLevelPopup pops it
// again once the next level's scenery is in place.
Task<> CoverScreen() {
  co_await TransitionScreenAsyncOperation(Service::Get<TransitionManager>()->PushTransition(
                                              ScreenTransitionsList::DEFAULT_MATCH_3_TRANSITION),
                                          true);
}

bool CanShowWinPopup() {
  return WindowManager::Instance()->isReady() && !WindowManager::Instance()->currentPopup;
}

}  // namespace

// haveWon is cleared here because TransitionToWinPopup refuses to go on without it.
void GameUiController::HandleOnLoseGame() {
  haveWon = autoUpdateMoves = false;
  SetSettingsButtonVisibility(false);
  DeactivateAllPowerUps();
}

// The flag goes up at once although the panel only comes after timeToShowSoftLose, so
// TransitionToWinPopup cannot open an end panel during the wait.
bool GameUiController::DelayedShowSoftLosePanel() {
  KelvaneUtils::Invoke(this, {this, &Self::ShowSoftLosePanel}, timeToShowSoftLose);
  alreadyShowingEndPanel = true;
  return false;
}

void GameUiController::ShowSoftLosePanel() {
  // The player may have quit during the delay, and then there is no level left to extend.
  if (Match3Manager::Instance()->logic->HasUserQuit) return;
  ValueMap parameters;
  if (const auto mode = BlackBoard::Instance()->gameMode)
    mode->UpdateExtenderParameters(parameters);
  WindowManager::Instance()->NavigateTo(
      "NivoraExtenderScreen",
      WindowViewConfiguration::With(std::move(parameters), WindowContext::Lose_OutOfMoves));
}

// Old subscriptions go first, so however often the extender opens, each of its events holds at
// most one from here.
void GameUiController::HandleExtenderOpened() {
  HandleExtenderCloseButtonPressed();
  NivoraExtenderScreen::ExtenderCloseButtonPressed.Add(this,
                                                       &Self::HandleExtenderCloseButtonPressed);
  NivoraExtenderScreen::ExtenderPurchased.Add(this, &Self::HandleExtenderPurchased);
}

void GameUiController::HandleExtenderCloseButtonPressed() {
  RemoveAll(this, NivoraExtenderScreen::ExtenderCloseButtonPressed,
            NivoraExtenderScreen::ExtenderPurchased);
}

// Undoes what HandleOnLoseGame switched off, except for the power-ups. Those come back in
// HandleOnLoseConditionReachedSolved, which also clears the end panel flag so that a later win can
// show its popup.
void GameUiController::HandleExtenderPurchased() {
  HandleExtenderCloseButtonPressed();
  LockBoostButtons(false);
  SetSettingsButtonVisibility(true);
  autoUpdateMoves = true;
}

void GameUiController::HandleOnLoseConditionReachedSolved() {
  alreadyShowingEndPanel = false;
  ActivateAllPowerUps();
}

// Runs once per subscription, as it removes itself first. Every control is shut before the finish
// panel is considered, because the player must not change the board from here on.
void GameUiController::HandleOnTryToWinGame() {
  Match3Logic::OnTryToWinGame.RemoveAll(this);
  SetSettingsButtonVisibility(false);
  DeactivateAllPowerUps();
  DeactivateSelectedBoost();
  ClearSuggestedBoost();
  LockBoostButtons(true);

  const Ref<CharacterSystem> characters = CharacterSystem::Current();
  const bool firesItself = characters && characters->characterAnimator &&
                           characters->selectedCharacter &&
                           characters->selectedCharacter->isPowerupAutoTriggered;
  // A power-up that fires by itself and is ready or already running gets to finish. The panel then
  // waits for the end of its animation; in all other cases it opens right away.
  if (firesItself && (characters->IsPowerUpReadyToFire() || characters->isPowerUpActive)) {
    characters->characterAnimator->PowerUpAnimationComplete.Add(
        this, &Self::ShowFinishPanelAfterCharacterPowerUp);
  } else {
    ShowFinishPanelBeforeFreeFall();
  }
}

void GameUiController::ShowFinishPanelAfterCharacterPowerUp() {
  CharacterSystem::Current()->characterAnimator->PowerUpAnimationComplete.RemoveAll(this);
  ShowFinishPanelBeforeFreeFall();
}

void GameUiController::ShowFinishPanelBeforeFreeFall() {
  WindowManager::Instance()->NavigateTo(
      "NivoraObjectivesCompletePopup",
      WindowViewConfiguration::WithList({"You've matched all the tiles"}));
  // The event belongs to the popup class and not to this one popup, so the handler takes itself
  // off at the first close. Otherwise a later objectives panel would pay the level reward again.
  NivoraObjectivesPopup::OnObjectivePanelClosed.Add(this,
                                                    &Self::HandleOnObjectivesCompletePopupFinished);
  if (const auto audio = AudioManager::Instance())
    audio->CrossFader(_objectivesCompleteAudioKey, kMusicFadeTime, kMusicFadeTime);
  for (const Ref<BoostUI>& button : boostUIs) button->SetButtonEnabled(false);
}

void GameUiController::HandleOnObjectivesCompletePopupFinished() {
  NivoraObjectivesPopup::OnObjectivePanelClosed.RemoveAll(this);
  CelebrateWithCoins(LevelRewardFlyerType());
  OnGoalsCompletePanelClosed();
}

// The middle of the screen is turned into a point of the game world because SendCoinFlyer expects
// its origin there and converts it to the UI itself.
void GameUiController::CelebrateWithCoins(CoinFlyerType reward) {
  const Vec3 screenCenter{Screen::Width() / 2, Screen::Height() / 2, 0};
  SendCoinFlyer(reward, Match3Manager::Instance()->gameCamera->ScreenToWorldPoint(screenCenter));
  ReactToSpecials(endGameAnimationsExistingSpecials);
}

void GameUiController::HandleOnWinGame() {
  Match3Logic::OnWinGame.RemoveAll(this);
  haveWon = true;
  SetTurnCounterAsNormal();
}

// Starts the count of coins a skip would have to pay: the specials now on the board, the level
// reward at its plain amount, and through OnTileCreated each tile made later. With specials worth
// 2 and 3 and a reward of 10 the count grows by 15, and LandCoins takes off each amount as it
// lands.
void GameUiController::HandleOnFreeFall() {
  skipButton->sceneObject->SetActive(true);
  skipButton->onClick.Add(this, &Self::HandleOnSkipButtonPressed);
  for (const Ref<AbstractTile>& special : KelvaneUtils::GetSpecialsOnBoard())
    skipCoinTotal += CoinsFor(special);
  skipCoinTotal += GetCoinAmount(LevelRewardFlyerType());
  Match3TurnDirector::OnTileCreated.Add(this, &Self::OnFreefallTileCreated);
}

void GameUiController::OnFreefallTileCreated(Ref<AbstractTile> tile) {
  skipCoinTotal += CoinsFor(tile);
}

void GameUiController::HandleOnFreeFallBonusSpawnsFinished() {
  ReactToSpecials(endGameAnimationsExtraMoveSpecials);
}

void GameUiController::HandleOnSkipButtonPressed() {
  // Set before anything is paid: from now on LandCoins only moves the visible counter, so coins
  // still in the air are not added to LevelCoins a second time.
  skipButtonePressed = true;
  // Tiles created after this point no longer count, and a second click cannot pay again.
  RemoveAll(this, Match3TurnDirector::OnTileCreated, skipButton->onClick);
  skipButton->interactable = false;
  if (const auto animator = skipButton->GetComponent<Animator>())
    animator->Play(SKIP_BUTTON_EXIT_ANIM);
  Match3Manager::Instance()->scoreSystem->LevelCoins += GetRemainingCoinsOnSkip();
  Match3Manager::Instance()->logic->StopFreeFall();
}

// Adds one coin for each move left to the coins still under way. With 15 counted, 10 landed and 4
// moves left, it returns 5 + 4 = 9. The moves are added to skipCoinTotal itself, so a second call
// would count them twice. If a reward counted as 10 landed as 20, the total is -10 + 4 = -6 and
// the result is 0.
int GameUiController::GetRemainingCoinsOnSkip() {
  if (const auto moves = Match3Manager::Instance()->LoseCondition().As<LoseMoves>())
    skipCoinTotal += moves->remainingMoves();
  // A raised level reward has landed for more than was counted for it.
  return std::max(skipCoinTotal, 0);
}

void GameUiController::HandleOnFreeFallFinished() {
  Match3TurnDirector::OnTileCreated.RemoveAll(this);
  skipButton->sceneObject->SetActive(false);
  TransitionToWinPopup();
}

// Without a win nothing happens. avoidWinPopup is tested before the end panel flag is touched, and
// the exchange lets just the first caller through until the flag is cleared.
void GameUiController::TransitionToWinPopup() {
  if (!haveWon) return;
  if (avoidWinPopup) return KelvaneUtils::ReturnToFrontEnd();
  if (std::exchange(alreadyShowingEndPanel, true)) return;
  waitingForWindowManagerToBeReadyToShowWinPopup = true;
  // Tries at once, in case the window manager is already free. If it is not, the waiting flag
  // stays up and a later call with ready set opens the popup.
  WindowManagerStateChanged(true);
}

void GameUiController::WindowManagerStateChanged(bool ready) {
  if (!ready || !waitingForWindowManagerToBeReadyToShowWinPopup || !CanShowWinPopup()) return;
  // Cleared before the popup is tried, so further state changes caused by opening it do not start
  // it again.
  waitingForWindowManagerToBeReadyToShowWinPopup = false;
  TryShowWinPopup();
}

// Having no game mode counts as wanting the win popup. The popup comes up only once the cover has
// finished; a mode that does without it goes straight to ExitLevel, with the interstitial as
// callback.
void GameUiController::TryShowWinPopup() {
  const Shared<IMatch3GameMode> mode = BlackBoard::Instance()->gameMode;
  if (!mode || mode->useWinPopup()) return CoverScreen().Then(this, [this] { ShowWinPopup(); });

  // Subscribed before the two calls below, so a save made during either of them already unfreezes
  // the counters.
  ZRGame::Instance()->Logic->endingGameState->OnGameProgressSaved.Add(
      this, [] { TopHudController::instance()->UnfreezeCounters(); });
  OnWinPanelSkipped();
  ExitLevel(&Self::ShowEndOfLevelInterstitial, false);
}

void GameUiController::ShowWinPopup() {
  const Ref<Match3Manager> match3 = Match3Manager::Instance();
  WindowManager::Instance()->NavigateTo(
      "WinPopup", WindowViewConfiguration::With(
                      {{WinPanelWindowLogic::LEVEL_REWARD_COINS, match3->scoreSystem->LevelCoins},
                       {WinPanelWindowLogic::LEVEL_REWARD_STARS,
                        match3->endGameConfig->snowflakeRewardAmount}}));
  // Effects and HUD are switched off here, behind the cover that TryShowWinPopup raised first.
  match3->fxPool->sceneObject->SetActive(false);
  mainCanvasTransform->sceneObject->SetActive(false);
}

void GameUiController::ShowEndOfLevelInterstitial() {
  const Shared<Ads> ads = Service::Get<Ads>();
  const Ref<AudioManager> audio = AudioManager::Instance();
  if (!ads || !audio) return;
  // The village's popups wait for the film to close: one opened under it would take the film for
  // its blurred backdrop.
  const auto popups = Service::Get<PopupService>();
  if (popups) popups->HoldBack();
  const Ref<AudioManager> sound = audio;
  const bool shown = ads->ShowEndOfLevelInterstitial([sound, popups] {
    if (sound) sound->TemporarilyUnMuteAll();
    if (popups) popups->LetGo();
  });
  // Muting waits for the result, so a level end without an ad keeps its sound.
  if (shown) audio->TemporarilyMuteAll();
}

// Chooses where the player goes, and the order of the tests matters. A custom exit takes over
// completely, and the callback is not run here. A level started from neither the map nor the
// metagame restarts. The next level button or a continuous mode leads on to more levels, and
// everything else returns to the front end.
void GameUiController::ExitLevel(Action<> callback, bool pressedNextLevelButton) {
  if (ZRGame::Instance()->haveCustomExit) return;
  const Ref<BlackBoard> level = BlackBoard::Instance();
  if (!level->cameFromMap && !level->usingMetagame) {
    if (callback) callback();
    KelvaneUtils::RestartMatch3Level();
  } else if (pressedNextLevelButton ||
             (level->gameMode && level->gameMode->useContinuousPlayMode())) {
    ContinuousPlayMode(std::move(callback));
  } else {
    KelvaneUtils::ReturnToFrontEnd(std::move(callback));
  }
}

// The level select prompt wins over the normal flow, and running out of levels leads to the front
// end. The callback is run directly or handed on in each case, so the interstitial is not lost on
// the way.
void GameUiController::ContinuousPlayMode(Action<> callback) {
  if (Service::Get<MemoryCard>()->user->GetPromptLevelSelect()) {
    if (callback) callback();
    WindowManager::Instance()->NavigateTo("NivoraDebugLevelSelect");
  } else if (IMatch3GameMode::Current()->HasLevelsToPlay()) {
    ShowPreLevelPopup(std::move(callback));
  } else {
    KelvaneUtils::ReturnToFrontEnd(std::move(callback));
  }
}

// Prepares the next level behind a cover, then uncovers its scenery and opens the popup over it.
// The callback is taken by value because it has to outlive several suspensions.
Task<> GameUiController::ShowPreLevelPopup(Action<> callback) {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  const Shared<IMatch3GameMode> mode = IMatch3GameMode::Current();
  context->cameFromGame = true;
  context->isRestart = false;
  co_await CoverScreen();
  // Taken before ConfigureBlackboard, which may put the next level in its place; the two are
  // compared below.
  const Shared<LevelInfo> finished = context->levelInfo();
  co_await MetaMatch3Bridge::ConfigureBlackboard(mode);

  const Shared<LevelInfo> next = context->levelInfo();
  const auto loader = Match3Manager::Instance()->gameLoader.As<ZRLevelLoader>();
  // Two levels that share a layout prefab keep the scenery already standing. Otherwise the old
  // layout is destroyed at once, before the new one loads, so that Layout() below does not find
  // the old one.
  if (next && finished && loader && next->layoutPrefab != finished->layoutPrefab) {
    if (const auto old = ZRGame::Instance()->Layout()) DestroyImmediate(old->sceneObject);
    co_await loader->LoadLayoutAsync(next);
  }
  if (const auto layout = ZRGame::Instance()->Layout()) layout->ShowAsBackdrop();
  const auto transitions = Service::Get<TransitionManager>();
  // Fetched before the pop, while it is still the active transition; the wait below needs it to
  // notice when the cover is gone.
  const Ref<ScreenTransition> cover = transitions->GetActiveTransition<ScreenTransition>();
  transitions->PopTransition();
  if (callback) callback();
  // The popup pictures the screen it opens over for its backdrop: the level's scenery, once the
  // frost over the level's end has melted, and not the frost. No taps land meanwhile.
  const auto input = InputManager::Instance();
  input->AddLockContext(InputManagerLockContext::Transition);
  // Unscaled time keeps the limit real even if the game's clock is slowed or stopped. A cover
  // popped at 100.0 is waited for until just past 102.0 at the latest.
  const double giveUp = Time::PreciseUnscaledNow() + kCoverMeltSeconds;
  co_await Until([cover, giveUp] { return !cover || Time::PreciseUnscaledNow() > giveUp; });
  // If another transition has become active during the wait, the input lock is left in place for
  // it.
  if (!transitions->GetActiveTransition<ScreenTransition>())
    input->RemoveLockContext(InputManagerLockContext::Transition);
  MetaMatch3Bridge::ShowPreLevelPopup(mode, ScreenContext::winPopup);
}

}  // namespace quillmoor
