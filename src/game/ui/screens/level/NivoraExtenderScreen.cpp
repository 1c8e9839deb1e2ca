/*
 * Sells more moves to a player who has run out, or leads on to the retry. WindowPreShow resets the
 * screen and requests the offers; the loaded callback picks one by the current extender level,
 * fills the texts, animates the items in and brings the level's character over. From there Buy
 * charges for the offer and resumes play, while closing may first show a lost life. _isBusy blocks
 * buying and closing during a purchase or that message, and _isClosingScreen takes over once the
 * way out is decided.
 */
#include "game/ui/screens/level/NivoraExtenderScreen.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/audio/AudioManager.h"
#include "game/config/extenders/StackedExtendersConfig.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/CoinPayments.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/presentation/animators/AnimatorStateListener.h"
#include "game/services/LiveEvents.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/hud/layout/BaseLayout.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/widgets/BoostOfferItem.h"
#include "game/ui/windows/widgets/CountdownTimerWidget.h"

namespace quillmoor {

namespace {

constexpr std::string_view LOST_A_LIFE_EXIT_ANIMATION_NAME = "LostALifeExit";
constexpr std::string_view kHeartBreaksState = "LostALifeDIssappear";

// The running tween is killed first, since it would go on scaling the item up again. Null is
// accepted, so optional parts need no check by the caller.
void Hide(Ref<SceneNode> item) {
  if (!item) return;
  tween::Kill(item->transform);
  item->transform->SetLocalScale(kZero);
}

// Starts from zero each time and returns the tween, so that a caller can chain a completion step.
tween::Tween Grow(Ref<SceneNode> item, float seconds, float delay, Ease ease) {
  Hide(item);
  return tween::Scale(item, 1.f, seconds).Delay(delay).SetEase(ease);
}

// An event that keeps its own lives takes precedence; without one the inventory's count is used.
int CurrentLives() {
  const auto journey = Service::Get<LiveEvents>()->EventWithLivesOfItsOwn();
  return journey ? journey->numLives() : Service::Get<InventoryService>()->currentLives();
}

}  // namespace

ENGINE_DESCRIBE(NivoraExtenderScreen) {
  ENGINE_FIELDS(
      _moreMovesButton, _offerText, _extraMovesText, _extraMovesTextLayoutElement, _subtitleText,
      _objectivesViewer, _plusSign, _boostOfferItemPrefab, _stackedExtenderBonusAnchor,
      _twoItemExtenderItemsScale, _threeItemExtenderItemsScale, _animateInDuration,
      _animateInDelayIncrement, _animateInInitialDelay, _animateInEase, _outOfMovesAudioKey,
      _defaultSubtitleLocKey, _moveCountLocKey, _timer, _timerDuration, _showSubtitleText,
      _showDetailObjectiveCount, _isFinalExtender, _isEventExtender, _characterPositionOffset);
  ENGINE_FIELDS(_lostALifeMessageObject, _lostALifeHeartText, _lostALifeHeartImages,
                _lostALifeDefaultHeartSprite, _lostALifeMessageAnimator,
                _lostALifeAnimatorListener);
  ENGINE_FIELDS(_bonusExtenderTextGroup, _bonusExtenderText, _bonusExtenderValueBadgeText,
                _bonusExtenderValueBadge, _bonusExtenderMovesBurst, _bonusExtenderInitialDelay,
                _bonusExtenderMovesBurstDelay, _plus5MovesScaleOutTime, _plus5MovesScaleOutEase,
                _bonusExtenderMovesScaleInTime, _bonusExtenderMovesScaleInDelay,
                _bonusExtenderMovesScaleInEase, _bonusExtenderValueBadgeScaleInTime,
                _bonusExtenderValueBadgeScaleInDelay, _bonusExtenderValueBadgeScaleInEase);
  ENGINE_METHODS(OnPlayButtonPressed, OnCloseButtonPressed, OnTransitionComplete);
}

void NivoraExtenderScreen::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // Has to run before the config is requested, because the loaded callback fills the offer and
  // boost items that this clears.
  Prepare();
  if (_timer) _timer->sceneObject->SetActive(_timerDuration > 0);
  if (_subtitleText) {
    _subtitleText->sceneObject->SetActive(_showSubtitleText);
    _subtitleText->SetText(
        Localized(Parameter("SubtitleTextLoc").As<std::string>(_defaultSubtitleLocKey)));
    _subtitleText->color = Parameter("SubtitleTextColor").As<Color>(_subtitleText->color);
  }
  Service::Get<GameConfigService>()->GetConfig<StackedExtendersConfig>(
      StackedExtendersConfig::AssetPath, Bind(this, &Self::OnExtenderOffersLoaded));
}

void NivoraExtenderScreen::Prepare() {
  _isBusy = _isClosingScreen = false;
  _currentOffer = nullptr;
  _extenderTypeID = _isEventExtender ? SECONDARY_EXTENDER_TYPE_ID : EXTENDER_TYPE_ID;
  _howTheUserArrivedAtPurchasing = HOW_USER_ARRIVED_AT_STORE_STRING;
  const Shared<LiveEvents> events = Service::Get<LiveEvents>();
  _bonusExtenderEventInstance = events->BonusExtenderMoves();
  const bool anEventFollows = !_isEventExtender && events->AnEventFollowsTheLastExtender();
  // An ordinary final extender is the last chance only if no event follows it. For an event
  // extender that question is skipped and its final flag decides alone.
  _isLastChance = _isFinalExtender && !anEventFollows;

  // An event extender with a bonus shows the bonus from the start. Any other starts with the usual
  // moves and may swap a bonus in later, so one of the two texts is active here.
  const bool startsWithBonus = _bonusExtenderEventInstance && _isEventExtender;
  SetExtraMovesInLayout(!startsWithBonus);
  _extraMovesText->sceneObject->SetActive(!startsWithBonus);
  _bonusExtenderTextGroup->SetActive(startsWithBonus);
  _bonusExtenderValueBadge->sceneObject->SetActive(false);
  // Scaled to zero, the items stay unseen until the offer has loaded and they are grown.
  Hide(_extraMovesText);
  Hide(_bonusExtenderTextGroup);
  Hide(_bonusExtenderValueBadge);
  Hide(_plusSign);
  for (const Ref<SceneObject>& item : std::exchange(_boostOfferItems, {})) DestroyImmediate(item);
  PrepareLostALifeMessage();

  AudioManager::Play(_outOfMovesAudioKey);
  if (const auto audio = AudioManager::Instance()) audio->TransitionToOutOfMovesSnapShot();
}

void NivoraExtenderScreen::PrepareLostALifeMessage() {
  _lostALifeMessageObject->SetActive(false);
  for (const Ref<Image>& heart : _lostALifeHeartImages)
    heart->sprite = Parameter("HeartSprite").As<Shared<Sprite>>(_lostALifeDefaultHeartSprite);
  // The life went with the first move; it is only now shown going.
  _lostALifeHeartText->SetText(std::to_string(CurrentLives() + 1));
  // Removing first keeps a single registration however often the screen is shown.
  _lostALifeAnimatorListener->RemoveUpdateAction(kHeartBreaksState, {this, &Self::CountLostLife});
  _lostALifeAnimatorListener->AddUpdateAction(kHeartBreaksState, {this, &Self::CountLostLife});
}

// With 4 lives left the text starts at 5 and changes to 4 once the heart's state is half played.
// Later updates write the same number again.
void NivoraExtenderScreen::CountLostLife(const AnimatorStateInfo& state) {
  if (state.normalizedTime >= 0.5f) _lostALifeHeartText->SetText(std::to_string(CurrentLives()));
}

void NivoraExtenderScreen::WindowShown(Ref<Window> window) {
  Base::WindowShown(window);
  // WindowPreShow only makes the timer visible; the countdown begins here, so the time before the
  // window is shown does not count.
  if (_timer && _timerDuration > 0) {
    _timer->SetDuration(_timerDuration);
    _timer->StartCountdown();
  }
  ExtenderOpened();
}

void NivoraExtenderScreen::OnExtenderOffersLoaded(Shared<StackedExtendersConfig> config) {
  _extenderOffers = config->stackedExtenderOffers;
  const auto& offers = _extenderOffers;
  if (_isEventExtender) {
    _objectivesViewer->Clear();
    Service::Get<LiveEvents>()->CreateEventObjectives(_objectivesViewer);
  } else {
    _objectivesViewer->InitializeRemainingObjectives(_showDetailObjectiveCount, true);
  }
  // Levels past the end keep getting the last offer: with three offers, level 1 takes index 1 and
  // level 5 takes index 2.
  const size_t step =
      std::min<size_t>(BlackBoard::Instance()->stackedExtenderLevel, offers.size() - 1);
  // A copy, because the amount is changed below and the moves in OnPlayButtonPressed, while the
  // offers in the config must keep their values.
  _currentOffer = MakeShared<StackedExtenderOffer>(*offers.at(step));
  if (StackedExtendersConfig::ModifyExtenderAmount)
    _currentOffer->offerAmount =
        StackedExtendersConfig::ModifyExtenderAmount(_currentOffer->offerAmount);
  // Chooses between the normal and the final bonus moves, so it must be known before the screen is
  // formatted.
  _isFinalOffer = _currentOffer->zuraTierId == offers.back()->zuraTierId;
  _offerText->SetText(Localized("extender_screen_play_on", _currentOffer->offerAmount));

  // Formatting comes first: it creates the boost items and activates the plus sign that the
  // animation then steps through.
  FormatScreenForOffer();
  AnimateInExtenderItems();
  MoveCharacterToExtender();
  // Set only if the character was taken to the screen, so one that could not be moved gets no lose
  // animation.
  if (_characterTransform) CharacterSystem::Current()->TriggerLoseAnimation();
  const size_t boosts = _currentOffer->offerBoosts.size();
  // Only the iPad layout with two or more boosts changes the row's scale; two use one setting,
  // three or more the other.
  const bool isCramped = WindowManager::Instance()->isIpadResolution() && boosts >= 2;
  _stackedExtenderBonusAnchor->SetLocalScale(!isCramped    ? kOne
                                             : boosts == 2 ? _twoItemExtenderItemsScale
                                                           : _threeItemExtenderItemsScale);
}

void NivoraExtenderScreen::FormatScreenForOffer() {
  _extraMovesText->SetText(Localized(_moveCountLocKey, _currentOffer->offerMoves));
  if (_bonusExtenderEventInstance) FormatBonusEvent();
  const bool hasBoosts = !_currentOffer->offerBoosts.empty();
  if (_plusSign) _plusSign->SetActive(hasBoosts);
  _stackedExtenderBonusAnchor->sceneObject->SetActive(hasBoosts);
  AddBoostOfferItems(_stackedExtenderBonusAnchor);
}

void NivoraExtenderScreen::AddBoostOfferItems(Ref<Transform> parent) {
  for (const Shared<InGameBoostConfig>& boost : _currentOffer->offerBoosts) {
    const Ref<SceneObject> item =
        _boostOfferItems.emplace_back(Instantiate(_boostOfferItemPrefab, parent));
    if (const auto offered = item->GetComponent<BoostOfferItem>())
      offered->InitOfferItem(boost->normalBoostImage);
    Hide(item);
  }
}

// Needs a bonus event to be present, which its callers check.
int NivoraExtenderScreen::BonusMoves() const {
  return _isFinalOffer ? _bonusExtenderEventInstance->final : _bonusExtenderEventInstance->normal;
}

void NivoraExtenderScreen::FormatBonusEvent() {
  const LiveEvents::BonusMoves& bonus = *_bonusExtenderEventInstance;
  _bonusExtenderText->SetText(Localized(_moveCountLocKey, BonusMoves()));
  // The final offer gets no badge; Prepare has already switched it off.
  if (_isFinalOffer) return;
  const int usual = _currentOffer->offerMoves;
  // This is whole-number division: 15 bonus moves against the usual 5 give 3, 12 against 5 give 2,
  // and a usual count of 0 gives 0 instead of dividing by it.
  _bonusExtenderValueBadgeText->SetText(
      Localized(bonus.valueLocalizationKey, usual > 0 ? BonusMoves() / usual : 0));
  _bonusExtenderValueBadge->sprite = bonus.valueBackground;
  _bonusExtenderValueBadge->sceneObject->SetActive(true);
}

void NivoraExtenderScreen::AnimateInExtenderItems() {
  float delay = _animateInInitialDelay;
  // The delay is captured by reference, so each call uses its value at that moment. With an
  // initial 0.5 and an increment of 0.1, the moves text starts at 0.5, the plus sign at 0.6 and
  // two boosts at 0.7 and 0.8.
  const auto grow = [&](Ref<SceneNode> item) {
    return Grow(item, _animateInDuration, delay, _animateInEase);
  };
  if (_bonusExtenderEventInstance && _isEventExtender) {
    grow(_bonusExtenderTextGroup);
    grow(_bonusExtenderValueBadge);
  } else if (const tween::Tween moves = grow(_extraMovesText); _bonusExtenderEventInstance) {
    // The swap waits until the usual moves have fully grown, so the player sees them before the
    // bonus replaces them.
    moves.OnComplete(this, &Self::SwapInBonusMoves);
  }
  if (_plusSign && _plusSign->ActiveSelf()) {
    delay += _animateInDelayIncrement;
    grow(_plusSign);
  }
  for (const Ref<SceneObject>& item : _boostOfferItems) {
    delay += _animateInDelayIncrement;
    grow(item);
  }
}

void NivoraExtenderScreen::SetExtraMovesInLayout(bool inLayout) {
  if (_extraMovesTextLayoutElement) _extraMovesTextLayoutElement->SetIgnoreLayout(!inLayout);
}

// The steps are started together and spaced by delays. With an initial delay of 1 and a scale-out
// time of 0.3, the usual text shrinks from 1 to 1.3 and then gives way to the bonus group, whose
// growth is timed from the same initial delay.
void NivoraExtenderScreen::SwapInBonusMoves() {
  SetExtraMovesInLayout(false);
  tween::Scale(_extraMovesText, 0.f, _plus5MovesScaleOutTime)
      .Delay(_bonusExtenderInitialDelay)
      .SetEase(_plus5MovesScaleOutEase)
      .OnComplete(this, [this] {
        _extraMovesText->sceneObject->SetActive(false);
        _bonusExtenderTextGroup->SetActive(true);
      });
  Grow(_bonusExtenderTextGroup, _bonusExtenderMovesScaleInTime,
       _bonusExtenderInitialDelay + _bonusExtenderMovesScaleInDelay,
       _bonusExtenderMovesScaleInEase);
  Grow(_bonusExtenderValueBadge, _bonusExtenderValueBadgeScaleInTime,
       _bonusExtenderInitialDelay + _bonusExtenderValueBadgeScaleInDelay,
       _bonusExtenderValueBadgeScaleInEase);
  tween::DelayedCall(_bonusExtenderMovesBurst, _bonusExtenderMovesBurstDelay,
                     [burst = _bonusExtenderMovesBurst] {
                       // The burst may have been destroyed by the time the delay is over.
                       if (burst) burst->Play();
                     })
      .Unscaled();
}

void NivoraExtenderScreen::MoveCharacterToExtender() {
  const Ref<CharacterSystem> characters = CharacterSystem::Current();
  // A character already moved is left alone: a second pass would save its place on this screen as
  // the original one, and it could not be put back.
  if (_characterTransform || !characters || !characters->characterAnimator ||
      !ZRGame::IsInstanceValid())
    return;
  _characterTransform = characters->characterAnimator->transform;
  _originalCharacterPosition = _characterTransform->Position();
  _characterLayer = _characterTransform->sceneObject->Layer();
  // Board and canvas have different cameras, so the position goes through screen coordinates: the
  // character lands at the same spot on the display, shifted by the set offset.
  const Vec2 onScreen = ZRGame::Instance()->Layout()->foregroundCamera()->WorldToScreenPoint(
      _originalCharacterPosition);
  _characterTransform->SetPosition(
      WindowManager::Instance()->canvasCamera->ScreenToWorldPoint({onScreen, 0}) +
      _characterPositionOffset);
  _characterTransform->SetLocalScale(kOne * CHARACTER_UI_SCALE);
  _characterTransform->sceneObject->SetLayerRecursively(sceneObject->Layer());
}

void NivoraExtenderScreen::ReturnCharacterToGameBoard() {
  // Clearing the reference makes repeated calls do nothing and lets the next move save a fresh
  // position.
  const Ref<Transform> character = std::exchange(_characterTransform, nullptr);
  if (!character) return;
  character->SetPosition(_originalCharacterPosition);
  character->SetLocalScale(kOne);
  character->sceneObject->SetLayerRecursively(_characterLayer);
}

void NivoraExtenderScreen::WindowOnBackground(Ref<Window> window) {
  Base::WindowOnBackground(window);
  // While another window, such as the store after a refused payment, covers this one, the
  // character is back on the board; WindowOnForeground fetches it again.
  ReturnCharacterToGameBoard();
}

void NivoraExtenderScreen::WindowOnForeground(Ref<Window> window) {
  Base::WindowOnForeground(window);
  // Before an offer has loaded, the callback will do the move itself; on the way out the character
  // must stay on the board.
  if (_currentOffer && !_isClosingScreen) MoveCharacterToExtender();
}

void NivoraExtenderScreen::WindowAnimationEnded(Ref<Window> window, GUIAnimationContext context) {
  Base::WindowAnimationEnded(window, context);
  if (context == GUIAnimationContext::Exit || context == GUIAnimationContext::ExitReturning)
    ReturnCharacterToGameBoard();
}

void NivoraExtenderScreen::OnPlayButtonPressed() {
  _moreMovesButton->interactable = false;
  CallAfter(this, Seconds(PLAY_BUTTON_ACTIVE_AGAIN_DELAY),
            [this] { _moreMovesButton->interactable = true; });
  // Written before Buy, because the purchase data points to this offer and the move flyers read
  // its count.
  if (_currentOffer && _bonusExtenderEventInstance) _currentOffer->offerMoves = BonusMoves();
  Buy();
}

Task<> NivoraExtenderScreen::Buy() {
  if (_isClosingScreen || _isBusy || !_currentOffer) co_return;
  const auto purchase = MakeShared<ExtenderOfferTransactionData>();
  purchase->stackedExtenderOffer = _currentOffer;
  purchase->extenderTypeId = _extenderTypeID;
  // Followed from before the purchase, which may finish applying its boosts at once.
  const Ref<Match3Logic> logic = Match3Manager::Instance()->logic;
  const TaskSource<> boostsApplied;
  Match3Logic::OnApplyBoostsFinished.Add(logic, [boostsApplied] { boostsApplied.SetResult(); });
  // Held across the wait, so neither a second purchase nor a close can start while this one is
  // pending.
  _isBusy = true;
  const bool isPaid = co_await Service::Get<RewardService>()->ConsumeReward(purchase, true);
  _isBusy = false;
  // The offer stays in place and _isBusy is clear again, so the player can return from the store
  // and retry.
  if (!isPaid) {
    WindowManager::Instance()->NavigateTo(
        "NivoraStorePopup", WindowViewConfiguration::With({{"howTheUserArrivedAtPurchasing",
                                                            _howTheUserArrivedAtPurchasing}}));
    co_return;
  }
  ExtenderPurchased();
  _isClosingScreen = true;
  ZRGame::Instance()->UI()->SendExtenderMoveFlyers(_extraMovesText->transform->Position(),
                                                   _currentOffer->offerMoves);
  WindowManager::Instance()->Back(true);
  if (const auto audio = AudioManager::Instance()) audio->TransitionToNormalSnapShot();
  OnPurchased();
  // An offer without boosts has nothing to wait for and resumes at once.
  if (ResumesAfterBoosts() && !_currentOffer->offerBoosts.empty()) co_await boostsApplied.AsTask();
  if (logic) logic->ChangeStateToPlaying();
}

void NivoraExtenderScreen::OnCloseButtonPressed() {
  if (_isBusy || _isClosingScreen) return;
  // The inventory and the game mode must both grant unlimited lives for the lost-life message to
  // be skipped.
  const bool livesAreFree =
      _inventoryService->HasUnlimitedLives() && IMatch3GameMode::Current()->hasUnlimitedLives();
  if (!_isLastChance || livesAreFree) return CloseScreen();
  // Stays true until the next Prepare, so both buttons remain without effect during the message
  // and the exit.
  _isBusy = true;
  InputManager::Instance()->AddLockContext(InputManagerLockContext::ScreenElementAnimating);
  _lostALifeMessageObject->SetActive(true);
  CallAfter(this, Seconds(LOST_A_LIFE_WINDOW_DELAY), [this] {
    // The lock taken above must be released before leaving, or input would stay blocked in the
    // windows that follow.
    InputManager::Instance()->RemoveLockContext(InputManagerLockContext::ScreenElementAnimating);
    _lostALifeMessageAnimator->Play(LOST_A_LIFE_EXIT_ANIMATION_NAME);
    CloseScreen();
  });
}

void NivoraExtenderScreen::CloseScreen() {
  // Set first, so that a return to the foreground during the exit does not fetch the character
  // again.
  _isClosingScreen = true;
  MetaMatch3Bridge::ShowRetryPopupOrQuit(false);
  ExtenderCloseButtonPressed(_isLastChance);
  if (_timer) _timer->Stop(true);
}

void NivoraExtenderScreen::OnTransitionComplete() {
  WindowManager::Instance()->ClosePopup(window->windowId);
  WindowManager::Instance()->NavigateTo("NivoraRetryPopup",
                                        WindowViewConfiguration::WithList({ScreenContext::retry}));
}

}  // namespace quillmoor
