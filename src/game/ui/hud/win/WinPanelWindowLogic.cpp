/*
 * Plays the ending of a won level. `WindowPreShow` resets the window and fills in the coins,
 * `WindowShown` lets the buttons work, and a tap builds a queue of steps. `UpdateState` takes the
 * steps one at a time: the panel's own steps call it again when they are done, and an empty queue
 * leads to `Exit` and on to `ClosePopup`. The boost step is the exception, as it leaves the queue
 * waiting for another tap. `_buttonsEnabled` guards the start, so one tap sets off one run.
 */
#include "game/ui/hud/win/WinPanelWindowLogic.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/economy/PiggyBank.h"
#include "game/economy/flights/HudPrizeAnimation.h"
#include "game/economy/flights/WinPopupStarAnimation.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/TransactionType.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/match3/specials/character/UICharacterModels.h"
#include "game/services/LiveEvents.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/widgets/Counter.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

namespace {

constexpr char WIN_PANEL_ZURA_ID[] = "post_level_win";
constexpr std::string_view NEXT_LEVEL_BUTTON_NAME = "NextLevel";
// `GetHudElementsForWindow` returns the same pair, so change both together.
constexpr HudElement WINDOW_HUD_ELEMENTS = HudElement::Coins | HudElement::Stars;
constexpr float SNOWFLAKE_EXIT_DELAY = 0.5f;

void Report(const std::string& interaction, const std::string& subFeature = {}) {
  ZuraService::SendGameInteraction(interaction, WIN_PANEL_ZURA_ID, subFeature);
}

// Decides which of two button groups is shown. With an unlock level of 20, level 19 on the
// "Primary" map gets no offer and level 20 does; on another map level 3 does too. The config
// switch must be on in each case.
bool OffersNextLevel() {
  if (!Match3Manager::IsInstanceValid()) return false;
  const EndGameConfig& config = *Match3Manager::Instance()->endGameConfig;
  const Ref<BlackBoard> level = BlackBoard::Instance();
  return config.skipToNextLevelEnabled &&
         (level->levelNumber >= config.skipToNextLevelUnlockLevelIndex ||
          level->currentMap() != "Primary");
}

}  // namespace

// Lets the queue hold the panel's own methods beside the states of the live events. Entering just
// calls the method, which must see to it that `UpdateState` is called later, or the queue stands
// still.
class WinPanelWindowLogic::Step : public WinPopupState {
 public:
  using Method = void (WinPanelWindowLogic::*)();

  Step(Ref<WinPanelWindowLogic> popup, Method method) : WinPopupState(popup), _method(method) {}
  void Enter() override { ((*_popup).*_method)(); }

 private:
  Method _method;
};

ENGINE_DESCRIBE(WinPanelWindowLogic) {
  ENGINE_FIELDS(_uiCharacterModels, _mainContentVerticalLayoutGroup, _counterLayoutGroup,
                _counterContentSizeFitter, _coinsCounter, _coinImage, _countDownAnimationTime,
                _counterFadeOutAnimationTime, _exitAnimator, _snowflake, _coinsHudPrizeAnimation,
                _starPrefab, _tapToContinueTextObject, _skipToNextLevelButtonGroupObject,
                _inGameBoostConfigs, _eventProgressMeterGroup, _eventCounterPrefab,
                _eventProgressWidgetAnchor, _eventPrizeSpawnPoint, _eventDelayInSeconds,
                _endOfContentKey, _endOfContentKeyAnimatorComponent);
  ENGINE_METHODS(OnTapToContinuePressed, SetButtonsEnabled, AnimateEventProgress);
}

void WinPanelWindowLogic::AnimateEventProgress() {
  if (animateEventProgress) animateEventProgress(*this);
}

void WinPanelWindowLogic::InitEventUi() {
  if (showEvents) showEvents(*this);
}

void WinPanelWindowLogic::WindowPreShow(Ref<Window> window, bool forward) {
  // Must run before the base, which reads the `hideGameUIWhenShown` that `RestoreLook` sets back
  // to true.
  Initialize();
  Base::WindowPreShow(window, forward);
  _numberOfCoinsAwarded = Parameter(LEVEL_REWARD_COINS).As<int>();
  InitEventUi();
  if (const auto inventory = Service::Get<InventoryService>();
      inventory && ZRGame::IsInstanceValid())
    inventory->AwardPrizesBackEnd();
  _coinsCounter->Set(_numberOfCoinsAwarded);
  // `WindowPreHide` undoes this.
  TopHudController::instance()->SetHudElementsInteractable(false, WINDOW_HUD_ELEMENTS);
  Report("view");
}

void WinPanelWindowLogic::Initialize() {
  Service::Get<TransitionManager>()->PopTransition();
  RestoreLook();
  if (const Ref<CharacterSystem> characters = CharacterSystem::Current()) {
    // The level's own character is hidden, and the panel's model of the selected one celebrates in
    // its place.
    if (characters->characterAnimator) characters->characterAnimator->sceneObject->SetActive(false);
    if (_uiCharacterModels && characters->selectedCharacter) {
      _uiCharacterModels->SelectCharacter(characters->selectedCharacter);
      _uiCharacterModels->inGameCharacterAnimator->PlayAnimation(
          InGameCharacterAnimator::AnimationType::Celebration);
    }
  }
  if (Match3Manager::IsInstanceValid())
    Match3Manager::Instance()->boardVisualContainer->sceneObject->SetActive(false);
  _stateMachine = MakeShared<StateMachine>();
  _stateQueue.clear();
  _skipToNextLevelButtonGroupObject->SetActive(OffersNextLevel());
  _tapToContinueTextObject->SetActive(!OffersNextLevel());
  // Listeners run before the coins and the live events are set up, as `WindowPreShow` does that
  // afterwards.
  OnWinPopupInitialized();
}

// The window may still be loaded from the level before.
void WinPanelWindowLogic::RestoreLook() {
  // The last hide left this false.
  hideGameUIWhenShown = true;
  _seenBoostUnlockedPopup = _buttonsEnabled = _playerPressedNextLevelButton = _cleanedScreen =
      false;
  // The coin flight of an earlier showing left both transparent.
  _coinImage->color.a = _coinsCounter->_counterText->color.a = 1;
  _snowflake->SetActive(true);
  _endOfContentKey->SetActive(false);
  _eventProgressMeterGroup->SetActive(false);
  // The star destroys itself once it has flown.
  if (_starAnimation) DestroyImmediate(_starAnimation->sceneObject);
  _starAnimation = Instantiate(_starPrefab, _snowflake->transform);
  SetLayoutEnabled(true);
}

// The three go on and off together. They are off from the tap until the next showing, so that
// layout doesn't rearrange the content while the ending plays.
void WinPanelWindowLogic::SetLayoutEnabled(bool enabled) {
  _mainContentVerticalLayoutGroup->SetEnabled(enabled);
  _counterContentSizeFitter->SetEnabled(enabled);
  _counterLayoutGroup->SetEnabled(enabled);
}

void WinPanelWindowLogic::WindowShown(Ref<Window> window) {
  Base::WindowShown(window);
  OnWinPopupShowed();
  _buttonsEnabled = true;
  // Comes after the buttons are enabled, because the routine disables them again for as long as
  // the piggy bank's animation lasts.
  StartRoutine(RunPiggyBank());
  if (flipEventCounters) StartRoutine(flipEventCounters(*this));
}

Routine WinPanelWindowLogic::RunPiggyBank() {
  const Shared<PiggyBank> piggyBank = Service::Get<PiggyBank>();
  if (!piggyBank || !piggyBank->IsActive(false)) co_return;
  _buttonsEnabled = false;
  co_await piggyBank->RunPiggyBankMatch3CollectCoinsAnimation();
  _buttonsEnabled = true;
}

void WinPanelWindowLogic::OnTapToContinuePressed(const std::string& buttonName) {
  static const std::map<std::string, std::string> kSubFeatures{
      {SCRIM_BUTTON_NAME, "scrim"},
      {BACK_TO_STORY_BUTTON_NAME, "back_to_story"},
      {std::string(NEXT_LEVEL_BUTTON_NAME), "next_level"}};
  // Reads and clears the flag in one go: a second tap finds it false and returns. It stays false
  // until something sets it again, such as the return from the boost popup.
  if (!std::exchange(_buttonsEnabled, false)) return;
  SetLayoutEnabled(false);
  _playerPressedNextLevelButton = buttonName == NEXT_LEVEL_BUTTON_NAME;
  SetupEndingAnimationSequence();
  // Another name still runs the ending, but isn't reported.
  if (kSubFeatures.contains(buttonName)) Report("click", kSubFeatures.at(buttonName));
}

// With a new boost waiting, the first tap queues boost, rewards and exit, and enters just the
// boost. The tap after that popup throws the rest away and queues rewards and exit. The live
// events are handed the queue between those two, so states they append run before the panel
// leaves.
void WinPanelWindowLogic::SetupEndingAnimationSequence() {
  _stateQueue.clear();
  const Shared<InventoryService> inventory = Service::Get<InventoryService>();
  if (inventory && inventory->boostConfig && !_seenBoostUnlockedPopup)
    _stateQueue.push_back(MakeShared<Step>(this, &Self::ShowBoostUnlockedScreen));
  _stateQueue.push_back(MakeShared<Step>(this, &Self::CollectRewards));
  if (const auto events = Service::Get<LiveEvents>())
    events->GetAdditionalWinPopupStates(this, _stateQueue);
  _stateQueue.push_back(MakeShared<Step>(this, &Self::PlayExitAnimation));
  UpdateState();
}

void WinPanelWindowLogic::UpdateState() {
  if (_stateQueue.empty()) return Exit();
  const Shared<WinPopupState> next = _stateQueue.front();
  // Taken off before it is entered, since a step that finishes at once calls `UpdateState` again
  // and must find the one after it. `next` keeps the step alive meanwhile.
  _stateQueue.pop_front();
  _stateMachine->SetState(next);
}

// The queue stops here; the next tap builds another without this step.
void WinPanelWindowLogic::ShowBoostUnlockedScreen() {
  // Taking the config also empties it in the inventory, so the same boost isn't announced twice.
  const Shared<BoostConfig> boost =
      std::exchange(Service::Get<InventoryService>()->boostConfig, nullptr);
  const Action<> onClosed = Bind(this, &Self::ReturnFromBoostUnlockedPopup);
  WindowManager::Instance()->NavigateTo(
      "NivoraBoostUnlockedPopup",
      WindowViewConfiguration::WithList(
          {boost, FindBoostLook(_inGameBoostConfigs, boost->boostType), onClosed}));
}

void WinPanelWindowLogic::ReturnFromBoostUnlockedPopup() {
  _buttonsEnabled = _seenBoostUnlockedPopup = true;
}

void WinPanelWindowLogic::CollectRewards() {
  // The loading screen lifts this lock.
  InputManager::Instance()->LockAndroidBackButton(AndroidBackButtonLockContext::LoadingScreen);
  TopHudController::instance()->UnfreezeCounters();
  // The coins are captured by value, because the panel's counter is already on its way to 0 when
  // the first one lands.
  PlayCollectResourceAnimation(
      CreateFlight(_coinsHudPrizeAnimation), _coinImage, _coinsCounter,
      [coins = _numberOfCoinsAwarded] {
        TopHudController::instance()->UpdateCoinCounterWithCustomValue(coins);
      });
  // Just adds the listener; the star is launched in the delayed call below.
  if (_starAnimation)
    _starAnimation->AddOnAnimationCompleteListener(
        [] { TopHudController::instance()->UpdateCounter(TransactionType::Star); });
  if (collectEventCounters) collectEventCounters(*this);
  // An event delay of 1 makes this 1 + 0.5 = 1.5 seconds, unscaled so that a slowed or paused game
  // doesn't hold it up. The next step starts then, whether or not the coins have landed.
  tween::DelayedCall(this, _eventDelayInSeconds + SNOWFLAKE_EXIT_DELAY, [this] {
    if (_endOfContentKey->ActiveSelf())
      _endOfContentKeyAnimatorComponent->Play("EndOfContentKey_Exit");
    if (_starAnimation && _snowflake->ActiveSelf()) _starAnimation->PrepareAndLaunchAnimation();
    UpdateState();
  }).Unscaled();
}

Ref<HudPrizeAnimation> WinPanelWindowLogic::CreateFlight(Ref<HudPrizeAnimation> flightTemplate) {
  return Instantiate(flightTemplate, transform);
}

void WinPanelWindowLogic::PlayCollectResourceAnimation(Ref<HudPrizeAnimation> flight,
                                                       Ref<Image> icon, Ref<Counter> counter,
                                                       Action<> onBeginCount) {
  flight->OverrideParticleImage(icon->sprite);
  flight->OverrideParametersBasedOnImage(icon);
  // Read before `SetCountTo` below starts the counter towards 0.
  flight->SetNumberOfItemsToSpawn(counter->value);
  if (onBeginCount) flight->AddOnAnimationFirstHitListener(onBeginCount);
  flight->PrepareAndLaunchAnimation(RectOf(icon));
  icon->color.a = 0;
  // The text fades when its count is over: 20 coins wait for `_countDownAnimationTime`, 0.5 by
  // default, while 1 or 0 waits for the counter's `_punchTime`.
  const float fadeDelay = counter->value > 1 ? _countDownAnimationTime : counter->_punchTime;
  counter->SetCountTo(0, _countDownAnimationTime);
  tween::Fade(counter->_counterText, 0, _counterFadeOutAnimationTime).Delay(fadeDelay);
}

Routine WinPanelWindowLogic::AnimateOut() {
  // An event's prize may have cleared the screen, so the content is brought back before it
  // animates out.
  if (_cleanedScreen) {
    _exitAnimator->SetTrigger("Unclear");
    co_await Seconds(1);
    _cleanedScreen = false;
  }
  _exitAnimator->Play("Out");
  // The length is divided by the playing speed: a state of 2 seconds at speed 2 is waited for 1
  // second.
  co_await RealSeconds(_exitAnimator->GetStateLength("Out") / _exitAnimator->speed);
  UpdateState();
}

void WinPanelWindowLogic::Exit() {
  // Marks the exit as pending, so that `exitAction` runs once `Back` has hidden the window. In a
  // level the game UI is handed `ClosePopup` to call; without one the panel closes at once.
  Base::Exit();
  if (!ZRGame::IsInstanceValid()) return ClosePopup();
  ZRGame::Instance()->UI()->ExitLevel(Bind(this, &Self::ClosePopup), _playerPressedNextLevelButton);
}

void WinPanelWindowLogic::ClosePopup() {
  GameUiController::ShowEndOfLevelInterstitial();
  WindowManager::Instance()->Back(true);
  OnWinExit();
}

void WinPanelWindowLogic::Retry() {
  Base::Retry();
  WindowManager::Instance()->Back(true);
}

void WinPanelWindowLogic::WindowPreHide(Ref<Window> window, bool forward) {
  // Keeps the base from bringing back the HUD of the level that is being left.
  hideGameUIWhenShown = false;
  Base::WindowPreHide(window, forward);
  // Ends a piggy bank, counter flip or exit animation that is still running, so none goes on
  // behind a hidden panel.
  StopAllRoutines();
  TopHudController::instance()->SetHudElementsInteractable(true, WINDOW_HUD_ELEMENTS);
}

}  // namespace quillmoor
