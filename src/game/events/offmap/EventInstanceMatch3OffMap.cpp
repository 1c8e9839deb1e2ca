/*
 * Runs a journey as a match-3 game mode with its own levels, lives, refill clock and prize track.
 * InitializeAsync restores attempts and lives from the saved progress values, and
 * OnPrizeTrackDataLoaded then settles an attempt that was lost earlier or resumes the clock.
 * Taking the last life marks the progress for a reset; a win clears that mark, while leaving the
 * match with no lives sends the track back to its start and sets the clock that refills the lives.
 * The ended state marks the event complete and reports how far the player got.
 */
#include "game/events/offmap/EventInstanceMatch3OffMap.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "game/config/extenders/StackedExtendersConfig.h"
#include "game/debug/tools/NivoraDebugTrigger.h"
#include "game/events/EventService.h"
#include "game/events/offmap/OffMapEventLivesContainer.h"
#include "game/map/LevelMapSkinData.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"
#include "game/ui/screens/map/LevelMapWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

// The journey.

EventInstanceMatch3OffMap::~EventInstanceMatch3OffMap() {
  if (_timeService) _timeService->OnRealtimeUpdate.RemoveAll(this);
  // These events are static and outlive the journey, so its handlers must go with it. The coin and
  // price hooks need no clearing here, as they hold the journey by Ref and pass the amount through
  // once it is gone.
  RemoveAll(this, Match3Logic::OnWinGame, Match3Logic::OnPlayingGame,
            Match3Logic::OnMatch3LogicDestroyed, LevelMapWindowLogic::OnExitButtonPressed);
}

Task<> EventInstanceMatch3OffMap::InitializeAsync(Shared<EventData> eventData,
                                                  Shared<EventService> service) {
  const Shared<EventInstanceMatch3OffMap> self = SharedFrom(this).As<EventInstanceMatch3OffMap>();
  // The loads that the progression starts never finish inside this call, so the prize track's
  // callback finds the lives and the clock set up below.
  const Task<> progression = EventInstanceMatch3Progression::InitializeAsync(eventData, service);
  // The event service's own clock is preferred; the registered one is the fallback.
  _timeService =
      service && service->timeService ? service->timeService : Service::Get<TimeService>();
  _offMapEventData = eventData.As<EventDataMatch3OffMap>();
  // The default of -1 means that nothing was saved yet. Zero cannot serve for that, because zero
  // attempts and zero lives are both real saved states.
  _attempts = GetEventProgressValue<int>(ATTEMPTS, -1);
  _currentLives = GetEventProgressValue<int>(CURRENT_LIVES, -1);
  // A first start gets full lives, which needs _offMapEventData to be set above. The number is not
  // saved until SetLives first runs, whereas the attempts are written at once.
  if (_currentLives == -1) _currentLives = maxLives();
  if (_attempts == -1) SetAttempts(0);
  if (_timeService)
    _timeService->OnRealtimeUpdate.Add(this, &EventInstanceMatch3OffMap::OnTimeUpdateCallback);
  co_await NextFrame();
  co_await progression;
}

void EventInstanceMatch3OffMap::OnPrizeTrackDataLoaded(Shared<PrizeTrackData> prizeTrackData) {
  EventInstanceMatch3Progression::OnPrizeTrackDataLoaded(prizeTrackData);
  // The typed pointer is taken after the base call and before ResetProgress, which uses it to send
  // the track back to its start.
  offMapEventPrizeTrackProcessor = prizeTrackProcessor.As<OffMapEventPrizeTrackProcessor>();
  if (HasLife()) return;
  // Both branches lead to StartLivesTimer, which reads the saved time of the loss, so the time the
  // game was closed counts towards the refill.
  if (MustResetProgress())
    ResetProgress();  // The game stopped inside the level that took the last life.
  else
    StartLivesTimer();
}

void EventInstanceMatch3OffMap::SetInWarningPeriod(const Value&) {
  // The warning period has no state of its own here; the journey goes to its in-progress state.
  Become<ProgressionMatch3InProgressEventState>();
}

void EventInstanceMatch3OffMap::EndEvent(const Value&) {
  // The handler is removed before the change of state, so a later start of a game no longer
  // reaches the ended journey through it.
  Match3Logic::OnStartGame.Remove(this, &EventInstanceMatch3::HandleMatch3LogicOnStartGame);
  Become<OffMapEndedEventState>();
  StopFollowingTheMoves();
}

void EventInstanceMatch3OffMap::SetIsOnEventLevel(bool value) {
  // A repeated value must change nothing: a second false would otherwise put the default mode over
  // whatever mode has been set since.
  if (value == _isInLevelMapFlow) return;
  _isInLevelMapFlow = value;
  const Ref<BlackBoard> context = BlackBoard::Instance();
  if (value) {
    context->gameMode = SharedFrom(this).As<EventInstanceMatch3OffMap>();
  } else {
    const Ref<GameManager> game = GameManager::Instance();
    // Leaving hands control back to the main game's mode, or to none when there is no GameManager.
    context->gameMode = game ? game->defaultGameMode : nullptr;
  }
  // The service lets a kind's level hooks run only while it is available.
  if (const auto service = eventService.Lock()) service->GetActiveMatch3Events();
}

// Lives.

int EventInstanceMatch3OffMap::maxLives() const {
  return _offMapEventData ? _offMapEventData->maxLives : 0;
}

// The second argument has no effect. Going through SetLives keeps the sum within the limits and
// saves it.
void EventInstanceMatch3OffMap::AddLives(int value, bool) { SetLives(_currentLives + value); }

void EventInstanceMatch3OffMap::SetLives(int value) {
  // The value is held between 0 and maxLives: with a maximum of 5, 7 becomes 5 and -1 becomes 0.
  const int lives = value < 0 ? 0 : std::min(value, maxLives());
  // This compares with the old number, so it has to come before the assignment. The countdown
  // stops just on the step from none to some lives.
  if (lives > 0 && _currentLives == 0) StopLivesTimer();
  _currentLives = lives;
  SetEventProgressValue(CURRENT_LIVES, lives);
  OnLivesAmountChanged();
}

void EventInstanceMatch3OffMap::ConsumeLife() {
  SetLives(_currentLives - 1);
  if (HasLife()) return;
  // The backup is taken here and not in SetupMustResetProgress, because that runs again on moves
  // made with no life left and would replace the earlier time with one from the same level.
  _timeLastLostBackup = _timeLastLost;
  SetupMustResetProgress();
}

void EventInstanceMatch3OffMap::StoreTimeLastLost() {
  // DateTime::MinValue stands for no loss and is saved as an empty text, which StartLivesTimer
  // reads back as nothing to count from.
  SetEventProgressValue(TIME_LAST_LOST, _timeLastLost == DateTime::MinValue()
                                            ? std::string()
                                            : TimeConstants::ToRoundTripString(_timeLastLost));
}

void EventInstanceMatch3OffMap::SetupMustResetProgress() {
  // The mark is saved as soon as the last life is taken, so stopping the game inside the level
  // does not avoid the reset: the next load finds the mark and carries it out.
  SetMustResetProgress(true);
  _timeLastLost = _timeService ? _timeService->UtcNow() : DateTime::UtcNow();
  StoreTimeLastLost();
}

void EventInstanceMatch3OffMap::CancelMustResetProgress() {
  SetMustResetProgress(false);
  // The loss did not hold, so the time from before ConsumeLife comes back and is saved again in
  // place of the provisional one.
  _timeLastLost = _timeLastLostBackup;
  StoreTimeLastLost();
}

void EventInstanceMatch3OffMap::ShowOutOfLivesPopup() {
  WindowManager::Instance()->NavigateTo("EventOffMap_PopupTryAgain", nullptr,
                                        NavigationActionPriority::ExecuteWhenReady);
}

void EventInstanceMatch3OffMap::SetAttempts(int value) {
  _attempts = value;
  SetEventProgressValue(ATTEMPTS, value);
}

void EventInstanceMatch3OffMap::ResetProgress() {
  SetAttempts(_attempts + 1);
  const auto service = eventService.Lock();
  // This must come before the track is reset, as nextLevelNumber reads the track: with 6 levels
  // passed it reports 7, while after the reset it would report 1.
  if (service && service->zuraService)
    service->zuraService->SendOffMapEventResetProgressEvent(GetZuraId(), nextLevelNumber());
  if (offMapEventPrizeTrackProcessor) offMapEventPrizeTrackProcessor->ResetProgressInPrizeTrack();
  StartLivesTimer();
  // The mark is cleared at the end. While it is still set, the next load without lives runs the
  // reset again.
  SetMustResetProgress(false);
}

void EventInstanceMatch3OffMap::StartLivesTimer() {
  // A time already in memory wins; the saved one is read just after a restart, when memory holds
  // none.
  if (_timeLastLost == DateTime::MinValue()) {
    const std::string saved = GetEventProgressValue<std::string>(TIME_LAST_LOST, "");
    if (saved.empty()) return;
    _timeLastLost = TimeConstants::FromRoundTripString(saved, DateTime::MinValue());
  }
  // A saved text that cannot be read has turned into MinValue, so no timer is started from it.
  if (_timeLastLost == DateTime::MinValue() || !_timeService) return;
  // A countdown that is already running is removed first, so that TIMER_LIVES is not added a
  // second time beside it.
  StopLivesTimer();
  // The timer belongs to the time service and may fire after the journey is gone, so its callback
  // holds the journey weakly and does nothing if it cannot be locked.
  const Ref<EventInstanceMatch3OffMap> weak = this;
  // The end is counted from the loss and not from now: with a loss at 10:00 and a duration of 30
  // minutes, a restart at 10:20 still ends at 10:30. Without a configuration the duration is zero.
  _timeService->AddTimer(
      TIMER_LIVES,
      _timeLastLost + (_offMapEventData ? _offMapEventData->LivesTimerDuration() : TimeSpan{}),
      [weak](const Value&) {
        const auto self = weak.Lock().As<EventInstanceMatch3OffMap>();
        if (!self) return;
        self->RefillLives();
        const auto service = self->eventService.Lock();
        if (service && service->zuraService)
          service->zuraService->SendOffMapRefillJourneyLivesItemAction(
              self->GetZuraId(), REASON_FOR_BONUS, self->_attempts, self->maxLives());
      },
      Value(_offMapEventData));
  // The remaining time is read at once, not at the next tick, so it is current when
  // OnLivesTimerStarted is raised.
  OnTimeUpdateCallback();
  OnLivesTimerStarted();
}

void EventInstanceMatch3OffMap::StopLivesTimer() {
  // TimeSpan::MinValue means that no countdown is running, so a repeated stop neither removes a
  // timer nor announces anything.
  if (_timerLivesRemainingTime == TimeSpan::MinValue()) return;
  if (_timeService) _timeService->RemoveTimer(TIMER_LIVES);
  _timerLivesRemainingTime = TimeSpan::MinValue();
  OnLivesTimerStopped();
}

void EventInstanceMatch3OffMap::OnTimeUpdateCallback() {
  _timerLivesRemainingTime =
      _timeService ? _timeService->GetTimerRemainingTime(TIMER_LIVES, true) : TimeSpan::MinValue();
}

// The level position and the levels.

int EventInstanceMatch3OffMap::nextLevelNumber() const {
  // The next level is one past those passed in the present attempt, so it falls back to 1 after a
  // reset. It is also 1 until the prize track has loaded.
  return offMapEventPrizeTrackProcessor
             ? offMapEventPrizeTrackProcessor->GetCurrentProgressInPrizeTrack() + 1
             : 1;
}

int EventInstanceMatch3OffMap::numLevels() const {
  const auto list = _offMapEventData ? _offMapEventData->LevelData() : nullptr;
  return list ? list->GetNumLevels() : 0;
}

// With 10 levels, 9 passed gives 10 as the next one and there is still a level to play; 10 passed
// gives 11 and there is none.
bool EventInstanceMatch3OffMap::HasLevelsToPlay() const { return numLevels() >= nextLevelNumber(); }

bool EventInstanceMatch3OffMap::HasWonPreviously(int levelNumber) const {
  const int reached = prizeTrackProcessor ? prizeTrackProcessor->GetProgressInPrizeTrack() : 0;
  return levelNumber < reached + _stagedProgress;
}

Task<Shared<LevelInfo>> EventInstanceMatch3OffMap::GetLevelInfo(int levelNumber, std::string) {
  const auto list = _offMapEventData ? _offMapEventData->LevelData() : nullptr;
  // Level numbers count from 1 and the list from 0. A number outside the list ends here with null,
  // before the BlackBoard is touched.
  const auto item = list ? list->GetLevelDataItem(levelNumber - 1) : nullptr;
  if (!item) co_return nullptr;
  const Ref<GameManager> game = GameManager::Instance();
  const Shared<IMatch3GameMode> main = game ? game->defaultGameMode : nullptr;
  const int passed = game && main ? LevelDataController::GetLevelNumberIndexFrom(
                                        game->mapConfig, item->_tutorialLevel, main->mapName())
                                  : -1;
  // The variant is used once the tutorial level's place on the main map lies below the main game's
  // next level: a place of 20 with next level 25 gives the variant, with next level 18 the primary
  // file. An item without a variant keeps the primary one, and so does a game without a main mode.
  const bool variant = main && passed < main->nextLevelNumber() && !item->_variantLevel.empty();
  const std::string file = variant ? item->_variantLevel : item->_primaryLevel;
  const Ref<BlackBoard> context = BlackBoard::Instance();
  const auto node = MakeShared<LevelNodeInfo>();
  node->filename = file;
  node->index = levelNumber;
  // The BlackBoard is filled before the file is awaited, so it already names this level and file
  // while the load is running.
  context->levelNodeInfo = node;
  context->levelNumber = levelNumber;
  co_return co_await Utils::LoadLevelFile(file);
}

bool EventInstanceMatch3OffMap::useContinuousPlayMode() const {
  if (!_offMapEventData || !_offMapEventData->useContinuousPlaymode) return false;
  if (GetUncollectedPrize()) return false;  // The map grants it first.
  // The piggy bank matters just when the configuration gives it priority; then a change in its
  // states breaks the run of levels.
  if (!_offMapEventData->piggyBankHighPriority) return true;
  const auto piggyBank = Service::Get<PiggyBankService>();
  return !(piggyBank && piggyBank->HasStatesChanged());
}

bool EventInstanceMatch3OffMap::useWinPopup() const {
  return _offMapEventData && _offMapEventData->useWinPanel;
}

bool EventInstanceMatch3OffMap::hasUnlimitedLives() const {
  return _offMapEventData && _offMapEventData->hasUnlimitedLives;
}

std::vector<std::string> EventInstanceMatch3OffMap::SupportedEvents() const {
  return {"EventInstanceMatch3BonusExtender"};
}

bool EventInstanceMatch3OffMap::HasEventReachedMaxProgress() const {
  return prizeTrackProcessor && !prizeTrackProcessor->ArePrizesRemainingInAnyTrack();
}

Task<> EventInstanceMatch3OffMap::AwardRewardBackEnd() { co_return; }

void EventInstanceMatch3OffMap::AddProgressCurrency(int amount) {
  EventInstanceMatch3Progression::AddProgressCurrency(amount);
  // The win has now gone to the track, so the staged part must be dropped; left in place, it would
  // be counted again on top of the track's progress in GetUncollectedPrize.
  _stagedProgress = 0;
}

void EventInstanceMatch3OffMap::PlayMatch3() {
  // Play works in two steps: from outside it opens the journey's map, and once the journey is the
  // game mode it starts a match.
  if (!IsOnEventLevel()) {
    SendZuraEventGameInteraction("click", "play");
    // The mode is switched before the map opens, so the map already finds the journey as the
    // current game mode.
    SetIsOnEventLevel(true);
    const auto skin = offMapSkinData();
    KelvaneUtils::GoToLevelMapFromGameOrEvent(skin ? skin->mapSkinDataData : nullptr, false);
    return;
  }
  // The HUD changes are undone only if the match was really set up; otherwise the player stays on
  // the map and keeps them.
  if (MetaMatch3Bridge::SetupMatch3IfPossible(SharedFrom(this), ScreenContext::journey_map)) {
    if (const Ref<TopHudController> hud = TopHudController::instance())
      hud->UnapplyHudElements(Ref<EventInstanceMatch3>(this));
  }
}

void EventInstanceMatch3OffMap::ReturnToFrontEnd() {
  // The main game's mode is restored before the front end is shown, so that it does not open with
  // the journey still as game mode.
  SetIsOnEventLevel(false);
  KelvaneUtils::ReturnToFrontEnd();
}

// A level.

namespace {

/// A journey's hook into a static price or coin modifier; it knows its journey, so that a journey
/// clears the hook only while it is still its own.
struct JourneyModifier {
  Ref<EventInstanceMatch3OffMap> journey;
  // Selects the job of the hook: true for coin amounts, false for the extender's price.
  bool coins = true;

  int operator()(int amount) const {
    const auto self = journey.Lock().As<EventInstanceMatch3OffMap>();
    // A hook that outlives its journey leaves the amount as it came.
    if (!self) return amount;
    return coins ? self->ModifyCoinAmount(amount) : self->ModifyExtenderAmount(amount);
  }
};

void ClearIfOwn(std::function<int(int)>& slot, const EventInstanceMatch3OffMap* journey) {
  // target gives null when the slot is empty or holds another type of callable, so neither case is
  // touched.
  const auto* hook = slot.target<JourneyModifier>();
  if (hook && hook->journey.Peek() == journey) slot = nullptr;
}

}  // namespace

void EventInstanceMatch3OffMap::RegisterHandlers() {
  Match3Logic::OnWinGame.Add(this, &EventInstanceMatch3OffMap::HandleOnWin);
  // Unlike the events around them, these two slots hold one function each, so registering replaces
  // whatever hook was there before.
  ScoreSystem::CoinAmountModifier = JourneyModifier{this, true};
  StackedExtendersConfig::ModifyExtenderAmount = JourneyModifier{this, false};
  LevelMapWindowLogic::OnExitButtonPressed.Add(
      this, &EventInstanceMatch3OffMap::HandleOnLevelMapExitButtonPressed);
  Match3Logic::OnPlayingGame.Add(this, &EventInstanceMatch3OffMap::HandlePlayingGame);
  Match3Logic::OnMatch3LogicDestroyed.Add(this,
                                          &EventInstanceMatch3OffMap::HandleOnMatch3LogicDestroyed);
  // The testers' way to the refill offer; it holds the journey weakly, as the event may end first.
  const Ref<EventInstanceMatch3OffMap> self(this);
  NivoraDebugTrigger::AddTrigger(
      NivoraDebugTrigger::TriggerType::Popup, TryAgainTriggerName(), [self] {
        if (const auto journey = self.Lock().As<EventInstanceMatch3OffMap>())
          journey->ShowOutOfLivesPopup();
      });
  EventInstanceMatch3Progression::RegisterHandlers();
}

void EventInstanceMatch3OffMap::UnregisterHandlers() {
  // Each handler, hook and trigger set in RegisterHandlers needs its counterpart here; one added
  // there must be removed here with the same method.
  Match3Logic::OnWinGame.Remove(this, &EventInstanceMatch3OffMap::HandleOnWin);
  ClearIfOwn(ScoreSystem::CoinAmountModifier, this);
  ClearIfOwn(StackedExtendersConfig::ModifyExtenderAmount, this);
  LevelMapWindowLogic::OnExitButtonPressed.Remove(
      this, &EventInstanceMatch3OffMap::HandleOnLevelMapExitButtonPressed);
  Match3Logic::OnPlayingGame.Remove(this, &EventInstanceMatch3OffMap::HandlePlayingGame);
  Match3Logic::OnMatch3LogicDestroyed.Remove(
      this, &EventInstanceMatch3OffMap::HandleOnMatch3LogicDestroyed);
  // The trigger is found by type and name, so TryAgainTriggerName must give the same text as when
  // it was added.
  NivoraDebugTrigger::RemoveTrigger(NivoraDebugTrigger::TriggerType::Popup, TryAgainTriggerName());
  EventInstanceMatch3Progression::UnregisterHandlers();
}

int EventInstanceMatch3OffMap::ModifyCoinAmount(int coinAmount) const {
  const float factor = _offMapEventData ? _offMapEventData->coinCollectionModifier : 1.f;
  // Rounding goes up, so a small pickup does not vanish under a factor below 1: 7 coins at 0.5
  // make 3.5 and pay 4, and 1 coin at 0.5 still pays 1.
  return int(std::ceil(float(coinAmount) * factor));
}

int EventInstanceMatch3OffMap::ModifyExtenderAmount(int extenderAmount) const {
  const int price = _offMapEventData ? _offMapEventData->extenderAmountOverride : -1;
  // The value -1 means no override, which leaves 0 usable as a real price.
  return price == -1 ? extenderAmount : price;
}

void EventInstanceMatch3OffMap::HandleOnWin() {
  const auto service = eventService.Lock();
  if (service && service->zuraService) {
    const int levels = numLevels();
    // The share is the next level over the number of levels: with 4 passed out of 20 it is 5 / 20
    // = 0.25. An empty list reports 0 and avoids the division by zero.
    service->zuraService->SendEventUpdateProgressEvent(
        GetZuraId(), levels == 0 ? 0.f : float(nextLevelNumber()) / float(levels),
        ATTEMPT_PREFIX + std::to_string(_attempts));
  }
  // The win is held here until AddProgressCurrency hands it to the track, so the map and the prize
  // checks can already count it.
  _stagedProgress = GetProgressMade();
  CancelMustResetProgress();
}

void EventInstanceMatch3OffMap::HandleOnMatch3LogicDestroyed() {
  if (_currentLives != 0) return;
  // The loss is dated again when the match is left, so the refill counts from this moment and not
  // from the start of the level. It must be set before ResetProgress, which starts the timer from
  // it.
  _timeLastLost = _timeService ? _timeService->UtcNow() : DateTime::UtcNow();
  StoreTimeLastLost();
  ResetProgress();
}

void EventInstanceMatch3OffMap::HandleOnNewMove(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2) {
  // With no life left, a new move renews the mark and the saved time of the loss, so if the game
  // stops inside the level the refill counts from about the last move.
  if (!HasLife()) SetupMustResetProgress();
  EventInstanceMatch3Progression::HandleOnNewMove(tile1, tile2);
}

// The extender screen.

bool EventInstanceMatch3OffMap::ShouldShowEventExtender() const {
  return !eventExtenderSeen && skinData && skinData->eventExtenderObjectiveInfoView();
}

void EventInstanceMatch3OffMap::CreateEventExtenderObjectives(Ref<ObjectivesViewer> viewer) {
  const auto skin = offMapSkinData();
  if (!viewer || !skin) return;
  const Ref<SceneObject> view = skin->eventExtenderObjectiveInfoView();
  const auto row = viewer->AddCustomObjective(
      nullptr, "", view ? view->GetComponent<ObjectiveInfoView>() : nullptr);
  // Inactive children are searched too, so the hearts are found even if the view keeps them hidden
  // at first.
  const auto lives =
      row ? row->GetComponentInChildren<OffMapEventLivesContainer>(Inactive::Include) : nullptr;
  if (!lives) return Log::Error("The journey's goal view has no hearts to show");
  // The life for this level has already been taken from _currentLives, so one is added back for
  // display: with 2 left, 3 hearts are passed on.
  lives->Initialize(maxLives(), _currentLives + 1, skin->offmapBrokenHeartSprite,
                    skin->offmapHealtyHeartSprite, true, false);
}

// The screens around the journey's levels.

std::string EventInstanceMatch3OffMap::preLevelPopup() const {
  // Outside the journey's own levels the general mode's popup applies; retryPopup follows the same
  // rule.
  return IsOnEventLevel() ? "EventOffMap_PreLevelPopup" : IMatch3GameMode::preLevelPopup();
}

std::string EventInstanceMatch3OffMap::retryPopup() const {
  return IsOnEventLevel() ? "EventOffMap_RetryPopup" : IMatch3GameMode::retryPopup();
}

void EventInstanceMatch3OffMap::UpdateEventExtenderParameters(ValueMap& parameters) const {
  const auto skin = offMapSkinData();
  if (!IsOnEventLevel() || !skin) return;
  parameters["SubtitleTextLoc"] = skin->offMapExtenderLoseLifeLocKey;
  parameters["HeartSprite"] = skin->offmapBrokenBlueHeartSprite;
  // The life for the level is already taken, so zero here means that giving up now costs the last
  // one. The subtitle set above is replaced, and the colour is passed just in this case.
  if (currentLives() < 1) {
    parameters["SubtitleTextLoc"] = skin->offMapExtenderLoseFinalLifeLocKey;
    parameters["SubtitleTextColor"] = skin->offMapExtenderLoseLifeTextColor;
  }
}

void EventInstanceMatch3OffMap::UpdateExtenderParameters(ValueMap& parameters) const {
  if (const auto skin = offMapSkinData(); IsOnEventLevel() && skin)
    parameters["BrokenHeart"] = skin->offmapBrokenHeartSprite;
}

Shared<LevelMapSkinData> EventInstanceMatch3OffMap::levelMapSkin() const {
  const auto skin = offMapSkinData();
  // The result is null until the map skin has been loaded, and stays so if that load fails.
  return skin ? skin->mapSkinDataData : nullptr;
}

std::optional<std::string> EventInstanceMatch3OffMap::levelMapMusic() const {
  if (!_offMapEventData) return std::nullopt;
  return _offMapEventData->mapMusic;
}

// What the map and the popups read.

Shared<EventMatch3OffMapSkinData> EventInstanceMatch3OffMap::offMapSkinData() const {
  return skinData.As<EventMatch3OffMapSkinData>();
}

int EventInstanceMatch3OffMap::currencyToObtainLastPrizeInPrizeTrack() const {
  return offMapEventPrizeTrackProcessor
             ? offMapEventPrizeTrackProcessor->GetCurrencyToObtainLastPrizeInPrizeTrack()
             : 0;
}

int EventInstanceMatch3OffMap::LastLevelUnlockSeen() const {
  return GetEventProgressValue<int>(LAST_LEVEL_UNLOCK_SEEN, 0);
}
void EventInstanceMatch3OffMap::SetLastLevelUnlockSeen(int value) {
  SetEventProgressValue(LAST_LEVEL_UNLOCK_SEEN, value);
}
bool EventInstanceMatch3OffMap::MustResetProgress() const {
  return GetEventProgressValue<bool>(MUST_RESET_PROGRESS, false);
}
void EventInstanceMatch3OffMap::SetMustResetProgress(bool value) {
  SetEventProgressValue(MUST_RESET_PROGRESS, value);
}

int EventInstanceMatch3OffMap::GetCurrentProgressCurrencyQuantity() const {
  return offMapEventPrizeTrackProcessor
             ? offMapEventPrizeTrackProcessor->GetCurrentProgressInPrizeTrack()
             : 0;
}

Shared<RewardData> EventInstanceMatch3OffMap::GetUncollectedPrize() const {
  // A win that is not yet on the track counts as well: with 4 reached and 1 staged, the prize at 5
  // is looked up. That is how useContinuousPlayMode notices a prize before it is granted.
  const int reached = prizeTrackProcessor ? prizeTrackProcessor->GetProgressInPrizeTrack() : 0;
  return GetUncollectedPrizeAtProgressValue(reached + _stagedProgress);
}

Shared<RewardData> EventInstanceMatch3OffMap::GetUncollectedPrizeAtProgressValue(
    int progressValue) const {
  // Milestones up to the last earned one are already paid: with 10 as the last earned value, 5 and
  // 10 give null, while 15 gives the prize at 15 if a node has exactly that value.
  if (!offMapEventPrizeTrackProcessor ||
      offMapEventPrizeTrackProcessor->GetProgressValueOfLastPrizeEarned() >= progressValue)
    return nullptr;
  return offMapEventPrizeTrackProcessor->GetPrizeAtProgressValue(progressValue);
}

void EventInstanceMatch3OffMap::SendZuraEventGameInteraction(const std::string& interactionType,
                                                             const std::string& description) {
  const auto service = eventService.Lock();
  if (!service || !service->zuraService) return;
  // The play button is reported with the event's Id and a fixed place; other interactions leave
  // the Id empty and send their own description.
  if (description == "play")
    service->zuraService->SendGameInteractionEvent(interactionType, GetZuraId(), Id(),
                                                   "event_info_promo");
  else
    service->zuraService->SendGameInteractionEvent(interactionType, GetZuraId(), {}, description);
}

void EventInstanceMatch3OffMap::SendZuraEventMilestoneProgress(Shared<RewardData>,
                                                               int milestoneNum) {
  const auto service = eventService.Lock();
  if (service && service->zuraService)
    service->zuraService->SendOffMapEventMilestoneProgressEvent(GetZuraId(), milestoneNum,
                                                                _attempts);
}

void EventInstanceMatch3OffMap::SendZuraEventRewardBonusEvent(Shared<RewardData> prize,
                                                              int milestoneValue) {
  const auto service = eventService.Lock();
  if (service && service->zuraService && prize)
    service->zuraService->SendRewardBonusEvent(prize, "event",
                                               "milestone_" + std::to_string(milestoneValue));
}

// The end.

void OffMapEndedEventState::Enter() {
  // The completion is recorded before the popup is looked up, so it does not depend on the event
  // having one.
  SendEventEndedFlags();
  const auto event = instance().As<EventInstanceMatch3>();
  if (!event) return;
  if (const auto data = event->config.As<EventDataMatch3>()) _popup.Load(data->endPopupRef);
}

void OffMapEndedEventState::SendEventEndedFlags() {
  const Shared<EventInstance> event = instance();
  if (!event) return;
  const auto events = event->saveData();
  // The saved flag limits the report to the first time: entering this state again, for instance
  // after a restart, stops here. Without save data there is nothing to remember it by, and each
  // entry reports.
  if (events && events->IsComplete(event->Id())) return;
  // The flag is set before the analytics service is checked, so an event that ends without that
  // service is still complete and is not reported later.
  if (events) events->SetComplete(event->Id(), true);
  const auto journey = event.As<EventInstanceMatch3OffMap>();
  const Shared<EventService> service = _eventService.Lock();
  if (!journey || !service || !service->zuraService) return;
  // With no prizes remaining the level is sent as -1. Otherwise it is the number of levels passed
  // in the present attempt: a next level of 8 gives 7, and a fresh attempt gives 0.
  const int levelId = journey->HasEventReachedMaxProgress() ? -1 : journey->nextLevelNumber() - 1;
  service->zuraService->SendOffMapEventCompleteProgressEvent(journey->GetZuraId(),
                                                             journey->attempts(), levelId);
}

}  // namespace quillmoor
