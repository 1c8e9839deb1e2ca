/*
 * Runs a live match-3 event in which won levels fill a prize track. The configuration creates the
 * instance, and InitializeAsync loads the track into prizeTrackProcessor, which holds the progress
 * and stays null until then. During a level the game start resets the counters, the first move
 * records the attempt in the save, and AwardProgressBackEnd decides whether the win counts. In
 * first-time-win mode these steps share the last level's address and its play count, so their
 * order matters. The win popup and progress bar turn the track's running total into progress
 * within one segment.
 */
#include "game/events/progression/EventInstanceMatch3Progression.h"

#include <fmt/format.h>

#include "engine/assets/Downloads.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/EventService.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/match3/EventAnalytics.h"
#include "game/events/match3/EventMatch3IconButton.h"
#include "game/events/match3/Match3LevelStrategyEvent.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/hud/panels/ToasterNotification.h"
#include "game/ui/hud/widgets/ProgressBar.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"
#include "game/ui/screens/localization/Localization.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventDataMatch3Progression) {
  ENGINE_FIELDS(firstTimeWin, eventGivesCurrency, dontShowFTWWidgets, prizeTrackDataAssetName,
                toasterMessageLocalizationKey, toasterTimeToDisplay, showToasterAfterThisManyMoves,
                showToasterBackgroundImage, engagementStratificationPrizeTrackDictionary);
}
ENGINE_DESCRIBE(ProgressionEventPopupConfig) { ENGINE_FIELDS(showConfetti); }

Shared<EventInstance> EventDataMatch3Progression::CreateInstance() {
  return MakeShared<EventInstanceMatch3Progression>();
}

// The answer is the base's alone. The rest is a side effect on the save, so merely asking while
// the event's dates are active can close it for a player below the required level.
bool EventDataMatch3Progression::CanEventStart(DateTime utcNow,
                                               const EventService& eventService) const {
  // Asked before the save is touched, so closing the event below does not change the answer of
  // this same call.
  const bool starts = EventDataMatch3::CanEventStart(utcNow, eventService);
  if (activeDateTime.IsInRange(utcNow) && !MeetsLevelRequirement(eventService.memoryCard) &&
      eventService.memoryCard && eventService.memoryCard->eventsSaveData) {
    // Closed for this player for good, even once the level is reached.
    eventService.memoryCard->eventsSaveData->InitEventProgress(Id());
    eventService.memoryCard->eventsSaveData->SetComplete(Id(), true);
  }
  return starts;
}

namespace {

// Prefers the server's clock and falls back to the device's when no service is at hand. The time
// of day is cut off, so the boot promo's check and its stored stamp both deal in whole dates.
DateTime TodayUtc(const Ref<EventService>& service) {
  const Shared<EventService> events = service.Lock();
  const DateTime now =
      events && events->timeService ? events->timeService->GetServerTimeUtc() : DateTime::UtcNow();
  return now.Date();
}

}  // namespace

// The three events are static and outlive the instance, so every handler must come off here, even
// if the event was never ended or unregistered.
EventInstanceMatch3Progression::~EventInstanceMatch3Progression() {
  RemoveAll(this, Match3TurnDirector::OnNewMove, NivoraExtenderScreen::ExtenderPurchased,
            Match3Logic::OnPlayingGame);
}

Task<> EventInstanceMatch3Progression::InitializeAsync(Shared<EventData> eventData,
                                                       Shared<EventService> service) {
  // Holds a strong reference for the whole coroutine, so the instance survives each wait even if
  // the service lets go of it.
  const Shared<EventInstanceMatch3Progression> self =
      SharedFrom(this).As<EventInstanceMatch3Progression>();
  // The match-3 part runs on in its own time: the loads below start at once.
  const Task<> base = EventInstanceMatch3::InitializeAsync(eventData, service);
  // Set before the loads, since both the currency load and the prize track's path read it.
  progressionEventData = eventData.As<EventDataMatch3Progression>();
  // Termination can arrive during any wait, so the flag is tested again before each further load.
  if (_eventTerminating) co_return;
  // An event of the main map plays the main map's levels, as the base chose; the journey, on lives
  // of its own, keeps its own count even on a map of no name.
  if (!CanUseNormalPlayButton() || keepsLivesOfItsOwn())
    _levelStrategy = InstanceEventLevelStrategy(service->memoryCard, match3Config());
  co_await LoadCurrencyData();
  if (_eventTerminating) co_return;
  co_await LoadPrizeTrackData();
  co_await base;
  // The skin is read only once the base's part has finished. A skin of another type leaves the
  // counter empty, and delayProgressWidgetAnimation then answers false.
  if (const auto skin = progressionSkinData()) winPanelHudAnimation = skin->winPanelHudAnimation();
}

Shared<IMatch3LevelStrategy> EventInstanceMatch3Progression::InstanceEventLevelStrategy(
    Shared<MemoryCard> memoryCard, Shared<EventDataMatch3> match3EventData) {
  // The strategy gets a non-owning Ref back to the event. A Shared one would make a cycle if the
  // event keeps the strategy, and neither would be freed.
  return MakeShared<Match3LevelStrategyEvent>(std::move(memoryCard), std::move(match3EventData),
                                              Ref<EventInstanceMatch3>(this));
}

Task<> EventInstanceMatch3Progression::LoadCurrencyData() {
  return LoadProgressCurrencyRewardData(progressionEventData &&
                                        progressionEventData->eventGivesCurrency);
}

std::string EventInstanceMatch3Progression::GetPrizeTrackAssetPath() const {
  // The dictionary may swap the default track name for one that suits the player's engagement
  // tier.
  const std::string name =
      progressionEventData ? NameForEngagementTier(
                                 progressionEventData->prizeTrackDataAssetName,
                                 progressionEventData->engagementStratificationPrizeTrackDictionary)
                           : "";
  // The folder is a pattern, not a plain directory: its {0} takes the track's name. As the pattern
  // comes from a virtual call, fmt can't check it at compile time, so an override must supply a
  // valid one with that placeholder.
  return fmt::format(fmt::runtime(GetPrizeTrackAssetFolder()), name);
}

Task<> EventInstanceMatch3Progression::LoadPrizeTrackData() {
  const auto configs = Service::Get<GameConfigService>();
  const std::string address = GetPrizeTrackAssetPath();
  // Without the asset the event goes on with no track. That is why the other methods test
  // prizeTrackProcessor before they use it.
  if (!Assets::Exists(address)) {
    Log::Warning(fmt::format("The live event {} has no prize track at {}", Id(), address));
    co_return;
  }
  // The callback may fire after the instance is gone, so it holds a Ref and locks it first.
  const Ref<EventInstanceMatch3Progression> weak = this;
  if (configs) {
    prizeTrackDataAsyncOperationHandle = configs->GetConfig<PrizeTrackData>(
        address, Action<Shared<PrizeTrackData>>([weak](Shared<PrizeTrackData> data) {
          if (const auto self = weak.Lock().As<EventInstanceMatch3Progression>())
            self->OnPrizeTrackDataLoaded(data);
        }));
    co_await prizeTrackDataAsyncOperationHandle.AsTask();
    co_await NextFrame();  // The callback follows the load.
  } else {
    // With no config service the asset is loaded directly. No callback is involved here, so the
    // result is handed over by this coroutine itself.
    prizeTrackDataAsyncOperationHandle = Assets::Load<PrizeTrackData>(address);
    if (const auto data = co_await prizeTrackDataAsyncOperationHandle.AsTask())
      OnPrizeTrackDataLoaded(data);
  }
}

void EventInstanceMatch3Progression::OnPrizeTrackDataLoaded(Shared<PrizeTrackData> prizeTrackData) {
  // A load that ends after termination is dropped, so no processor is built for an event that is
  // shutting down.
  if (!prizeTrackData || _eventTerminating) return;
  prizeTrackProcessor = prizeTrackData->CreateInstance(SharedFrom(this));
  // Must come before the completion test. A repeatable track that was used up and paid out would
  // otherwise look completed and end the event; the reset clears the reward flag that the test
  // relies on.
  CheckAndResetRepeatablePrizeTrack();
  const Shared<EventService> service = eventService.Lock();
  if (service && service->timeService && HasEventCompleted(service->timeService->UtcNow()))
    EndEvent();
}

void EventInstanceMatch3Progression::CheckAndResetRepeatablePrizeTrack() {
  // Only a single track whose last prize repeats, and which has no prizes left, is reset. In every
  // other case the cast or one of the tests fails and the save is left alone.
  const auto single = prizeTrackProcessor.As<SinglePrizeTrackProcessor>();
  if (!single || !single->repeatLastPrizeNode() || single->ArePrizesRemaining()) return;
  single->SetProgressToRepeatFinalPrize();
  // Clears the flag along with the progress. Left set, it would count the repeated prize as
  // already given once the track runs out again.
  if (const auto events = saveData()) events->SetRewardGiven(Id(), false);
}

void EventInstanceMatch3Progression::SetFirstRun(const Value&) {
  Become<ProgressionMatch3FirstRunEventState>();
}

void EventInstanceMatch3Progression::SetInProgress(const Value&) {
  Become<ProgressionMatch3InProgressEventState>();
}

void EventInstanceMatch3Progression::EndEvent(const Value& userData) {
  EventInstanceMatch3::EndEvent(userData);
  // Moves made after the end must no longer count attempts or raise the toast, even if the level
  // is still being played.
  StopFollowingTheMoves();
}

void EventInstanceMatch3Progression::Terminate() {
  if (const auto skin = progressionSkinData()) skin->UnloadSkinAssets();
  EventInstanceMatch3::Terminate();
}

Shared<EventMatch3ProgressionSkinData> EventInstanceMatch3Progression::progressionSkinData() const {
  return skinData.As<EventMatch3ProgressionSkinData>();
}

Shared<Sprite> EventInstanceMatch3Progression::GetIndividualIconTierSprite(int index) const {
  const auto skin = progressionSkinData();
  return skin ? skin->GetIndividualIconTierSprite(index) : nullptr;
}

// Besides the base's own reasons, the event is over only when the track has run out and the save
// says the reward was given. A full track whose reward is still due therefore keeps the event
// open.
bool EventInstanceMatch3Progression::HasEventCompleted(DateTime utcNow) const {
  if (EventInstanceMatch3::HasEventCompleted(utcNow)) return true;
  const auto events = saveData();
  return prizeTrackProcessor && !prizeTrackProcessor->ArePrizesRemaining() && events &&
         events->IsRewardGiven(Id());
}

// Unlike HasEventCompleted, this skips the base's test and asks about every track, not just the
// current one. The toasts use it to stay quiet once nothing is left to win.
bool EventInstanceMatch3Progression::HasEventReachedMaxProgress() const {
  const auto events = saveData();
  return prizeTrackProcessor && !prizeTrackProcessor->ArePrizesRemainingInAnyTrack() && events &&
         events->IsRewardGiven(Id());
}

int EventInstanceMatch3Progression::GetProgressMade() const {
  // In first-time-win mode the amount comes from AwardProgressBackEnd, which must have set it for
  // this win; otherwise each win is worth 1.
  return progressionEventData && progressionEventData->firstTimeWin ? firstTimeWinAmount : 1;
}

void EventInstanceMatch3Progression::AddProgressCurrency(int amount) {
  if (prizeTrackProcessor) prizeTrackProcessor->AddPrizeTrackProgress(amount);
  ProgressCurrencyWasAddedToPrizeTrackProcessor(amount);
}

bool EventInstanceMatch3Progression::PayWithProgressCurrency(int amount, bool) {
  if (prizeTrackProcessor) prizeTrackProcessor->RemovePrizeTrackProgress(amount);
  return true;
}

// The track's progress is itself the currency balance, so adding, paying and reading all go
// through the processor. It reads 0 until the track has loaded.
int EventInstanceMatch3Progression::GetProgressCurrencyQuantity() const {
  return prizeTrackProcessor ? prizeTrackProcessor->GetProgressInPrizeTrack() : 0;
}

// A level.

std::string EventInstanceMatch3Progression::CurrentLevelAddress() const {
  const Shared<LevelInfo> level = BlackBoard::Instance()->levelInfo();
  return level ? level->fileAddress : "";
}

// The address and the count below form one record in the event's saved progress. Only the latest
// level is kept, so the count means nothing without the address beside it.
std::string EventInstanceMatch3Progression::GetLastLevelPlayed() const {
  return GetEventProgressValue<std::string>(LAST_LEVEL_PLAYED, "");
}
int EventInstanceMatch3Progression::GetLastLevelPlayedCount() const {
  return GetEventProgressValue<int>(LAST_LEVEL_PLAYED_COUNT, 0);
}
void EventInstanceMatch3Progression::SetLastLevelPlayed(const std::string& level) {
  SetEventProgressValue(LAST_LEVEL_PLAYED, level);
}
void EventInstanceMatch3Progression::SetLastLevelPlayedCount(int playedCount) {
  SetEventProgressValue(LAST_LEVEL_PLAYED_COUNT, playedCount);
}

// The limit is 2 because the first move has already counted the running attempt. On a new level
// that move stores 1, and 1 < 2 still qualifies; on a replay it stores 2 and the win no longer
// counts. A level other than the stored one qualifies whatever the count.
bool EventInstanceMatch3Progression::firstTimeWinEligible() const {
  if (!progressionEventData || !progressionEventData->firstTimeWin) return false;
  return CurrentLevelAddress() != GetLastLevelPlayed() || GetLastLevelPlayedCount() < 2;
}

// Asked before the first move, when the running attempt is not yet counted. A replay still shows a
// count of 1 at this point, so the limit is 1 here and not 2 as in firstTimeWinEligible.
bool EventInstanceMatch3Progression::ShouldShowToasterNotificationOnPlayingGame() const {
  return progressionEventData && progressionEventData->firstTimeWin &&
         !progressionEventData->dontShowFTWWidgets && !HasEventReachedMaxProgress() &&
         (CurrentLevelAddress() != GetLastLevelPlayed() || GetLastLevelPlayedCount() < 1);
}

void EventInstanceMatch3Progression::HandleMatch3LogicOnStartGame(int levelPosition) {
  EventInstanceMatch3::HandleMatch3LogicOnStartGame(levelPosition);
  // Other positions keep the move count and the flags, so the attempt is not counted a second
  // time.
  if (levelPosition != 0) return;
  // Clears a subscription left by a start that never reached play; without this the handler would
  // be added twice.
  Match3Logic::OnPlayingGame.RemoveAll(this);
  Match3Logic::OnPlayingGame.Add(this, &EventInstanceMatch3Progression::OnPlayingGame);
  eventExtenderSeen = false;
  _moveCount = 0;
  firstTimeWinAmount = 0;
}

void EventInstanceMatch3Progression::OnPlayingGame() {
  // Unsubscribes itself first, so the toast is considered once per start and not each time play
  // resumes.
  Match3Logic::OnPlayingGame.Remove(this, &EventInstanceMatch3Progression::OnPlayingGame);
  // Only a setting of 0 shows the toast here. Positive settings are left to HandleOnNewMove, so
  // the two paths never both show it.
  if (progressionEventData && progressionEventData->showToasterAfterThisManyMoves == 0 &&
      ShouldShowToasterNotificationOnPlayingGame())
    ShowToasterNotification();
}

void EventInstanceMatch3Progression::HandleOnNewMove(Ref<AbstractTile>, Ref<AbstractTile>) {
  if (!progressionEventData) return;
  // An attempt counts from its first move, so a level left without a move costs nothing. This must
  // run before the eligibility test below, which expects the running attempt to be in the count.
  if (_moveCount == 0 && progressionEventData->firstTimeWin) {
    const std::string level = CurrentLevelAddress();
    if (level == GetLastLevelPlayed()) {
      SetLastLevelPlayedCount(GetLastLevelPlayedCount() + 1);
    } else {
      // A different level replaces the record and starts at 1. For example, after two tries at one
      // level the count is 2, and the first move on another sets it back to 1.
      SetLastLevelPlayed(level);
      SetLastLevelPlayedCount(1);
    }
  }
  ++_moveCount;
  // Equality shows the toast once per attempt: with the default of 2, the first move gives 1 and
  // stays quiet, the second matches, and later moves have passed it.
  if (firstTimeWinEligible() && !progressionEventData->dontShowFTWWidgets &&
      !HasEventReachedMaxProgress() && progressionEventData->showToasterAfterThisManyMoves > 0 &&
      progressionEventData->showToasterAfterThisManyMoves == _moveCount)
    ShowToasterNotification();
}

void EventInstanceMatch3Progression::ShowToasterNotification() {
  if (!progressionEventData || progressionEventData->toasterMessageLocalizationKey.empty()) return;
  const Ref<ZRGame> game = ZRGame::Instance();
  const Ref<GameUiController> ui = game ? game->UI() : nullptr;
  if (!ui || !ui->toasterNotification) return;
  // The icon is that of the node now being worked towards, or the first tier's while no track is
  // loaded.
  const int index = prizeTrackProcessor ? prizeTrackProcessor->GetCurrentPrizeTrackNodeIndex() : 0;
  ui->toasterNotification->SendToasterNotification(
      progressionEventData->toasterMessageLocalizationKey,
      progressionEventData->toasterTimeToDisplay, GetIndividualIconTierSprite(index),
      progressionEventData->showToasterBackgroundImage);
}

// After a purchase the player may run out of moves again, so the event's page is allowed to appear
// once more.
void EventInstanceMatch3Progression::HandleOnExtenderPurchased() { eventExtenderSeen = false; }

void EventInstanceMatch3Progression::RegisterHandlers() {
  Match3TurnDirector::OnNewMove.Add(this, &EventInstanceMatch3Progression::HandleOnNewMove);
  NivoraExtenderScreen::ExtenderPurchased.Add(
      this, &EventInstanceMatch3Progression::HandleOnExtenderPurchased);
  EventInstanceMatch3::RegisterHandlers();
}

// Separate from UnregisterHandlers so that EndEvent can drop these two without unregistering the
// base's handlers itself.
void EventInstanceMatch3Progression::StopFollowingTheMoves() {
  Match3TurnDirector::OnNewMove.Remove(this, &EventInstanceMatch3Progression::HandleOnNewMove);
  NivoraExtenderScreen::ExtenderPurchased.Remove(
      this, &EventInstanceMatch3Progression::HandleOnExtenderPurchased);
}

void EventInstanceMatch3Progression::UnregisterHandlers() {
  StopFollowingTheMoves();
  EventInstanceMatch3::UnregisterHandlers();
}

Task<> EventInstanceMatch3Progression::AwardProgressBackEnd() {
  const Shared<EventInstanceMatch3> self = SharedFrom(this);
  // Off an event level nothing is awarded, and the amounts of the previous win stay as they were.
  if (!IsOnEventLevel()) co_return;
  if (progressionEventData && progressionEventData->firstTimeWin) {
    if (!firstTimeWinEligible()) {
      // A replay earns nothing, so the results of the last win are cleared and the base, which
      // does the awarding, is not reached.
      firstTimeWinAmount = 0;
      _awardedPrizeTrackPrize = false;
      co_return;
    }
    // Set before the base runs, because GetProgressMade returns this value as the worth of the
    // win.
    firstTimeWinAmount = 1;
    const auto node =
        prizeTrackProcessor ? prizeTrackProcessor->GetCurrentPrizeTrackNode() : nullptr;
    // One win is worth 1, so a node that costs 1 is reached by this win alone, and the prize can
    // be flagged ahead of the base's work.
    if (node && node->currencyToObtain == 1) _awardedPrizeTrackPrize = true;
  }
  co_await EventInstanceMatch3::AwardProgressBackEnd();
}

bool EventInstanceMatch3Progression::awardedPrizeTrackPrize() const {
  // The flag can be left over from an earlier win, so a replay that doesn't qualify reports no
  // prize whatever it holds.
  if (progressionEventData && progressionEventData->firstTimeWin && !firstTimeWinEligible())
    return false;
  return _awardedPrizeTrackPrize;
}

bool EventInstanceMatch3Progression::delayProgressWidgetAnimation() const {
  // The win popup's counter flight moves the widget; without one nothing would, and the popup
  // would wait for it for ever.
  return progressionEventData && progressionEventData->firstTimeWin && winPanelHudAnimation;
}

void EventInstanceMatch3Progression::UpdatePrelevelPopupParameters(ValueMap& paramDictionary) {
  const Shared<EventService> service = eventService.Lock();
  // The pre-level popup gets the event only while it is running. Without a time service completion
  // can't be judged, and the event is left out.
  if (service && service->timeService && !HasEventCompleted(service->timeService->UtcNow()))
    paramDictionary["EventInstance"] = Value(SharedFrom(this));
}

ValueMap EventInstanceMatch3Progression::ConfigurePopup(Shared<EventPopupConfig> popupConfig,
                                                        Action<> confirmCallback,
                                                        Action<bool> closeCallback) {
  ValueMap parameters =
      EventInstanceMatch3::ConfigurePopup(popupConfig, std::move(confirmCallback), closeCallback);
  // The key is added only for this kind of configuration, so a reader of the parameters must allow
  // for its absence.
  if (const auto progression = popupConfig.As<ProgressionEventPopupConfig>())
    parameters["showConfetti"] = Value(progression->showConfetti);
  return parameters;
}

std::string EventInstanceMatch3Progression::FormatProgressString(const std::string& format) const {
  const std::string progress =
      prizeTrackProcessor ? prizeTrackProcessor->GetCustomProgressString() : "";
  const auto renderer =
      _progressCurrencyRewardData ? _progressCurrencyRewardData->rewardRendererDataConfig : nullptr;
  const std::string sprite = renderer ? renderer->richTextSpriteAtlasIndex : "";
  const Ref<Localization> texts = Localization::Current();
  // Argument order matters to the translated text: progress first, then the currency's sprite
  // index. With no localization the bare progress is returned.
  return texts ? texts->GetFormatted(format, LocArgs{progress, sprite}) : progress;
}

Task<> EventInstanceMatch3Progression::DisplayIconButton(Ref<RectTransform> parent, PopupLocation) {
  const auto events = saveData();
  const bool complete = events && events->IsComplete(Id());
  // A completed event keeps its button only if the player saw its intro. One that CanEventStart
  // closed before the player met it thus shows no button.
  if (complete && !(events && events->GetViewedIntro(Id()))) co_return;
  co_await ShowMatch3IconButton(parent);
}

void EventInstanceMatch3Progression::PlayMatch3() {
  // Level numbers count from 0 here: with 50 levels, 49 is still played normally, and 50 hands the
  // player to the end-of-content event if one is active.
  if (nextLevelNumber() < numLevels()) return EventInstanceMatch3::PlayMatch3();
  const Shared<EventService> service = eventService.Lock();
  if (service) {
    if (const auto endOfContent =
            service->GetActiveEventOfGivenType<EventInstanceMatch3EndOfContent>();
        endOfContent && static_cast<const void*>(endOfContent.get()) != this)
      return endOfContent->PlayMatch3();
  }
  EventInstanceMatch3::PlayMatch3();
}

// The extender screen.

bool EventInstanceMatch3Progression::DoesPreventTheLostALifeMessageOnLevelExtender() const {
  // True while the running attempt can still earn its first-time win.
  return firstTimeWinEligible();
}

bool EventInstanceMatch3Progression::ShouldShowEventExtender() const {
  // Shown once until the next purchase or level start, and only while a first-time win is at stake
  // and the skin has a view for it.
  return !eventExtenderSeen && firstTimeWinEligible() && skinData &&
         skinData->eventExtenderObjectiveInfoView();
}

void EventInstanceMatch3Progression::CreateEventExtenderObjectives(Ref<ObjectivesViewer> viewer) {
  if (!viewer || !skinData) return;
  const int index = prizeTrackProcessor ? prizeTrackProcessor->GetCurrentPrizeTrackNodeIndex() : 0;
  const Ref<SceneObject> view = skinData->eventExtenderObjectiveInfoView();
  viewer->AddCustomObjective(GetIndividualIconTierSprite(index), "",
                             view ? view->GetComponent<ObjectiveInfoView>() : nullptr);
}

// Widgets.

void EventInstanceMatch3Progression::AttachProgressWidgetToWinPopup(
    Ref<Transform> anchor, Ref<Transform> prizeSpawnPoint) {
  winPopupProgressWidget = InstantiateProgressWidgetForWinPopup(anchor, false);
  // No widget may have been made; AnimateProgressWidgetOnWinPopup makes the same test, so the
  // popup then simply goes without.
  if (!winPopupProgressWidget) return;
  winPopupProgressWidget->AnimateShow();
  if (const auto progression = winPopupProgressWidget.As<EventMatch3ProgressionProgressWidget>())
    progression->SetPrizeAnimationSpawnPoint(prizeSpawnPoint);
}

bool EventInstanceMatch3Progression::UsePreviousCurrencyInProgressBar(
    int currentPrizeTrackNodeIndex, const std::vector<Shared<PrizeTrackNode>>&, int) const {
  // The first node starts from zero, so it has no earlier cost to subtract. Subclasses may
  // override this to keep the bar on the running total.
  return currentPrizeTrackNodeIndex > 0;
}

int EventInstanceMatch3Progression::UpdateVisualProgressBar(
    Ref<ProgressBar> progressBar, const std::vector<Shared<PrizeTrackNode>>& prizeTrackNodes,
    int maxValue, int currentPrizeTrackNodeIndex, int currentProgress) const {
  // Node costs are running totals along the track, so a segment is the difference between
  // neighbours. With costs 5 and 12, index 1, maxValue 12 and progress 7, the previous cost is 5:
  // the bar shows 2 of 7, and 7 is returned.
  if (UsePreviousCurrencyInProgressBar(currentPrizeTrackNodeIndex, prizeTrackNodes,
                                       currentProgress) &&
      currentPrizeTrackNodeIndex - 1 < std::ssize(prizeTrackNodes)) {
    const int previous =
        prizeTrackNodes.at(std::size_t(currentPrizeTrackNodeIndex - 1))->currencyToObtain;
    maxValue -= previous;
    // Progress below the previous node's cost would go negative, so it is held at 0.
    currentProgress = std::max(0, currentProgress - previous);
  }
  if (progressBar) progressBar->SetValue(float(currentProgress), float(maxValue));
  return maxValue;
}

void EventInstanceMatch3Progression::AnimateProgressWidgetOnWinPopup() {
  if (!winPopupProgressWidget || !prizeTrackProcessor) return;
  const PrizeTrackProcessor& track = *prizeTrackProcessor;
  // Starts from the running total, while the widget wants progress within a segment; the branches
  // below take off the part that lies before it.
  int target = track.GetProgressInPrizeTrack();
  const int index = track.GetCurrentPrizeTrackNodeIndex();
  const std::vector<Shared<PrizeTrackNode>> nodes = prizeTrackProcessor->GetPrizeTrackNodes();
  if (awardedPrizeTrackPrize()) {
    // After a prize the bar should fill the segment just finished, not show the new one. With
    // costs 5, 12 and 20, index 2 and progress 12, node 0 is taken off: 12 - 5 = 7, that segment's
    // full size. Below index 2 the first segment starts at zero, so nothing is taken off.
    if (index >= 2 && !nodes.empty()) {
      const bool onTheWay =
          track.ArePrizesRemaining() &&
          track.GetProgressInPrizeTrack() != track.GetProgressValueOfLastPrizeInTrack();
      // Once the track is finished the last segment is the one to fill, so the base is the
      // second-to-last node: with the same costs, 20 - 12 = 8.
      const int base = onTheWay ? index - 2 : int(nodes.size()) - 2;
      if (base >= 0 && base < std::ssize(nodes))
        target -= nodes[std::size_t(base)]->currencyToObtain;
    }
  } else {
    // With no new prize the bar stays in the current segment: at progress 14 with the last prize
    // at 12, the target is 2.
    target -= track.GetProgressValueOfLastPrizeEarned();
  }
  winPopupProgressWidget->AnimateNextValue(target);
}

// Once a UTC day.

bool EventInstanceMatch3Progression::IsBootPromoDue() const {
  // A promo never shown reads as the earliest date, which makes it due at once.
  const DateTime last = GetEventProgressValue<DateTime>(LAST_SEEN_BOOT_PROMO_DATE_SAVE_KEY,
                                                        DateTime::MinValue().Date());
  // Compares calendar dates, not elapsed hours: shown at 23:50 UTC, it is due again at 00:10. A
  // stored date later than today gives a negative count, so it is not due.
  return (TodayUtc(eventService) - last.Date()).Days() >= 1;
}

void EventInstanceMatch3Progression::StoreBootPromoShownToday() {
  // Saved as text marked UTC, under the key that IsBootPromoDue reads back as a date.
  SetEventProgressValue(LAST_SEEN_BOOT_PROMO_DATE_SAVE_KEY,
                        TodayUtc(eventService).WithKind(DateTimeKind::Utc).ToString("u"));
}

}  // namespace quillmoor
