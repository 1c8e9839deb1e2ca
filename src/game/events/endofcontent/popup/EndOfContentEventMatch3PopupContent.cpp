/*
 * Drives the body of the end-of-content event popup (key counter, prize chests and the wait before
 * the track starts over) as a small state machine. Loading locks input, waits for the chests to
 * initialise, then goes on to a key animation, the countdown or rest. A key that reaches a chest
 * leads to the grant popup and back to whatever is still due; after the last chest comes a
 * countdown or a reset that reopens the popup. Each state reads the event and the prize track from
 * the content's parameters, so Initialize stores those before it makes the first state.
 */
#include "game/events/endofcontent/popup/EndOfContentEventMatch3PopupContent.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/events/EventService.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/endofcontent/popup/EndOfContentPopupKeyCount.h"
#include "game/events/endofcontent/popup/EndOfContentPrizeChestContentElementUI.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"
#include "game/startup/time/TimeSpanUtils.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(EndOfContentEventMatch3PopupContent) {
  ENGINE_FIELDS(_prizeChestContentElementUis, _timeLeftTillResetTextComponent, _timeLeft,
                _endOfContentPopupKeyCount);
}

namespace {

// Takes or releases two locks together, one for screen input and one for the Android back button.
// Whoever locks relies on a later state to unlock, so a path that ends without Lock(false) leaves
// the player unable to act.
void Lock(bool locked) {
  const Ref<InputManager> input = InputManager::Instance();
  if (!input) return;
  if (locked) {
    input->AddLockContext(InputManagerLockContext::ScreenElementAnimating);
    input->LockAndroidBackButton(AndroidBackButtonLockContext::Animation);
  } else {
    input->RemoveLockContext(InputManagerLockContext::ScreenElementAnimating);
    input->UnlockAndroidBackButton(AndroidBackButtonLockContext::Animation);
  }
}

// Builds the counter text against the last chest's threshold: 4 keys on a track whose last chest
// needs 20 give "4/20". Without a track the second number is 0.
std::string KeyText(int keys, const Shared<PrizeTrackProcessor>& track) {
  const int last = track ? track->GetProgressValueOfLastPrizeInTrack() : 0;
  return fmt::format("{}/{}", keys, last);
}

/// A state of the popup's own machine.
class EndOfContentState : public State {
 public:
  // Every state looks up the event and the track anew from the content's parameters, so a
  // transition needs to pass on the content alone. Either may stay null when its parameter is
  // absent, which is why the helpers below test them first.
  explicit EndOfContentState(Ref<EndOfContentEventMatch3PopupContent> content) : _content(content) {
    if (!content) return;
    const ValueMap& parameters = content->GetParamDict();
    if (const Value* event = parameters.Find(EventMatch3Popup::EVENT_INSTANCE))
      _eventInstance =
          event->As<Shared<EventInstanceMatch3>>().As<EventInstanceMatch3EndOfContent>();
    if (const Value* track = parameters.Find(EventMatch3Popup::PRIZE_TRACK))
      _prizeTrackProcessor = track->As<Shared<PrizeTrackProcessor>>();
  }
  virtual void DestroyState() {}
  virtual void OnPopupContentElementsVisible() {}

 protected:
  // Does nothing once the content or its machine is gone, so a callback that arrives late cannot
  // start a new state.
  void SetState(Shared<State> state) {
    if (_content && _content->stateMachine()) _content->stateMachine()->SetState(std::move(state));
  }
  bool PrizeDue() const { return _prizeTrackProcessor && _prizeTrackProcessor->ShouldAwardPrize(); }
  bool KeyToShow() const { return _eventInstance && _eventInstance->HasAKeyToVisuallyDisplay(); }
  int Nodes() const {
    return _prizeTrackProcessor ? int(_prizeTrackProcessor->GetPrizeTrackNodes().size()) : 0;
  }
  /// What follows a shown key or chest: the next of them, or rest.
  void ShowWhatIsDue();

  Ref<EndOfContentEventMatch3PopupContent> _content;
  Shared<EventInstanceMatch3EndOfContent> _eventInstance;
  Shared<PrizeTrackProcessor> _prizeTrackProcessor;
};

// The resting state. Entering it gives input back after loading or an animation, so a chain of
// animations has to end here or in another state that unlocks.
class IdleEndOfContentState : public EndOfContentState {
 public:
  using EndOfContentState::EndOfContentState;
  void Enter() override { Lock(false); }
};

class ResetEndOfContentState : public EndOfContentState {
 public:
  using EndOfContentState::EndOfContentState;
  void Enter() override;
};

class CountdownEndOfContentState : public EndOfContentState {
 public:
  // Serves both as the key of the saved reset time and as the name of the timer. The event
  // instance declares a constant with the same text.
  static constexpr char END_OF_CONTENT_ALL_PRIZES_TIME[] = "endOfContentAllPrizesTime";

  CountdownEndOfContentState(Ref<EndOfContentEventMatch3PopupContent> content, bool waitForLoad,
                             int numWaitForLoad)
      : EndOfContentState(content), _waitForLoad(waitForLoad), _numWaitForLoad(numWaitForLoad) {
    _timeService = Service::Get<TimeService>();
  }
  ~CountdownEndOfContentState() override { Stop(); }

  void Enter() override;
  void Exit() override { Stop(); }
  void DestroyState() override { Stop(); }
  // Used when the popup is opened during the wait: counts the chests as they report in and unlocks
  // at the last. With numWaitForLoad 3, the third report releases input. Each chest is
  // unsubscribed first, so it counts once.
  void PrizeChestContentElementInitialized(Ref<EndOfContentPrizeChestContentElementUI> element) {
    if (element) element->ElementInitialized.RemoveAll(this);
    if (++_numWaitForLoadThatHaveCompleted >= _numWaitForLoad) Lock(false);
  }

 private:
  // Can run several times, since Exit, DestroyState and the destructor all call it. The timer is
  // removed only if this state added it; one that was already running under the same name is left
  // alone.
  void Stop() {
    if (_timeService) {
      _timeService->OnRealtimeUpdate.RemoveAll(this);
      if (_ownsTimer) _timeService->RemoveTimer(END_OF_CONTENT_ALL_PRIZES_TIME);
    }
    _ownsTimer = false;
  }
  void OnTimeServiceRealTimeUpdate();
  Task<> TryAndConsumeTheDebit();

  std::string _previousButtonText;
  Action<> _previousButtonAction;
  DateTime _timeWhenReset;
  Shared<TimeService> _timeService;
  // True when the chests are still loading as the countdown starts. Enter then leaves input locked
  // and the last chest's report unlocks it.
  bool _waitForLoad = false;
  int _numWaitForLoad = 0;
  int _numWaitForLoadThatHaveCompleted = 0;
  // Set only when Enter added the timer itself, so Stop knows whether removing it is this state's
  // business.
  bool _ownsTimer = false;
  bool _paying = false;  ///< One payment at a time, and none once it went through.
  bool _paid = false;
};

class GivePrizeEndOfContentState : public EndOfContentState {
 public:
  static constexpr char JUMP_LEFT_CENTER[] = "JumpFromLefttoCenter";
  static constexpr char JUMP_CENTER_CENTER[] = "JumpFromCentertoCenter";
  static constexpr char JUMP_RIGHT_CENTER[] = "JumpFromRightToCenter";

  explicit GivePrizeEndOfContentState(Ref<EndOfContentEventMatch3PopupContent> content);
  ~GivePrizeEndOfContentState() override;
  void Enter() override;
  void OnPopupContentElementsVisible() override;

 private:
  void OnRewardAnimationForPrizeChestComplete(Ref<EndOfContentPrizeChestContentElementUI> element);
  void OnRewardServiceConsumeRewardSuccess(Shared<ITransaction> transaction, bool root);
  void OnPrizeGiveSequenceComplete();
  void HandleOnWindowHidden(Ref<Window> window);

  // Holds the reward as its transaction too; the success handler compares against that pointer to
  // recognise its own grant.
  Shared<PrizePopupConfig> _prizePopupConfig;
  Shared<CaptureGrantRewardPopupEvents> _eventListener;
  int _countCompleted = 0;
  bool _seenEventCompletedPopup = false;
  // Set once the track has recorded the chest, so a second success report cannot record it twice.
  bool _granted = false;
  Shared<PrizeTrackNode> _currentPrizeTrackNode;
};

// Animates a key that reaches no chest, then rests. The counter drives it through two events: one
// changes the text, the other ends the animation.
class NormalIncrementOfKeyVisualEndOfContentState : public EndOfContentState {
 public:
  using EndOfContentState::EndOfContentState;
  void Enter() override {
    // Marked as shown before the animation starts, so the key counts as seen even if the popup
    // closes halfway or there is no counter to animate.
    if (_eventInstance) _eventInstance->SetKeyAsVisuallyDisplayed();
    const auto counter = _content ? _content->GetEndOfContentPopupKey() : nullptr;
    if (!counter) return SetState(MakeShared<IdleEndOfContentState>(_content));
    counter->OnIncrementKeyByOneUI.Add(this, [this] {
      _content->GetEndOfContentPopupKey()->OnIncrementKeyByOneUI.RemoveAll(this);
      _content->SetKeyCountText(
          KeyText(_prizeTrackProcessor->GetProgressInPrizeTrack(), _prizeTrackProcessor));
    });
    counter->OnIncrementKeyByOneWithoutPrizeAnimationComplete.Add(this, [this] {
      _content->GetEndOfContentPopupKey()
          ->OnIncrementKeyByOneWithoutPrizeAnimationComplete.RemoveAll(this);
      SetState(MakeShared<IdleEndOfContentState>(_content));
    });
    // Started after both handlers are in place, so an event raised at once is not missed.
    counter->IncrementKeyByOneWithoutPrize();
  }
  // The handlers capture this state by raw pointer, so they have to leave the counter when the
  // state ends, even if the animation never finished.
  void Exit() override {
    if (const auto counter = _content ? _content->GetEndOfContentPopupKey() : nullptr) {
      RemoveAll(this, counter->OnIncrementKeyByOneUI,
                counter->OnIncrementKeyByOneWithoutPrizeAnimationComplete);
    }
  }
};

// Animates the key that reaches a chest and hands over to the giving state at the animation's
// marker.
class PrizeIncrementOfKeyVisualEndOfContentState : public EndOfContentState {
 public:
  using EndOfContentState::EndOfContentState;
  void Enter() override {
    const auto counter = _content ? _content->GetEndOfContentPopupKey() : nullptr;
    // Without a counter there is nothing to animate, but the chest is still due, so it is given
    // directly.
    if (!counter) return SetState(MakeShared<GivePrizeEndOfContentState>(_content));
    counter->OnIncrementKeyByOneUI.Add(this, [this] {
      _content->GetEndOfContentPopupKey()->OnIncrementKeyByOneUI.RemoveAll(this);
      // The text stops at the chest's own threshold rather than at the full progress. With a chest
      // at 5 and 7 keys earned, it shows 5 while that chest is given.
      const auto node = _eventInstance ? _eventInstance->GetCurrentPrizeTrackNode() : nullptr;
      const int keys =
          node ? node->currencyToObtain : _prizeTrackProcessor->GetProgressInPrizeTrack();
      _content->SetKeyCountText(KeyText(keys, _prizeTrackProcessor));
      // The keys count as shown only when the text has caught up with the progress. At 5 of 7
      // earned keys they stay pending, so once the chest is given the next chest or the plain key
      // animation still follows; with exactly 5 earned nothing is left over.
      if (_eventInstance && keys == _prizeTrackProcessor->GetProgressInPrizeTrack())
        _eventInstance->SetKeyAsVisuallyDisplayed();
    });
    counter->OnIncrementKeyByOneUIMarkerFired.Add(this, [this] {
      _content->GetEndOfContentPopupKey()->OnIncrementKeyByOneUIMarkerFired.RemoveAll(this);
      // The chest being reached is taken to be the first one not yet open, the same choice the
      // giving state makes when it enters.
      if (const auto chest =
              _content->GetPrizeChestContentElementUI(_content->GetIndexOfFirstUnopenedPrize())) {
        chest->PlayPrizeGrantedHeaderAnimation();
        chest->PlayPrizeGrantedHeaderAnimationFX();
      }
      SetState(MakeShared<GivePrizeEndOfContentState>(_content));
    });
    counter->IncrementKeyByOneWithPrize();
  }
  void Exit() override {
    if (const auto counter = _content ? _content->GetEndOfContentPopupKey() : nullptr) {
      RemoveAll(this, counter->OnIncrementKeyByOneUI, counter->OnIncrementKeyByOneUIMarkerFired);
    }
  }
};

// A due chest is tested before a pending key, because both can hold at once and the plain key
// animation marks the keys as shown and then rests, which would pass the chest by. Defined down
// here because it creates states that have to be complete types.
void EndOfContentState::ShowWhatIsDue() {
  if (PrizeDue())
    SetState(MakeShared<PrizeIncrementOfKeyVisualEndOfContentState>(_content));
  else if (KeyToShow())
    SetState(MakeShared<NormalIncrementOfKeyVisualEndOfContentState>(_content));
  else
    SetState(MakeShared<IdleEndOfContentState>(_content));
}

class LoadAndInitializeEndOfContentState : public EndOfContentState {
 public:
  using EndOfContentState::EndOfContentState;
  void Enter() override {
    Lock(true);
    LoadModels();
  }

 private:
  Task<> LoadModels();
  // Waits until as many chests have reported as the track has nodes, then picks the next state.
  // Pending chests and keys go before the countdown, so the player sees what was earned before the
  // wait.
  void PrizeChestContentElementInitialized(Ref<EndOfContentPrizeChestContentElementUI> element) {
    if (element) element->ElementInitialized.RemoveAll(this);
    if (++_elementsInitialized < Nodes()) return;
    if (PrizeDue() || KeyToShow())
      ShowWhatIsDue();
    else if (_countdownEndOfContentState)
      SetState(_countdownEndOfContentState);
    else
      SetState(MakeShared<IdleEndOfContentState>(_content));
  }

  int _elementsInitialized = 0;
  // Made while loading but possibly entered later, when the last chest has reported; null when
  // there is no wait to show.
  Shared<CountdownEndOfContentState> _countdownEndOfContentState;
};

Task<> LoadAndInitializeEndOfContentState::LoadModels() {
  // Keeps this state alive across the frame's wait and past the switch to the countdown further
  // down, after which the machine may no longer hold it.
  const Shared<State> self = SharedFrom(this);
  co_await NextFrame();
  _countdownEndOfContentState = nullptr;
  if (!_content || !_prizeTrackProcessor || !_eventInstance) {
    // Enter took the lock, and no later state will follow from here to release it.
    Lock(false);
    co_return;
  }
  // With every chest earned, the track starts over at once if a replay costs nothing or the saved
  // wait has run out; otherwise a countdown is prepared. This comes before the counts are read, so
  // they reflect the track after a reset.
  if (!_prizeTrackProcessor->ArePrizesRemaining()) {
    const auto previous = _eventInstance->GetCountdownPreviousTimeIfAvailable();
    if (!_eventInstance->hasCostToReplay() ||
        (previous && _eventInstance->IsPreviousCountdownTimeExpired(*previous))) {
      _eventInstance->Reset();
    } else {
      _countdownEndOfContentState = MakeShared<CountdownEndOfContentState>(_content, true, Nodes());
    }
  }
  int keys = _prizeTrackProcessor->GetProgressInPrizeTrack();
  // With a key still to show, the counter starts one short of what the animation will reach. With
  // a chest at 5 and 7 keys earned it starts at 4 and goes to 5; with no chest due it starts at 6
  // and goes to 7.
  if (KeyToShow()) {
    const auto node = _prizeTrackProcessor->GetCurrentPrizeTrackNode();
    keys = PrizeDue() && node ? node->currencyToObtain - 1 : keys - 1;
  }
  _content->SetKeyCountText(KeyText(std::max(0, keys), _prizeTrackProcessor));
  const auto nodes = _prizeTrackProcessor->GetPrizeTrackNodes();
  // True only when nothing is left to animate. Each chest then reports to the countdown rather
  // than to this state, which is no longer the current one.
  const bool countdownOnly = _countdownEndOfContentState && !PrizeDue() && !KeyToShow();
  if (countdownOnly) {
    // A popup opened during the wait goes into the wait at once; it unlocks once the chests are in.
    SetState(_countdownEndOfContentState);
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto element = _content->GetPrizeChestContentElementUI(int(i));
    if (!element) continue;
    if (countdownOnly) {
      const Shared<CountdownEndOfContentState> countdown = _countdownEndOfContentState;
      element->ElementInitialized.Add(
          countdown.get(), &CountdownEndOfContentState::PrizeChestContentElementInitialized);
    } else {
      element->ElementInitialized.Add(
          this, &LoadAndInitializeEndOfContentState::PrizeChestContentElementInitialized);
    }
    // Comes after the subscription, so a chest that reports during Init is still counted. The
    // second argument says whether the chest was already earned: with the last earned prize at 10,
    // chests at 5 and 10 are open and one at 20 is closed.
    element->Init(nodes[i], _prizeTrackProcessor->GetProgressValueOfLastPrizeEarned() >=
                                nodes[i]->currencyToObtain);
  }
}

// Giving a chest.

GivePrizeEndOfContentState::GivePrizeEndOfContentState(
    Ref<EndOfContentEventMatch3PopupContent> content)
    : EndOfContentState(content) {
  _eventListener = MakeShared<CaptureGrantRewardPopupEvents>();
  // Taken when the state is made and kept, because recording the award later moves the track on
  // and the current node would then be a different chest.
  _currentPrizeTrackNode = _eventInstance ? _eventInstance->GetCurrentPrizeTrackNode() : nullptr;
  _prizePopupConfig = MakeShared<PrizePopupConfig>();
  _prizePopupConfig->onWindowPreHideShowIHideableGroup = true;
  _prizePopupConfig->rewardStatus = RewardStatus::NotProcessed;
  const auto reward = _currentPrizeTrackNode ? _currentPrizeTrackNode->rewardToGrant : nullptr;
  _prizePopupConfig->rewardToGrant = reward;
  _prizePopupConfig->transaction = reward;
  _prizePopupConfig->listenerForGrantPopupEvents = _eventListener;
  _prizePopupConfig->rewardService = Service::Get<RewardService>();
  if (reward && reward->rewardRendererDataConfig)
    _prizePopupConfig->popupMessage =
        Localized(reward->rewardRendererDataConfig->displayNameLocalizationKey);
}

// This state has no Exit, so the remaining subscriptions end here. Both event sources outlive the
// state and hold a raw pointer to it.
GivePrizeEndOfContentState::~GivePrizeEndOfContentState() {
  RewardService::OnRewardServiceConsumedTransactionSuccessfully.RemoveAll(this);
  if (const Ref<WindowManager> windows = WindowManager::Instance())
    windows->OnWindowHidden.RemoveAll(this);
}

void GivePrizeEndOfContentState::Enter() {
  _eventListener->OnGrantRewardPopupClosed.Add(
      this, &GivePrizeEndOfContentState::OnPrizeGiveSequenceComplete);
  // The first unopened chest is the one to give. If there is none, or the track has no current
  // node, the state goes to rest, which also unlocks input.
  const int index = _content ? _content->GetIndexOfFirstUnopenedPrize() : -1;
  const auto chest = _content ? _content->GetPrizeChestContentElementUI(index) : nullptr;
  if (!chest || !_currentPrizeTrackNode)
    return SetState(MakeShared<IdleEndOfContentState>(_content));
  chest->ElementGranted.Add(this,
                            &GivePrizeEndOfContentState::OnRewardAnimationForPrizeChestComplete);
  static constexpr const char* kJumps[] = {JUMP_LEFT_CENTER, JUMP_CENTER_CENTER, JUMP_RIGHT_CENTER};
  // The jump depends on where the chest stands: index 0 jumps from the left, 1 from the centre and
  // 2 from the right. Further chests get an empty animation name.
  chest->PlayAnimation(index >= 0 && index < 3 ? kJumps[index] : "");
}

// Runs when the chest's own animation is done. It listens for the grant before opening the grant
// popup, so the success report cannot be missed, and then unlocks input so the player can use that
// popup.
void GivePrizeEndOfContentState::OnRewardAnimationForPrizeChestComplete(
    Ref<EndOfContentPrizeChestContentElementUI> element) {
  RewardService::OnRewardServiceConsumedTransactionSuccessfully.Add(
      this, &GivePrizeEndOfContentState::OnRewardServiceConsumeRewardSuccess);
  if (element) {
    element->ElementGranted.RemoveAll(this);
    element->SetOpenAnimationState();
  }
  _countCompleted = 0;
  if (_prizeTrackProcessor) {
    const int earned = _prizeTrackProcessor->GetProgressValueOfLastPrizeEarned();
    // Counts the chests the track has recorded as earned. With thresholds 5, 10 and 20 and a last
    // earned value of 10 the result is 2, which both analytics events use as the milestone number.
    for (const auto& node : _prizeTrackProcessor->GetPrizeTrackNodes())
      if (node->currencyToObtain <= earned) ++_countCompleted;
  }
  const Shared<EventService> service =
      _eventInstance ? _eventInstance->eventService.Lock() : nullptr;
  if (service && service->zuraService)
    service->zuraService->SendEventMilestoneProgressEvent(_eventInstance->GetZuraId(),
                                                          _countCompleted);
  _prizePopupConfig->Open("GrantRewardPopup");
  Lock(false);
}

void GivePrizeEndOfContentState::OnRewardServiceConsumeRewardSuccess(
    Shared<ITransaction> transaction, bool) {
  // The event is static and reports every reward consumed in the game, so anything but this
  // popup's own transaction is ignored.
  if (!_prizePopupConfig || transaction != _prizePopupConfig->transaction) return;
  RewardService::OnRewardServiceConsumedTransactionSuccessfully.RemoveAll(this);
  // The popup granted the chest: the track records it as earned, without granting it again.
  if (const auto single = _prizeTrackProcessor.As<SinglePrizeTrackProcessor>();
      single && _currentPrizeTrackNode && !std::exchange(_granted, true))
    single->AwardPrizeInTrack(_currentPrizeTrackNode, false);
}

// Only reports the reward. The next state is chosen when the event popup's elements become visible
// again, in OnPopupContentElementsVisible.
void GivePrizeEndOfContentState::OnPrizeGiveSequenceComplete() {
  _eventListener->OnGrantRewardPopupClosed.RemoveAll(this);
  const Shared<EventService> service =
      _eventInstance ? _eventInstance->eventService.Lock() : nullptr;
  if (service && service->zuraService && _currentPrizeTrackNode)
    service->zuraService->SendRewardBonusEvent(_currentPrizeTrackNode->rewardToGrant, "event",
                                               _eventInstance->GetZuraId(),
                                               "milestone_" + std::to_string(_countCompleted));
}

// Decides what follows a given chest. While prizes remain, the next chest or key is shown. After
// the last one, a free replay goes through the completed popup and then a reset, while a replay
// with a cost goes into the countdown.
void GivePrizeEndOfContentState::OnPopupContentElementsVisible() {
  if (_prizeTrackProcessor && _prizeTrackProcessor->ArePrizesRemaining()) return ShowWhatIsDue();
  if (const Ref<WindowManager> windows = WindowManager::Instance()) windows->Back();
  if (!_eventInstance) return;
  if (!_eventInstance->hasCostToReplay()) {
    // The elements can become visible more than once while this state is current; the completed
    // popup is opened and listened for a single time.
    if (std::exchange(_seenEventCompletedPopup, true)) return;
    if (const Ref<WindowManager> windows = WindowManager::Instance()) {
      windows->OnWindowHidden.Add(this, &GivePrizeEndOfContentState::HandleOnWindowHidden);
      windows->NavigateTo("NivoraOutOfLevelsCompletedPopup", nullptr,
                          NavigationActionPriority::ExecuteWhenReady);
    }
    return;
  }
  // The chests are loaded by now, so there is nothing to wait for and the countdown unlocks input
  // itself.
  SetState(MakeShared<CountdownEndOfContentState>(_content, false, 0));
}

// Fires for every window that closes, so it waits for the completed popup in particular before it
// starts the reset.
void GivePrizeEndOfContentState::HandleOnWindowHidden(Ref<Window> window) {
  if (!window || window->windowId != "NivoraOutOfLevelsCompletedPopup") return;
  if (const Ref<WindowManager> windows = WindowManager::Instance())
    windows->OnWindowHidden.RemoveAll(this);
  SetState(MakeShared<ResetEndOfContentState>(_content));
}

// The wait after the last chest.

void CountdownEndOfContentState::Enter() {
  if (!_content || !_eventInstance) return;
  _content->ToggleKeyCount(false);
  _content->ToggleTimeLeft(true);
  const DateTime now = _timeService ? _timeService->UtcNow() : DateTime::UtcNow();
  const auto previous = _eventInstance->GetCountdownPreviousTimeIfAvailable();
  // A missing or unreadable saved time starts a new wait of 24 hours, which is saved straight
  // away. A wait begun at 10:00 UTC ends at 10:00 the next day; reopening the popup at 15:00 reads
  // that time back and shows 19 hours left, not 24.
  const auto parsed = previous ? TimeConstants::TryFromUniversalString(*previous) : std::nullopt;
  if (parsed) {
    _timeWhenReset = parsed->ToUniversalTime();
  } else {
    _timeWhenReset = now + TimeSpan::FromHours(24);
    _eventInstance->SetEventProgressValue(END_OF_CONTENT_ALL_PRIZES_TIME,
                                          TimeConstants::ToUniversalString(_timeWhenReset));
  }
  if (_timeService) {
    _timeService->OnRealtimeUpdate.Add(this,
                                       &CountdownEndOfContentState::OnTimeServiceRealTimeUpdate);
    // TimeSpan::MinValue is taken to mean that no timer of this name exists. The timer is added
    // only then, so reopening the popup does not add a second one.
    if (_timeService->GetTimerRemainingTime(END_OF_CONTENT_ALL_PRIZES_TIME, true) ==
        TimeSpan::MinValue()) {
      _ownsTimer = true;
      const Ref<EndOfContentEventMatch3PopupContent> content = _content;
      _timeService->AddTimer(
          END_OF_CONTENT_ALL_PRIZES_TIME, _timeWhenReset, Bind(content, [content](const Value&) {
            if (content && content->stateMachine())
              content->stateMachine()->SetState(MakeShared<ResetEndOfContentState>(content));
          }));
    }
  }
  _previousButtonText = _content->GetConfirmationButtonText();
  _previousButtonAction = _content->GetConfirmationAction();
  const Shared<CountdownEndOfContentState> self = SharedFrom(this).As<CountdownEndOfContentState>();
  // The popup keeps this action for as long as it likes, so it holds the state weakly; a press
  // after the state has gone does nothing.
  const Ref<State> weak = self;
  _content->SetConfirmationAction([weak] {
    if (const auto state = weak.Lock().As<CountdownEndOfContentState>())
      state->TryAndConsumeTheDebit();
  });
  const auto price = _content->GetCoinDebitTransactionSpeedUpPrizes();
  _content->SetConfirmationButtonText(
      Localized("play_now", price ? price->GetAdvancedTextQuantityString() : ""));
  // Called once by hand so the remaining time is there at once and not only from the next tick.
  OnTimeServiceRealTimeUpdate();
  if (!_waitForLoad) Lock(false);
}

void CountdownEndOfContentState::OnTimeServiceRealTimeUpdate() {
  if (!_content) return;
  const DateTime now = _timeService ? _timeService->UtcNow() : DateTime::UtcNow();
  // Clamped at zero, so a tick that comes after the reset time does not show a negative span.
  _content->SetTimeLeftTillResetText(
      TimeSpanUtils::FormatTimeSpanToString(std::max(TimeSpan::Zero(), _timeWhenReset - now)));
}

// Ends the wait for coins. A failed payment opens the store and leaves the state as it was, so the
// player can press again; a successful one is reported to analytics and goes on to the reset.
Task<> CountdownEndOfContentState::TryAndConsumeTheDebit() {
  const Shared<State> self = SharedFrom(this);
  // A second press, or the reset flow repeating this press, never pays twice.
  if (_paying || _paid || !_content) co_return;
  const auto price = _content->GetCoinDebitTransactionSpeedUpPrizes();
  const auto rewards = Service::Get<RewardService>();
  if (!price || !rewards) co_return;
  // Set before the wait for the payment, because the button still works while the payment is
  // running.
  _paying = true;
  const bool paid = co_await rewards->ConsumeReward(price, true);
  _paying = false;
  if (!paid) {
    WindowManager::Instance()->NavigateTo(
        "NivoraStorePopup",
        WindowViewConfiguration::With(
            {{"howTheUserArrivedAtPurchasing", Value(std::string("end_of_content"))}}),
        NavigationActionPriority::ExecuteWhenReady);
    co_return;
  }
  // Stays set for the life of this state, unlike the paying flag, and is set before the reset
  // starts because the reset can trigger the old popup's button again.
  _paid = true;
  const Shared<EventService> service =
      _eventInstance ? _eventInstance->eventService.Lock() : nullptr;
  if (service && service->zuraService)
    service->zuraService->SendCoinPurchaseEvent("eoc_speedup", 1, 1, price->GetRewardCount(), "",
                                                "");
  SetState(MakeShared<ResetEndOfContentState>(_content));
}

// The reset.

/// One frame after a reset, opens the event's popup again and lets the old one end as the new one
/// does.
class ResetEndOfContentUIFlow : public Object {
 public:
  explicit ResetEndOfContentUIFlow(Ref<EventMatch3Popup> popup) : _popup(popup) {}
  ~ResetEndOfContentUIFlow() override {
    if (const Ref<WindowManager> windows = WindowManager::Instance()) {
      RemoveAll(this, windows->OnWindowShown, windows->OnWindowHidden);
    }
  }
  Task<> Execute() {
    // Nobody else owns the flow: this reference carries it over the frame's wait, and the member
    // set below carries it from there.
    const Shared<ResetEndOfContentUIFlow> self = SharedFrom(this).As<ResetEndOfContentUIFlow>();
    co_await NextFrame();
    const auto event = EventService::ActiveEventOfType<EventInstanceMatch3EndOfContent>();
    const Ref<WindowManager> windows = WindowManager::Instance();
    if (!event || !windows) co_return;
    _self = self;  // Kept until the reopened popup has gone.
    windows->OnWindowShown.Add(this, &ResetEndOfContentUIFlow::HandleWindowManagerOnWindowShown);
    event->OnIconButtonClicked();
  }

 private:
  // Only after the reopened popup has been shown does the flow listen for popups closing, so an
  // earlier close of the same window id is not mistaken for it.
  void HandleWindowManagerOnWindowShown(Ref<Window> window) {
    if (!window || window->windowId != "NivoraEventMatch3Popup") return;
    const Ref<WindowManager> windows = WindowManager::Instance();
    windows->OnWindowShown.RemoveAll(this);
    windows->OnWindowHidden.Add(this, &ResetEndOfContentUIFlow::HandleWindowManagerOnWindowHidden);
  }
  void HandleWindowManagerOnWindowHidden(Ref<Window> window) {
    if (!window || window->windowId != "NivoraEventMatch3Popup") return;
    WindowManager::Instance()->OnWindowHidden.RemoveAll(this);
    const auto shown = window->windowLogic.As<EventMatch3Popup>();
    // The old popup is ended only if it is a different object and still active. It follows the new
    // one's outcome: closed by its confirmation button, the old one confirms as well; closed
    // otherwise, the old one exits.
    if (_popup && _popup != shown && _popup->sceneObject->ActiveInHierarchy()) {
      if (shown && shown->confirmationButtonPressed)
        _popup->OnConfirmationButtonClicked();
      else
        _popup->ExitButton();
    }
    // May destroy this object, so nothing after it may touch a member.
    _self = nullptr;
  }

  Ref<EventMatch3Popup> _popup;
  Shared<ResetEndOfContentUIFlow> _self;
};

void ResetEndOfContentState::Enter() {
  if (!_content) return;
  // Started before the event is reset, but it waits a frame before it opens anything, so the
  // reopened popup finds the event reset and input unlocked.
  MakeShared<ResetEndOfContentUIFlow>(_content->GetEventMatch3Popup())->Execute();
  if (_eventInstance) _eventInstance->Reset();
  Lock(false);
}

}  // namespace

// The content.

void EndOfContentEventMatch3PopupContent::Initialize(Ref<EventMatch3Popup> windowLogic,
                                                     const ValueMap& parameters) {
  _eventMatch3Popup = windowLogic;
  // Has to come before the first state is made at the end, since states read the event and the
  // track from here in their constructor.
  _parameterDictionary = parameters;
  if (const Value* event = parameters.Find(EventMatch3Popup::EVENT_INSTANCE))
    _eventInstance = event->As<Shared<EventInstanceMatch3>>().As<EventInstanceMatch3EndOfContent>();
  if (const Value* track = parameters.Find(EventMatch3Popup::PRIZE_TRACK))
    _prizeTrackProcessor = track->As<Shared<PrizeTrackProcessor>>();
  ToggleTimeLeft(false);
  ToggleKeyCount(true);
  _stateMachine->SetState(MakeShared<LoadAndInitializeEndOfContentState>(this));
}

// Lets the current state drop its timer and update subscription, then releases input, which a
// popup closed during loading or an animation would otherwise leave locked.
void EndOfContentEventMatch3PopupContent::Terminate() {
  TellState(_stateMachine, &EndOfContentState::DestroyState);
  for (const auto& chest : _prizeChestContentElementUis)
    if (chest) chest->Terminate();
  Lock(false);
}

// The chests are switched first, so a state that reacts by animating one finds it visible. States
// are told only when the elements appear, not when they vanish.
void EndOfContentEventMatch3PopupContent::SetPopupContentElementsVisible(bool isVisible) {
  for (const auto& chest : _prizeChestContentElementUis)
    if (chest) chest->SetVisible(isVisible);
  if (!isVisible) return;
  TellState(_stateMachine, &EndOfContentState::OnPopupContentElementsVisible);
}

void EndOfContentEventMatch3PopupContent::ExitButton(bool) {
  for (const auto& chest : _prizeChestContentElementUis)
    if (chest) chest->ScaleToZero();
}

// Returns null outside the list, so the -1 of GetIndexOfFirstUnopenedPrize can be passed in
// directly. An entry can be null as well, so callers test the result.
Ref<EndOfContentPrizeChestContentElementUI>
EndOfContentEventMatch3PopupContent::GetPrizeChestContentElementUI(int index) const {
  return index >= 0 && index < std::ssize(_prizeChestContentElementUis)
             ? _prizeChestContentElementUis[std::size_t(index)]
             : nullptr;
}

// Skips empty slots and returns -1 when every chest is open. It relies on the chests' own open
// state, not on the track, so a chest has to be set open before the next one can be found.
int EndOfContentEventMatch3PopupContent::GetIndexOfFirstUnopenedPrize() const {
  for (std::size_t i = 0; i < _prizeChestContentElementUis.size(); ++i)
    if (_prizeChestContentElementUis[i] && !_prizeChestContentElementUis[i]->IsOpen())
      return int(i);
  return -1;
}

void EndOfContentEventMatch3PopupContent::SetKeyCountText(const std::string& text) {
  if (_endOfContentPopupKeyCount) _endOfContentPopupKeyCount->SetKeyCountText(text);
}
void EndOfContentEventMatch3PopupContent::ToggleKeyCount(bool active) {
  if (_endOfContentPopupKeyCount) _endOfContentPopupKeyCount->sceneObject->SetActive(active);
}
void EndOfContentEventMatch3PopupContent::ToggleTimeLeft(bool active) {
  if (_timeLeft) _timeLeft->SetActive(active);
  if (_timeLeftTillResetTextComponent)
    _timeLeftTillResetTextComponent->sceneObject->SetActive(active);
}
void EndOfContentEventMatch3PopupContent::SetTimeLeftTillResetText(const std::string& text) {
  if (_timeLeftTillResetTextComponent) _timeLeftTillResetTextComponent->SetText(text);
}
std::string EndOfContentEventMatch3PopupContent::GetConfirmationButtonText() const {
  return _eventMatch3Popup ? _eventMatch3Popup->GetButtonText() : "";
}
void EndOfContentEventMatch3PopupContent::SetConfirmationButtonText(const std::string& text) {
  if (_eventMatch3Popup) _eventMatch3Popup->SetButtonText(text);
}
// Gives an empty action when the popup is gone, so the caller has to be ready for one that cannot
// be called.
Action<> EndOfContentEventMatch3PopupContent::GetConfirmationAction() const {
  return _eventMatch3Popup ? _eventMatch3Popup->GetOnConfirmationButtonClicked() : Action<>();
}
void EndOfContentEventMatch3PopupContent::SetConfirmationAction(Action<> action) {
  if (_eventMatch3Popup) _eventMatch3Popup->SetOnConfirmationButtonClicked(std::move(action));
}
Shared<RewardData> EndOfContentEventMatch3PopupContent::GetCoinDebitTransactionSpeedUpPrizes()
    const {
  return _eventInstance ? _eventInstance->GetCoinDebitTransactionSpeedUpPrizes() : nullptr;
}
void EndOfContentEventMatch3PopupContent::HideEventMatch3Popup() {
  if (_eventMatch3Popup) _eventMatch3Popup->SimulateWindowOnBackground();
}
void EndOfContentEventMatch3PopupContent::ShowEventMatch3Popup() {
  if (_eventMatch3Popup) _eventMatch3Popup->SimulateWindowOnForeground();
}
// Redraws only: the count is read from the track, so the track has to be emptied beforehand for
// the text to start again at 0. All chests go back to their closed pose.
void EndOfContentEventMatch3PopupContent::Reset() {
  const int keys = _prizeTrackProcessor ? _prizeTrackProcessor->GetProgressInPrizeTrack() : 0;
  SetKeyCountText(KeyText(keys, _prizeTrackProcessor));
  for (const auto& chest : _prizeChestContentElementUis)
    if (chest) chest->SetCloseAnimationState();
}

}  // namespace quillmoor
