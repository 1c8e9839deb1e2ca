/*
 * Runs the event offered once the player has passed the last level of a main map: a rotation of
 * replay maps, a prize track that advances with keys, and greyed play buttons. The data class
 * decides when it may start; the instance loads the currency, track and button picture, while its
 * state lives mostly in the event's progress record in the save. Loading overlaps with state
 * changes, so a reset or a greying requested too early is made up for when the asset arrives. If
 * the main map has gained levels since the start, SetInProgress wipes the run and begins again.
 */
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"

#include <fmt/format.h>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/common/json/TypedReads.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/debug/panel/Match3SystemInformation.h"
#include "game/debug/panel/Match3SystemInformationPage.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/EventService.h"
#include "game/events/match3/EventAnalytics.h"
#include "game/events/match3/Match3LevelStrategyEvent.h"
#include "game/events/popups/EventMatch3Popup.h"
#include "game/events/prizetrack/PrizeTrackData.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/localization/Localization.h"
#include "game/ui/screens/meta/PlayButtonUIController.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventDataMatch3EndOfContent) {
  ENGINE_FIELDS(prizeTrackDataAssetName, mapNameOfCompletedProgressionToStartEOC,
                debitTransactionToSpeedUpTransaction, playButtonGreySprite, endOfContentMapNames,
                hasCostToReplay);
}

Shared<EventInstance> EventDataMatch3EndOfContent::CreateInstance() {
  return MakeShared<EventInstanceMatch3EndOfContent>();
}

// Neither the time nor the save matters here: the event counts as completed only when it is not
// public.
bool EventDataMatch3EndOfContent::HasEventCompleted(DateTime, const Shared<MemoryCard>&) const {
  return !isPublic;
}

bool EventDataMatch3EndOfContent::CanEventStart(DateTime, const EventService& eventService) const {
  const Shared<MemoryCard> card = eventService.memoryCard;
  if (!card) return false;
  if (!IsAnAllowedCountry(eventService) || IsABannedCountry(eventService)) return false;
  const std::string& map = mapNameOfCompletedProgressionToStartEOC;
  const int levels = MetaMatch3Bridge::GetNumberOfLevelsForMap(card, map);
  // The next level must lie beyond the last one: with 120 levels, next at 121 starts the event and
  // next at 120 does not. A map with no levels does not start it, whatever the next number is.
  return levels > 0 && levels < MetaMatch3Bridge::GetNextLevelNumberForMap(card, map);
}

void EventDataMatch3EndOfContent::OnMatch3SystemInformationPressedOpen(
    Ref<Match3SystemInformation> panel) {
  const auto home = panel ? panel->GetHomePage() : nullptr;
  if (!home) return;
  home->AddInformationButton(
      "Unlock EoC",
      [](Ref<Match3SystemInformationButton>) {
        // Services are fetched when the button is pressed, not when the panel opens, so the lambda
        // holds nothing.
        const auto card = Service::Get<MemoryCard>();
        if (!card || !card->planetProgression) return;
        const std::string map = "Primary";
        card->planetProgression->AddProgression(map, "levelNodes");
        const int levels = MetaMatch3Bridge::GetNumberOfLevelsForMap(card, map);
        // The upper bound is included: with 3 levels this writes entries 0, 1, 2 and 3.
        for (int level = 0; level <= levels; ++level)
          card->planetProgression->AddOrUpdateProgression(map, "levelNodes", level, 0, 0);
        // Has the service update its events now that the progress is in place. This button works
        // on the map named "Primary", whereas CanEventStart looks at the map named in the event's
        // data.
        if (const auto events = Service::Get<EventService>()) events->UpdateEvents();
      },
      true);
}

// These events are static and outlive the instance, and their handlers use a plain this, so one
// left behind would be called on a destroyed object.
EventInstanceMatch3EndOfContent::~EventInstanceMatch3EndOfContent() {
  RemoveAll(this, Match3SystemInformation::OnMatch3SystemInformationPressedOpen,
            MetaGameController::MetaGameControllerPreInitialize,
            PlayButtonUIController::OnPlayButtonImageReady);
}

Shared<EventDataMatch3EndOfContent> EventInstanceMatch3EndOfContent::eventDataEndOfContent() const {
  return config.As<EventDataMatch3EndOfContent>();
}

bool EventInstanceMatch3EndOfContent::hasCostToReplay() const {
  const auto data = eventDataEndOfContent();
  return data && data->hasCostToReplay;
}

Task<> EventInstanceMatch3EndOfContent::InitializeAsync(Shared<EventData> eventData,
                                                        Shared<EventService> service) {
  // Held in the coroutine so the instance is not destroyed while a load is pending.
  const Shared<EventInstanceMatch3EndOfContent> self =
      SharedFrom(this).As<EventInstanceMatch3EndOfContent>();
  // The base task is created first but awaited last, so the loads below need not wait for it, and
  // on the full path this method finishes only after the base does.
  const Task<> base = EventInstanceMatch3::InitializeAsync(eventData, service);
  if (_eventTerminating) co_return;
  co_await LoadCurrencyData();
  // The event may have been terminated during the load; nothing more is loaded or subscribed then.
  if (_eventTerminating) co_return;
  co_await LoadPrizeTrackData();
  const auto data = eventDataEndOfContent();
  if (data && data->debitTransactionToSpeedUpTransaction)
    _coinDebitTransactionSpeedUpPrizes =
        co_await Assets::Load<RewardData>(data->debitTransactionToSpeedUpTransaction.address)
            .AsTask();
  if (data) _playButtonGreyOutSprite = data->playButtonGreySprite;
  // The state may have left the initial one while the loads were pending. GreyThePlayButtons
  // changes no button without the sprite, so it is repeated now that the sprite is set.
  if (currentState() && !currentState().Is<InitialEventState>()) GreyThePlayButtons(true);
  // Removed before it is added, so a second initialization does not leave two subscriptions.
  MetaGameController::MetaGameControllerPreInitialize.Remove(
      this, &EventInstanceMatch3EndOfContent::OnMetaGameControllerPreInitialize);
  MetaGameController::MetaGameControllerPreInitialize.Add(
      this, &EventInstanceMatch3EndOfContent::OnMetaGameControllerPreInitialize);
  // A button that sets up its picture later takes the grey one then.
  PlayButtonUIController::OnPlayButtonImageReady.RemoveAll(this);
  // EndEvent does not drop this subscription, which lasts until the destructor, so the _ended test
  // is what keeps a button prepared after the end from turning grey.
  PlayButtonUIController::OnPlayButtonImageReady.Add(this, [this](Ref<PlayButtonUIController>) {
    if (!_ended && currentState() && !currentState().Is<InitialEventState>())
      GreyThePlayButtons(true);
  });
  co_await base;
}

Task<> EventInstanceMatch3EndOfContent::LoadCurrencyData() {
  return LoadProgressCurrencyRewardData(true);
}

Task<> EventInstanceMatch3EndOfContent::LoadPrizeTrackData() {
  const auto data = eventDataEndOfContent();
  if (!data) co_return;
  const std::string address =
      fmt::format(fmt::runtime(PRIZE_TRACK_ASSET_FOLDER), data->prizeTrackDataAssetName);
  // A missing track is logged and the event goes on without one. prizeTrackProcessor then stays
  // null, which is why the methods that use it check it first.
  if (!Assets::Exists(address)) {
    Log::Warning(fmt::format("The live event {} has no prize track at {}", Id(), address));
    co_return;
  }
  // The load can finish after the event is gone; the weak reference turns the callback into a
  // no-op then.
  const Ref<EventInstanceMatch3EndOfContent> weak = this;
  const auto onLoaded = [weak](Shared<PrizeTrackData> track) {
    if (const auto self = weak.Lock().As<EventInstanceMatch3EndOfContent>())
      self->OnPrizeTrackDataLoaded(track);
  };
  // With the config service the track arrives through the callback and the awaited result is not
  // used; without it the asset is loaded directly and passed to the same function, so both paths
  // end in OnPrizeTrackDataLoaded.
  if (const auto configs = Service::Get<GameConfigService>()) {
    prizeTrackDataAsyncOperationHandle =
        configs->GetConfig<PrizeTrackData>(address, Action<Shared<PrizeTrackData>>(onLoaded));
    co_await prizeTrackDataAsyncOperationHandle.AsTask();
    co_await NextFrame();  // The callback follows the load.
  } else {
    prizeTrackDataAsyncOperationHandle = Assets::Load<PrizeTrackData>(address);
    onLoaded(co_await prizeTrackDataAsyncOperationHandle.AsTask());
  }
}

void EventInstanceMatch3EndOfContent::OnPrizeTrackDataLoaded(Shared<PrizeTrackData> data) {
  if (!data || _eventTerminating) return;
  prizeTrackProcessor = data->CreateInstance(SharedFrom(this));
  // Carries out a reset that Reset could only note because the track was not loaded. The exchange
  // clears the flag in the same step, so the reset is not repeated by a later load.
  if (std::exchange(_resetThePrizeTrackWhenLoadingFinished, false) && prizeTrackProcessor)
    prizeTrackProcessor->ResetProgressInPrizeTrack();
}

// The play buttons.

void EventInstanceMatch3EndOfContent::GreyThePlayButtons(bool fetch) {
  // The cached list is used only if it has entries and the caller did not ask for a new lookup. An
  // empty list is looked up again, since buttons may have appeared in the meantime.
  if (fetch || !_hasPlayButtons || _playButtonUiControllers.empty()) {
    const auto groups = Service::Get<MetaGameObjectGroupManager>();
    MetaGameObjectGroupsMask mask;
    mask.maskComponents = {"PlayButtonHudComponent"};
    _playButtonUiControllers =
        groups ? groups->GetItemsInGroups<PlayButtonUIController>(mask, {}, true)
               : std::vector<Ref<PlayButtonUIController>>{};
    _hasPlayButtons = true;
  }
  // Without a sprite the list has still been filled, so a later call and EndEvent can use it.
  if (!_playButtonGreyOutSprite) return;
  for (const auto& button : _playButtonUiControllers)
    if (button) button->SetPlayButtonSprite(_playButtonGreyOutSprite);
}

void EventInstanceMatch3EndOfContent::OnMetaGameControllerPreInitialize() {
  GreyThePlayButtons(true);
}

// The run.

int EventInstanceMatch3EndOfContent::PrimaryLevelCount() const {
  const Shared<EventService> service = eventService.Lock();
  const auto data = eventDataEndOfContent();
  // Zero also covers a missing service, save or data. In SetInProgress no stored count of zero or
  // more is below zero, so a missing service does not trigger a restart.
  if (!service || !service->memoryCard || !data) return 0;
  return MetaMatch3Bridge::GetNumberOfLevelsForMap(service->memoryCard,
                                                   data->mapNameOfCompletedProgressionToStartEOC);
}

void EventInstanceMatch3EndOfContent::SetFirstRun(const Value& userData) {
  EventInstanceMatch3::SetFirstRun(userData);
  // The count is stored once: a later first run keeps the earlier number, because a stored value
  // other than 0 is left alone.
  if (GetEventProgressValue<int>(PRIMARY_TRACK_LEVEL_COUNT_WHEN_STARTED, 0) == 0)
    SetEventProgressValue(PRIMARY_TRACK_LEVEL_COUNT_WHEN_STARTED, PrimaryLevelCount());
  GreyThePlayButtons(false);
}

void EventInstanceMatch3EndOfContent::SetInProgress(const Value& userData) {
  EventInstanceMatch3::SetInProgress(userData);
  const int levels = PrimaryLevelCount();
  // Started at 120 levels with 125 now, the event starts over; with an equal or smaller count it
  // carries on.
  if (GetEventProgressValue<int>(PRIMARY_TRACK_LEVEL_COUNT_WHEN_STARTED, 0) < levels) {
    // New levels on the main map: the event starts over from scratch.
    Reset();
    // Reset has to come before this erase: it clears the progression of the map in play, and
    // GetMapName finds that map in the record about to be erased.
    if (const auto events = saveData()) {
      events->ResetEventProgress(Id());
      // The erase made a new record; the loaded track keeps writing into the one it holds, so
      // that table is stored in the new record, or this run's keys would not be saved.
      if (prizeTrackProcessor)
        events->SetPrizeTrackSaveData(Id(), prizeTrackProcessor->GetSaveData());
    }
    // Written after the erase so that it lands in the new record. Stored earlier it would be
    // wiped, the count would read as 0, and each later entry into this state would start the event
    // over.
    SetEventProgressValue(PRIMARY_TRACK_LEVEL_COUNT_WHEN_STARTED, levels);
  }
  GreyThePlayButtons(false);
}

void EventInstanceMatch3EndOfContent::EndEvent(const Value& userData) {
  EventInstanceMatch3::EndEvent(userData);
  // Stops the image-ready handler from InitializeAsync, which stays subscribed, from greying
  // buttons after their pictures are restored below.
  _ended = true;
  for (const auto& button : _playButtonUiControllers)
    if (button) button->ResetPlayButtonSprite();
  Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Remove(
      this, &EventInstanceMatch3EndOfContent::OnMatch3SystemInformationPressedOpen);
}

void EventInstanceMatch3EndOfContent::RegisterHandlers() {
  // Removing first makes a repeated registration harmless; two subscriptions would put the event's
  // button on the panel's home page twice.
  Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Remove(
      this, &EventInstanceMatch3EndOfContent::OnMatch3SystemInformationPressedOpen);
  Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Add(
      this, &EventInstanceMatch3EndOfContent::OnMatch3SystemInformationPressedOpen);
  EventInstanceMatch3::RegisterHandlers();
}

void EventInstanceMatch3EndOfContent::UnregisterHandlers() {
  Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Remove(
      this, &EventInstanceMatch3EndOfContent::OnMatch3SystemInformationPressedOpen);
  EventInstanceMatch3::UnregisterHandlers();
}

void EventInstanceMatch3EndOfContent::OnMatch3SystemInformationPressedOpen(
    Ref<Match3SystemInformation> panel) {
  const auto home = panel ? panel->GetHomePage() : nullptr;
  if (!home) return;
  // The pages outlive neither the panel nor the event: they hold the event weakly.
  const Ref<EventInstanceMatch3EndOfContent> event(this);
  // Evaluated on each call, so labels and buttons work with the current value, not the one from
  // when the panel opened. It gives 0 if the event or its track is gone.
  const auto progress = [event] {
    const auto self = event.Lock();
    return self && self->prizeTrackProcessor ? self->prizeTrackProcessor->GetProgressInPrizeTrack()
                                             : 0;
  };
  const auto lastThreshold = [event] {
    const auto self = event.Lock();
    return self && self->prizeTrackProcessor
               ? self->prizeTrackProcessor->GetProgressValueOfLastPrizeInTrack()
               : 0;
  };
  // The page is built when its button is pressed, not when the panel opens.
  home->CreateInformationButtonForNewPage(
      "EoC Event Instance",
      [panel, event, progress, lastThreshold](Ref<Match3SystemInformationButton> button) {
        const auto page = panel->CreatePage(button, true);
        page->AddInformationButton(
            [progress, lastThreshold] {
              return fmt::format("Increase Progress {0} / {1}", progress(), lastThreshold());
            },
            [event](Ref<Match3SystemInformationButton> button) {
              if (const auto self = event.Lock()) self->AwardOneKeyFromThePanel(button);
            },
            false);
        page->AddInformationButton(
            [lastThreshold] { return fmt::format("Max Progress to {0}", lastThreshold()); },
            [event, lastThreshold](Ref<Match3SystemInformationButton>) {
              // The threshold is read at the press, so a track loaded after the page was built
              // still counts.
              if (const auto self = event.Lock()) self->AwardProgressUpTo(lastThreshold());
            },
            true);
        panel->DisplayPage(page);
      },
      false);
}

Task<> EventInstanceMatch3EndOfContent::AwardOneKeyFromThePanel(
    Ref<Match3SystemInformationButton> button) {
  // The panel's callback discards the task, so the coroutine keeps the instance alive itself
  // across the await.
  const Shared<EventInstance> self = SharedFrom(this);
  co_await AwardProgressBackEnd();
  // The key may land frames after the press: the label follows it then.
  if (button) button->RefreshStringLine();
}

Task<> EventInstanceMatch3EndOfContent::AwardProgressUpTo(int target) {
  const Shared<EventInstance> self = SharedFrom(this);
  if (!prizeTrackProcessor) co_return;
  // One award per missing point, which relies on an award adding one: a target of 50 with progress
  // at 47 makes three awards, and a target already reached makes none. The awards are awaited one
  // after another, so they do not overlap.
  const int missing = target - prizeTrackProcessor->GetProgressInPrizeTrack();
  for (int i = 0; i < missing; ++i) co_await AwardProgressBackEnd();
}

Shared<IMatch3LevelStrategy> EventInstanceMatch3EndOfContent::InstanceEventLevelStrategy(
    Shared<MemoryCard> memoryCard, Shared<EventDataMatch3> match3EventData) {
  return MakeShared<Match3LevelStrategyEventEndOfContent>(
      std::move(memoryCard), std::move(match3EventData), Ref<EventInstanceMatch3>(this));
}

// The maps.

std::vector<std::string> EventInstanceMatch3EndOfContent::MapTrack() const {
  // The front of the stored list is the map in play and the rest are still to come. A missing
  // entry reads as an empty list, meaning that no order has been drawn yet.
  return GetEventProgressValue<std::vector<std::string>>(MAP_TRACK, {});
}

void EventInstanceMatch3EndOfContent::StoreMapTrack(const std::vector<std::string>& track) {
  const_cast<EventInstanceMatch3EndOfContent*>(this)->SetEventProgressValue(MAP_TRACK,
                                                                            Json::ArrayOf(track));
}

std::string EventInstanceMatch3EndOfContent::GetMapName() const {
  const auto events = saveData();
  const auto data = eventDataEndOfContent();
  // Without a progress record the data's own map name is returned and nothing is written to the
  // save.
  if (!events || !data || events->GetEventProgressData(Id()).IsNull())
    return data ? data->mapName : "";
  // A read may have to write: the shuffled order is stored the first time it is needed, so that
  // later calls return the same map and not a new draw.
  auto* self = const_cast<EventInstanceMatch3EndOfContent*>(this);
  const std::vector<std::string>& names = data->endOfContentMapNames;
  const Json progress = events->GetEventProgressData(Id());
  // A record may hold a map index instead of a track. With maps A, B, C, D and index 2, the track
  // becomes C followed by A, B, D in shuffled order, so the player stays on the same map.
  if (progress.Contains(CURRENT_MAP_INDEX)) {
    const int index = GetEventProgressValue<int>(CURRENT_MAP_INDEX, 0);
    if (index >= 0 && index < std::ssize(names)) {
      std::vector<std::string> others;
      for (std::size_t i = 0; i < names.size(); ++i)
        if (int(i) != index) others.push_back(names[i]);
      ListExtensions::Shuffle(others);
      others.insert(others.begin(), names[std::size_t(index)]);
      self->StoreMapTrack(others);
    }
    // The index is removed even if it was out of range. Left in place, it would rebuild the track
    // on each call and undo any progress through it.
    events->GetEventProgressData(Id()).Remove(CURRENT_MAP_INDEX);
  }
  std::vector<std::string> track = MapTrack();
  if (track.empty()) {
    track = names;
    ListExtensions::Shuffle(track);
    self->StoreMapTrack(track);
  }
  // The track is still empty here only if no maps are configured; the data's own map name serves
  // then.
  return track.empty() ? data->mapName : track.front();
}

void EventInstanceMatch3EndOfContent::ResetMapData() {
  const auto data = eventDataEndOfContent();
  const Shared<EventService> service = eventService.Lock();
  if (!data) return;
  // This comes before the track moves on, because GetMapName returns its front, the map whose
  // progress is to be cleared.
  if (service && service->memoryCard && service->memoryCard->planetProgression)
    service->memoryCard->planetProgression->ResetProgression(GetMapName());
  if (const auto events = saveData()) events->GetEventProgressData(Id()).Remove(CURRENT_MAP_INDEX);
  std::vector<std::string> track = MapTrack();
  // With no track stored, the maps are saved in their configured order and none is skipped.
  if (track.empty()) {
    StoreMapTrack(data->endOfContentMapNames);
    return;
  }
  // The last map of the round is done, so a new round is drawn from the full list.
  if (track.size() == 1) {
    const std::string finished = track.front();
    std::vector<std::string> next = data->endOfContentMapNames;
    ListExtensions::Shuffle(next);
    // Keeps the finished map from coming up twice in a row: after B, a draw of B, C, A becomes A,
    // C, B. With a single configured map the swap changes nothing and that map repeats.
    if (!next.empty() && next.front() == finished) std::swap(next.front(), next.back());
    StoreMapTrack(next);
    return;
  }
  // Within a round the finished map is dropped from the front: A, B, C becomes B, C, and B is
  // next.
  track.erase(track.begin());
  StoreMapTrack(track);
}

// Clears the countdown and the key markers, then the prize track, then moves to the next map.
void EventInstanceMatch3EndOfContent::Reset() {
  SetEventProgressValue(END_OF_CONTENT_ALL_PRIZES_TIME, nullptr);
  SetEventProgressValue(PRIZE_TRACK_INCREMENT_JUST_GIVEN, nullptr);
  SetEventProgressValue(PRIZE_TRACK_INCREMENT_VISUALLY_SEEN, false);
  // If the track is not loaded yet, the reset is only noted in a flag, and OnPrizeTrackDataLoaded
  // performs it.
  if (prizeTrackProcessor)
    prizeTrackProcessor->ResetProgressInPrizeTrack();
  else
    _resetThePrizeTrackWhenLoadingFinished = true;
  ResetMapData();
}

// Keys.

Task<> EventInstanceMatch3EndOfContent::AwardProgressBackEnd() {
  // Keeps the instance alive until the reward has been consumed, since a caller may drop the task.
  const Shared<EventInstanceMatch3> self = SharedFrom(this);
  const auto rewards = Service::Get<RewardService>();
  // Until the currency's reward data is loaded there is nothing to award, and the call ends
  // quietly.
  if (!rewards || !_progressCurrencyRewardData) co_return;
  co_await rewards->ConsumeReward(_progressCurrencyRewardData, true);
}

void EventInstanceMatch3EndOfContent::ProgressCurrencyWasAddedToPrizeTrackProcessor(int) {
  // The number passed in is ignored: what is stored is the track's total progress, and the seen
  // flag is lowered so that this key is shown.
  const int progress = prizeTrackProcessor ? prizeTrackProcessor->GetProgressInPrizeTrack() : 0;
  SetEventProgressValue(PRIZE_TRACK_INCREMENT_JUST_GIVEN, progress);
  SetEventProgressValue(PRIZE_TRACK_INCREMENT_VISUALLY_SEEN, false);
}

bool EventInstanceMatch3EndOfContent::HasAKeyToVisuallyDisplay() const {
  // -1 stands for no key given, so a stored progress of 0 still counts as a key to show.
  return GetEventProgressValue<int>(PRIZE_TRACK_INCREMENT_JUST_GIVEN, -1) != -1 &&
         !GetEventProgressValue<bool>(PRIZE_TRACK_INCREMENT_VISUALLY_SEEN, false);
}

void EventInstanceMatch3EndOfContent::SetKeyAsVisuallyDisplayed() {
  SetEventProgressValue(PRIZE_TRACK_INCREMENT_VISUALLY_SEEN, true);
}

Shared<PrizeTrackNode> EventInstanceMatch3EndOfContent::GetCurrentPrizeTrackNode() const {
  if (!prizeTrackProcessor) return nullptr;
  const int progress = prizeTrackProcessor->GetProgressInPrizeTrack();
  const int earned = prizeTrackProcessor->GetProgressValueOfLastPrizeEarned();
  // Finds the first node that is reached but not yet earned. With nodes at 5, 10 and 20, progress
  // 12 and last earned 5, it is the node at 10; with last earned 10 there is none and the result
  // is null.
  for (const auto& node : prizeTrackProcessor->GetPrizeTrackNodes())
    if (progress >= node->currencyToObtain && earned < node->currencyToObtain) return node;
  return nullptr;
}

std::optional<std::string> EventInstanceMatch3EndOfContent::GetCountdownPreviousTimeIfAvailable()
    const {
  // A missing time and an empty one are treated alike: both mean that no countdown is stored.
  const std::string stored = GetEventProgressValue<std::string>(END_OF_CONTENT_ALL_PRIZES_TIME, "");
  return stored.empty() ? std::nullopt : std::optional(stored);
}

bool EventInstanceMatch3EndOfContent::IsPreviousCountdownTimeExpired(
    const std::string& previousTime) const {
  const auto parsed = TimeConstants::TryFromUniversalString(previousTime);
  const Shared<EventService> service = eventService.Lock();
  // The service's clock comes first, so the countdown follows the game's time; the system clock is
  // used only without it. The comparison is strict, so a countdown ending exactly now has not
  // expired yet.
  const DateTime now =
      service && service->timeService ? service->timeService->UtcNow() : DateTime::UtcNow();
  // An unreadable time has passed: the player is not kept waiting by it.
  return !parsed || parsed->ToUniversalTime() < now;
}

// The popups.

ValueMap EventInstanceMatch3EndOfContent::ConfigurePopup(Shared<EventPopupConfig> popupConfig,
                                                         Action<> confirmCallback,
                                                         Action<bool> closeCallback) {
  ValueMap parameters = EventInstanceMatch3::ConfigurePopup(popupConfig, std::move(confirmCallback),
                                                            std::move(closeCallback));
  // The processor is null if the track has not loaded or does not exist, so whoever reads this
  // parameter has to allow for that.
  parameters[EventMatch3Popup::PRIZE_TRACK] = Value(prizeTrackProcessor);
  return parameters;
}

void EventInstanceMatch3EndOfContent::InitializeProgressWidget(Ref<EventMatch3ProgressWidget>, int,
                                                               int, Action<>) {
  // Callers must not route a progress widget to this event: any call throws at once.
  throw std::logic_error("The end-of-content event has no progress widget");
}

std::string EventInstanceMatch3EndOfContent::GetOutOfLevelsPopupHeader() const {
  return Localized("rooms_coming_soon_header");
}
std::string EventInstanceMatch3EndOfContent::GetOutOfLevelsPopupDescriptionText() const {
  return Localized("new_levels_coming_soon");
}
std::string EventInstanceMatch3EndOfContent::GetOutOfLevelsPopupConfirmationText() const {
  return Localized("events_eoc_find_keys_header");
}

Action<> EventInstanceMatch3EndOfContent::GetOutOfLevelsPopupConfirmationAction() {
  // The action captures nothing and looks up the window manager when it runs, so one static copy
  // serves all instances and stays valid after an event is gone.
  static const Action<> back = [] {
    if (const Ref<WindowManager> windows = WindowManager::Instance()) windows->Back();
  };
  return back;
}

Action<> EventInstanceMatch3EndOfContent::GetOutOfLevelsPopupCloseCallback() {
  // The popup may close after the event has been destroyed; the weak reference makes the callback
  // do nothing then. Otherwise closing leads back to the event's own popup.
  const Ref<EventInstanceMatch3EndOfContent> weak = this;
  return [weak] {
    if (const auto self = weak.Lock().As<EventInstanceMatch3EndOfContent>()) self->DisplayPopup();
  };
}

Task<> EventInstanceMatch3EndOfContent::DisplayIconButton(Ref<RectTransform> parent,
                                                          PopupLocation) {
  // The popup location is ignored: the icon is the same wherever it is shown.
  co_await ShowMatch3IconButton(parent);
}

}  // namespace quillmoor
