#pragma once

#include "engine/core/Log.h"
#include "engine/time/DateTime.h"
#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"

namespace quillmoor {

class CurrencyDrivenRepeatableTrackProcessor;
class EventMatch3CollectRewardAnimator;
enum class TransactionType;

/// The configuration of a draw: won levels earn tickets, the backend names the winners, and
/// those who took part get a prize once the draw has officially closed.
class EventDataMatch3ProgressionSweepstakes : public EventDataMatch3Progression {
  ENGINE_TYPE(EventDataMatch3ProgressionSweepstakes, EventDataMatch3Progression)

 public:
  void Init() override;
  Shared<EventInstance> CreateInstance() override;
  /// Also only for a player of `minimumAge` or more.
  bool CanEventStart(DateTime utcNow, const EventService& eventService) const override;
  TimeSpan eventTerminationDelayTimeSpan() const {
    return _eventTerminationDelayTimeSpan.value_or(TimeSpan::Zero());
  }

  std::string eventTerminationDelay;  ///< How long after the end the draw stays open.
  AssetReferenceQuillmoor collectTicketAnimationObjectRef;
  AssetReferenceQuillmoor grandPrizeWinnerPopupRef, firstPrizeWinnerPopupRef;
  std::string participationPrizePopupTitle;  ///< A text key.
  AssetReferenceQuillmoor participationPrizeRef;
  bool useHelpshiftToNotifyWinner = false;
  std::string winnerReturnEmailAddress, winnerReturnEmailSubject;  ///< Text keys.
  std::string winnerReturnEmailBody;  ///< A text key; "{0}" takes the player's backend id.
  int minimumAge = 18;

 private:
  std::optional<TimeSpan> _eventTerminationDelayTimeSpan;  ///< None until parsed.
};

/// A draw: won levels add units of its ticket currency, each full step a ticket up to a cap.
class EventInstanceMatch3Sweepstakes : public EventInstanceMatch3Progression {
 public:
  static constexpr char PRIZE_TRACK_ASSET_FOLDER[] =
      "Assets/Data/Quillmoor/Events/EventSweepstakes/PrizeTrack/{0}.asset";
  static constexpr char HAS_RECEIVED_FINAL_TICKET[] = "HasReceivedFinalTicket";

  ~EventInstanceMatch3Sweepstakes() override;

  Task<> InitializeAsync(Shared<EventData> eventData, Shared<EventService> eventService) override;
  std::string GetPrizeTrackAssetFolder() const override { return PRIZE_TRACK_ASSET_FOLDER; }
  void OnPrizeTrackDataLoaded(Shared<PrizeTrackData> prizeTrackData) override;
  std::string GetProgressCurrencyInventoryId() const override;
  int GetProgressCurrencyQuantity() const override;
  int GetProgressMade() const override;
  void AddProgressCurrency(int amount) override;
  bool PayWithProgressCurrency(int amount, bool updatePrizeTrack) override;
  bool CanEventRewardProgressOnLevelWin() const override;
  bool HasEventCompleted(DateTime utcNow) const override;
  bool HasEventReachedMaxProgress() const override;
  bool HasProgressWidget(bool forDebugging) const override;
  bool HasProgressMeterAssociatedWithEndOfMatch3Round() const override;
  Ref<EventMatch3ProgressWidget> InstantiateProgressWidget(Ref<Transform> parent,
                                                           bool showPopup) override;
  Ref<EventMatch3ProgressWidget> InstantiateProgressWidgetForWinPopup(Ref<Transform> parent,
                                                                      bool showPopup) override;
  void AnimateProgressWidgetOnWinPopup() override;
  bool delayProgressWidgetAnimation() const override { return false; }
  bool ShouldShowToasterNotificationOnPlayingGame() const override;
  Task<> DisplayIconButton(Ref<RectTransform> parent, PopupLocation location) override;
  void SetInProgress(const Value& userData = {}) override;
  void EndEvent(const Value& userData = {}) override;
  void NotifyRewardAnimationComplete(int rewardIndex) override;
  ValueMap ConfigurePopup(Shared<EventPopupConfig> popupConfig, Action<> confirmCallback,
                          Action<bool> closeCallback) override;

  bool HasCollectedAllTheTickets() const;
  DateTime GetOfficialEndOfEventDate() const;
  int TicketResourceCustomValueProvider() const;
  /// Shows the player's win of the draw; `onComplete` follows once the win has been set up.
  void NotifyPrizeWinner(TransactionType transactionType, DateTime expiration, Action<> onComplete);
  /// The e-mail a winner writes to claim the prize: address, subject and body, escaped.
  std::string WinnerEmailLink() const;
  Shared<CurrencyDrivenRepeatableTrackProcessor> ticketTrack() const;

  Shared<EventDataMatch3ProgressionSweepstakes> eventDataMatch3Sweepstakes;
  bool isPlayerTheWinner = false;

 private:
  Ref<EventMatch3ProgressWidget> MakeWidget(Ref<Transform> parent, bool showPopup, int current);

  std::string _expirationTimeString;
  mutable bool _finalMeterAsked = false;
};

/// Under way: the progress popup once a UTC day where its configuration allows.
class SweepstakesMatch3InProgressEventState : public ProgressionMatch3InProgressEventState {
 public:
  explicit SweepstakesMatch3InProgressEventState(Shared<EventInstance> eventInstance);
  bool HasPopupForLocation(PopupLocation popupLocation) override;
};

/// After the end date: a participant's prize, then, at the official end, the event goes.
class SweepstakesEndedEventState : public Match3EndedEventState {
 public:
  using Match3EndedEventState::Match3EndedEventState;

  void Enter() override;
  void ChangeStateIfTime(DateTime utcNow) override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  void EndOfEventPopupDisplayed() override;

 private:
  Task<> DisplayEnd(Action<bool> onDisplayCompleted);
  Task<> GiveParticipationPrize();
  void CheckTheOfficialEnd(DateTime utcNow);
  void CallBack();
};

/// The player won the draw: the winner popup once, with the way to claim the prize.
class SweepstakesWinnerEventState : public EventState, public IPopupProvider {
 public:
  static constexpr char HAS_SEEN_WINNER_NOTIFICATION[] = "hasSeenWinnerNotification";

  SweepstakesWinnerEventState(Shared<EventInstance> eventInstance, TransactionType transactionType,
                              Action<> setupCallback);

  void Enter() override;
  void Exit() override;
  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  void OnPrizeClaimed();
  void OnPopupClosed(bool interruptFlow);

 private:
  Task<> Prepare();

  LoadOperation<Shared<EventPopupConfig>> _popupConfigAsyncOp;
  Action<> _setupCallback;
  TransactionType _transactionType;
  Action<bool> _onComplete;
  std::string _zuraDescriptionField = "grand_prize";
  bool _hasShownIconButton = false;
};

/// The draw's widget: a ticket that fills over the last fifth of the bar, and a ticket that flies
/// out when one is won.
class EventMatch3SweepstakesProgressWidget : public EventMatch3ProgressWidget {
  ENGINE_TYPE(EventMatch3SweepstakesProgressWidget, EventMatch3ProgressWidget)

 public:
  static constexpr float TICKET_BACKGROUND_ANIMATION_THRESHOLD = 0.8f;
  static constexpr char METER_FULL_TRIGGER[] = "meterFull";

  void Init(int currentProgress, int maxItems, DateTime deadline, bool interactable,
            Shared<EventInstanceMatch3> eventInstance) override;
  void Cleanup() override;
  void AnimatePrizeUnlock(int prizeIndex) override;
  /// The ticket's fill for a normalized bar value.
  static float TicketFill(float normalizedValue);

 protected:
  void OnProgressBarAnimationFinished(float progressBarValue) override;

 private:
  Task<> PlayTicket(int prizeIndex);
  void OnBarValue(float value);
  void FinishTicket();

  Ref<Button> _button;
  Ref<RectTransform> _prizeAnimatorStartRect;
  Ref<Image> _ticketBackgroundImagedFilled, _meterIconImage, _progressBarPrizeImage;
  Shared<EventInstanceMatch3Sweepstakes> _sweepstakesEventInstance;
  Ref<SceneObject> _prizeAnimatorObject;
  Ref<EventMatch3CollectRewardAnimator> _prizeAnimator;
  AssetReferenceQuillmoor _prefabRef;
};

}  // namespace quillmoor
