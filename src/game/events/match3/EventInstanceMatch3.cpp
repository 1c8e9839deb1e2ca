/*
 * Runs a live event that is played through levels. Initialize picks the level and life strategies,
 * offers the event to the popup service and starts loading its look; the event counts as loaded
 * once the look is there and the state machine has left its initial state. Level and life
 * questions go to the strategies, popup questions to the current state. Progress lives in two
 * places, an inventory balance and the prize track, which the progress currency methods change
 * together. Terminate takes back the registrations and releases the loaded assets.
 */
#include "game/events/match3/EventInstanceMatch3.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/assets/Assets.h"
#include "engine/assets/Downloads.h"
#include "engine/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/config/modifiers/LevelModifiers.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/TransactionType.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/EventService.h"
#include "game/events/config/EventData.h"
#include "game/events/match3/EventAnalytics.h"
#include "game/events/match3/EventDataMatch3.h"
#include "game/events/match3/EventMatch3IconButton.h"
#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/events/match3/EventMatch3SkinData.h"
#include "game/events/match3/Match3EventStates.h"
#include "game/events/match3/Match3LevelStrategyEvent.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/match3/levels/building/Utils.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

namespace {

// The main level path can be configured by this name or by an empty map name; both are treated
// alike.
constexpr char kPrimaryMap[] = "Primary";

/// The class name without its namespace, as the kinds list each other.
std::string TypeNameOf(const EventInstanceMatch3& event) {
  // The dynamic type's name comes back mangled. Demangled and cut after the last "::",
  // "quillmoor::EventInstanceMatch3Race" becomes "EventInstanceMatch3Race".
  const char* mangled = typeid(event).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // If demangling fails, the mangled name is used, which will not match a plain class name in a
  // list.
  std::string name = status == 0 && demangled ? demangled : mangled;
  // The demangler allocates its result with malloc, so it must be freed here after the copy;
  // freeing null does nothing.
  std::free(demangled);
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace

// The delegate refers to this object by address, so no subscription may outlive it, even if
// Terminate was not called.
EventInstanceMatch3::~EventInstanceMatch3() { Match3Logic::OnStartGame.RemoveAll(this); }

// Null when the configuration is of another type, which is why callers test the result.
Shared<EventDataMatch3> EventInstanceMatch3::match3Config() const {
  return config.As<EventDataMatch3>();
}

void EventInstanceMatch3::Initialize(Shared<EventData> eventData, Shared<EventService> service) {
  // Runs on up to its first wait; the loads finish in later frames.
  InitializeAsync(std::move(eventData), std::move(service));
}

Task<> EventInstanceMatch3::InitializeAsync(Shared<EventData> eventData,
                                            Shared<EventService> service) {
  EventInstance::Initialize(eventData, service);
  zuraId = GetZuraId();
  const Shared<MemoryCard> memoryCard = service->memoryCard;
  const std::string map = GetMapName();
  // The strategies are set before the first wait, so level and life questions are answered as soon
  // as Initialize returns.
  if (map.empty() || map == kPrimaryMap)
    _levelStrategy = MakeShared<Match3LevelStrategyDefault>(memoryCard);
  else
    _levelStrategy = InstanceEventLevelStrategy(memoryCard, match3Config());
  _lifeStrategy = MakeShared<Match3LifeStrategyDefault>(service->inventoryService);
  // An event that is already ending is not registered, as the matching removal happens in
  // Terminate.
  if (service->popupService && !_eventTerminating)
    service->popupService->RegisterPopupProvider(SharedFrom(this).As<IPopupProvider>());
  // Cleared before the load so that isEventLoaded stays false until LoadSkinData has finished.
  isSkinDataLoaded = false;
  // The ending flag is tested again after the wait, because Terminate may have run in the meantime
  // and must not run twice.
  if (!co_await LoadSkinData(match3Config()) && !_eventTerminating) {
    // Without its look the event cannot be shown, and the village would wait for it for ever.
    Log::Warning(fmt::format("The live event {} ends: its look did not load", Id()));
    Terminate();
  }
}

// Loads the look first and the widget template second. A reference that is not set is skipped and
// counts as success, so an event with neither is loaded at once; a failed load returns false and
// leaves isSkinDataLoaded unset.
Task<bool> EventInstanceMatch3::LoadSkinData(Shared<EventDataMatch3> data) {
  if (!data) co_return false;
  if (data->eventSkinDataRef) {
    _skinDataHandle = Assets::Load<EventMatch3SkinData>(data->eventSkinDataRef.address);
    const Shared<EventMatch3SkinData> shared = co_await _skinDataHandle.AsTask();
    if (!shared) co_return false;
    // The event works on its own copy, so Load and Unload do not change the shared asset.
    skinData = Clone(shared);
    if (!co_await skinData->Load()) co_return false;
  }
  if (data->progressWidgetRef) {
    // The handle is kept because CreateProgressWidget makes its widgets from the result.
    _progressWidgetHandle = Assets::Load<SceneObject>(data->progressWidgetRef.address);
    if (!co_await _progressWidgetHandle.AsTask()) co_return false;
  }
  isSkinDataLoaded = true;
  co_return true;
}

// Both conditions are needed: the look may arrive before the first real state is chosen, or after
// it.
bool EventInstanceMatch3::isEventLoaded() const {
  if (!_stateMachine || !_stateMachine->GetState() ||
      _stateMachine->GetState().Is<Match3InitialEventState>())
    return false;
  return isSkinDataLoaded;
}

void EventInstanceMatch3::SetInitialEventState(const Value&) { Become<Match3InitialEventState>(); }
void EventInstanceMatch3::SetFirstRun(const Value&) { Become<Match3FirstRunEventState>(); }
void EventInstanceMatch3::SetInProgress(const Value&) { Become<Match3InProgressEventState>(); }
void EventInstanceMatch3::SetInWarningPeriod(const Value&) {
  Become<Match3WarningPeriodEventState>();
}
// Stops listening for round starts before the state changes, so an ended event no longer clears
// its awarded prize flag.
void EventInstanceMatch3::EndEvent(const Value&) {
  Match3Logic::OnStartGame.Remove(this, &EventInstanceMatch3::HandleMatch3LogicOnStartGame);
  Become<Match3EndedEventState>();
}

void EventInstanceMatch3::Terminate() {
  // Holds the object for the whole method, since the calls below may drop the last outside
  // reference to it.
  const Shared<EventInstanceMatch3> self = SharedFrom(this);
  UpdateHandlers(false);
  EventInstance::Terminate();
  // The click handler goes before the button does. Clearing the pointer lets ShowMatch3IconButton
  // see that there is no button.
  if (iconButton) {
    iconButton->OnButtonClicked.RemoveAll(this);
    Destroy(iconButton->sceneObject);
    iconButton = nullptr;
  }
  if (const Shared<EventService> service = eventService.Lock(); service && service->popupService)
    service->popupService->UnregisterPopupProvider(self.As<IPopupProvider>());
  // The handles are tested because these loads are optional and may not have been started.
  if (currencyRewardDataAsyncOperationHandle.IsValid())
    currencyRewardDataAsyncOperationHandle.Release();
  if (prizeTrackDataAsyncOperationHandle.IsValid()) prizeTrackDataAsyncOperationHandle.Release();
  // The copy is unloaded before the handle of the asset it was cloned from is released.
  if (skinData) skinData->Unload();
  if (_skinDataHandle.IsValid()) _skinDataHandle.Release();
}

// True when the event is played on the main level path, by the same test that picks the default
// level strategy in InitializeAsync.
bool EventInstanceMatch3::CanUseNormalPlayButton() const {
  const std::string map = GetMapName();
  return map.empty() || map == kPrimaryMap;
}

// Until this has stored the reward, the progress currency id is empty and the inventory calls that
// use it do nothing. With givesCurrency false it stops there, without loading a balance or telling
// analytics.
Task<> EventInstanceMatch3::LoadProgressCurrencyRewardData(bool givesCurrency) {
  const auto data = match3Config();
  if (!data || !data->progressCurrencyRewardRef) co_return;
  currencyRewardDataAsyncOperationHandle =
      Assets::Load<EventMatch3CurrencyRewardData>(data->progressCurrencyRewardRef.address);
  const Shared<EventMatch3CurrencyRewardData> reward =
      co_await currencyRewardDataAsyncOperationHandle.AsTask();
  if (!reward) co_return;
  _progressCurrencyRewardData = reward;
  reward->eventId = Id();
  if (!givesCurrency) co_return;
  // A negative quantity is taken to mean that the balance is not loaded yet. Zero is a real
  // balance and is left alone.
  if (GetCurrencyQuantity(reward->zuraId()) < 0) LoadCurrency(reward->zuraId());
  const Shared<EventService> service = eventService.Lock();
  if (service && service->zuraService) {
    if (const auto resource = reward->GetZuraResource())
      TrackEventResource(*service->zuraService, *resource);
  }
}

// Creates the button on the first successful call; later calls only show it again. Nothing happens
// without a button reference or a parent to put it in.
Task<> EventInstanceMatch3::ShowMatch3IconButton(Ref<RectTransform> parent) {
  // Keeps the event alive through the download and the instantiation.
  const Shared<EventInstanceMatch3> self = SharedFrom(this);
  if (!iconButton) {
    const AssetReferenceGameObjectQuillmoor& reference = config->iconButtonConfig.iconButtonRef;
    if (!reference || !parent) co_return;
    // The asset is downloaded before it is instantiated. The download's own result is not read; a
    // failure shows up as a missing button below.
    co_await Downloads::Start({reference.address})->AsTask();
    const Ref<SceneObject> button =
        co_await Assets::InstantiateAsync(reference.address, parent->transform);
    // If the event ended during the waits, Terminate found no button to remove, so the new one has
    // to be destroyed here.
    if (!button || _eventTerminating) {
      if (button) Destroy(button);
      co_return;
    }
    iconButton = button->GetComponent<EventMatch3IconButton>();
    if (!iconButton) co_return;
    iconButton->OnButtonClicked.Add(this, &EventInstanceMatch3::OnIconButtonClicked);
    iconButton->Init(Localized(config->displayName), config->activeDateTime.endTime, self);
  }
  iconButton->Show();
}

// The base class reacts first, then the current state shows its popup if it has one. The event is
// held because either step may end it.
void EventInstanceMatch3::OnIconButtonClicked() {
  const Shared<EventInstanceMatch3> self = SharedFrom(this);
  EventInstance::OnIconButtonClicked();
  if (const auto state = currentState().As<IPopupProvider>()) state->DisplayPopup({});
}

// Not every state offers popups; one that does not answers no here, and null in
// GetPopupInfoConfig.
bool EventInstanceMatch3::HasPopupForLocation(PopupLocation location) {
  const auto state = currentState().As<IPopupProvider>();
  return state && state->HasPopupForLocation(location);
}

Shared<PopupInfoConfig> EventInstanceMatch3::GetPopupInfoConfig() {
  const auto state = currentState().As<IPopupProvider>();
  return state ? state->GetPopupInfoConfig() : nullptr;
}

// A state without popups reports false at once, so a caller that waits for completion is not left
// hanging.
void EventInstanceMatch3::DisplayPopup(Action<bool> onDisplayCompleted) {
  if (const auto state = currentState().As<IPopupProvider>())
    state->DisplayPopup(std::move(onDisplayCompleted));
  else if (onDisplayCompleted)
    onDisplayCompleted(false);
}

// The game mode.

bool EventInstanceMatch3::HasLife() const { return _lifeStrategy && _lifeStrategy->HasLife(); }
// Before Initialize there is no life strategy: the counts are 0, HasLife is false, and adding or
// using lives does nothing.
int EventInstanceMatch3::numLives() const { return _lifeStrategy ? _lifeStrategy->numLives() : 0; }
int EventInstanceMatch3::maxLives() const { return _lifeStrategy ? _lifeStrategy->maxLives() : 0; }
void EventInstanceMatch3::AddLives(int lives, bool allowOverflow) {
  if (_lifeStrategy) _lifeStrategy->AddLives(lives, allowOverflow);
}
void EventInstanceMatch3::ConsumeLife() {
  if (_lifeStrategy) _lifeStrategy->ConsumeLife();
}
void EventInstanceMatch3::ShowOutOfLivesPopup() {
  if (_lifeStrategy) _lifeStrategy->ShowOutOfLivesPopup();
}
// Before Initialize the defaults are the main map, level 1 and no levels, so HasLevelsToPlay is
// false.
std::string EventInstanceMatch3::mapName() const {
  return _levelStrategy ? _levelStrategy->mapName() : kPrimaryMap;
}
int EventInstanceMatch3::nextLevelNumber() const {
  return _levelStrategy ? _levelStrategy->nextLevelNumber() : 1;
}
int EventInstanceMatch3::numLevels() const {
  return _levelStrategy ? _levelStrategy->numLevels() : 0;
}
void EventInstanceMatch3::SetLevelProgress(int newLevel) {
  if (_levelStrategy) _levelStrategy->SetLevelProgress(newLevel);
}
void EventInstanceMatch3::ShowEndOfLevelsPopup() {
  if (_levelStrategy) _levelStrategy->ShowEndOfLevelsPopup();
}
// Level numbers start at 1 and the last level counts: with 20 levels, next level 20 can be played
// and 21 cannot.
bool EventInstanceMatch3::HasLevelsToPlay() const { return numLevels() >= nextLevelNumber(); }

// The map is indexed from 0, so level 1 is looked up at index 0. The map comes from mapName(); the
// string argument is not used.
Task<Shared<LevelInfo>> EventInstanceMatch3::GetLevelInfo(int levelNumber, std::string) {
  const Shared<LevelNodeInfo> node = LevelDataController::GetLevelNodeInfoFromMap(
      GameManager::Instance()->mapConfig, mapName(), levelNumber - 1);
  // The chosen node is published for the rest of the game before its file is loaded;
  // AddEventCounts takes the level's file name from it. A failed lookup clears the old node.
  BlackBoard::Instance()->levelNodeInfo = node;
  // Without a node the caller gets a finished task holding null, so it can wait in either case.
  return node ? Utils::LoadLevelFile(node->filename) : CompletedTask(Shared<LevelInfo>());
}

Task<Shared<LevelInfo>> EventInstanceMatch3::GetLevelInfo(const LevelReplacementData& replacement) {
  return GetLevelInfo(replacement.levelIndex, replacement.mapName);
}

bool EventInstanceMatch3::useContinuousPlayMode() const {
  const Shared<EventService> service = eventService.Lock();
  return service && service->memoryCard && service->memoryCard->user &&
         service->memoryCard->user->GetContinuousPlayMode();
}

// What kinds build on.

Shared<IMatch3LevelStrategy> EventInstanceMatch3::InstanceEventLevelStrategy(
    Shared<MemoryCard> memoryCard, Shared<EventDataMatch3> match3EventData) {
  // The event owns the strategy and gives it only a Ref to itself, so that the two do not keep
  // each other alive.
  return MakeShared<Match3LevelStrategyEvent>(std::move(memoryCard), std::move(match3EventData),
                                              Ref<EventInstanceMatch3>(this));
}

// An event without a prize track is never at its maximum.
bool EventInstanceMatch3::HasEventReachedMaxProgress() const {
  return prizeTrackProcessor && !prizeTrackProcessor->ArePrizesRemainingInAnyTrack();
}

// The share of the whole track, up to its last prize: progress 15 with the last prize at 60 gives
// 0.25. An empty track gives 0 and avoids dividing by zero. The result is not capped at 1 here.
float EventInstanceMatch3::GetHolisticProgress() const {
  if (!prizeTrackProcessor) return 0;
  const int last = prizeTrackProcessor->GetProgressValueOfLastPrizeInTrack();
  return last == 0 ? 0.f : float(prizeTrackProcessor->GetProgressInPrizeTrack()) / float(last);
}

std::string EventInstanceMatch3::GetMapName() const {
  const auto data = match3Config();
  return data ? data->mapName : "";
}

// Forgets the prize noted by AwardProgressBackEnd, but only for a start at position 0; starts at
// other positions keep it.
void EventInstanceMatch3::HandleMatch3LogicOnStartGame(int levelPosition) {
  if (levelPosition == 0) _awardedPrizeTrackPrize = false;
}

// The progress reward is consumed first and the track is asked for a due prize only afterwards, so
// that the new progress can count. If consuming fails, nothing is awarded and the flag keeps its
// earlier value.
Task<> EventInstanceMatch3::AwardProgressBackEnd() {
  const Shared<EventInstanceMatch3> self = SharedFrom(this);
  const auto rewards = Service::Get<RewardService>();
  if (!rewards || !_progressCurrencyRewardData) co_return;
  const bool ok = co_await rewards->ConsumeReward(_progressCurrencyRewardData, true);
  if (!ok) co_return;
  _awardedPrizeTrackPrize = prizeTrackProcessor && prizeTrackProcessor->ShouldAwardPrize();
  if (_awardedPrizeTrackPrize) co_await AwardRewardBackEnd();
}

Task<> EventInstanceMatch3::AwardRewardBackEnd() {
  const Shared<EventInstanceMatch3> self = SharedFrom(this);
  if (!prizeTrackProcessor) co_return;
  // Read before the award below, which may move the track on to another prize.
  const Shared<RewardData> reward = prizeTrackProcessor->GetNextReward();
  if (const auto currency = reward.As<EventMatch3CurrencyRewardData>()) {
    const Shared<EventService> service = eventService.Lock();
    if (service && service->zuraService) {
      if (const auto resource = currency->GetZuraResource())
        TrackEventResource(*service->zuraService, *resource);
    }
    // A prize that is itself an event currency needs its balance loaded before the award adds to
    // it; negative again means not loaded.
    if (GetCurrencyQuantity(currency->zuraId()) < 0) LoadCurrency(currency->zuraId());
  }
  _givenPrizeOnBackEnd = co_await prizeTrackProcessor->AwardPrizeInTrack(true);
}

// An empty id stands for "no progress currency", and the currency helpers below all treat it as
// nothing to do.
std::string EventInstanceMatch3::GetProgressCurrencyInventoryId() const {
  return _progressCurrencyRewardData ? _progressCurrencyRewardData->zuraId() : "";
}

// Raises the balance and the track by the same amount. Without a currency id only the track moves:
// adding 5 leaves the inventory alone and advances the track by 5. The hook runs last, so it sees
// both already updated.
void EventInstanceMatch3::AddProgressCurrency(int amount) {
  AddCurrency(GetProgressCurrencyInventoryId(), amount);
  if (prizeTrackProcessor) prizeTrackProcessor->AddPrizeTrackProgress(amount);
  ProgressCurrencyWasAddedToPrizeTrackProcessor(amount);
}

// Balance and track are cleared together; clearing one alone would leave them disagreeing about
// the progress.
void EventInstanceMatch3::ResetProgressCurrency() {
  ResetCurrency(GetProgressCurrencyInventoryId());
  if (prizeTrackProcessor) prizeTrackProcessor->ResetProgressInPrizeTrack();
}

bool EventInstanceMatch3::PayWithProgressCurrency(int amount, bool updatePrizeTrack) {
  const std::string id = GetProgressCurrencyInventoryId();
  const bool paid = PayWithCurrency(id, amount);
  // With a currency, the track goes down only if the payment succeeded and the caller asked for
  // it. Without one, the track is the only store of progress, so it is lowered whatever
  // updatePrizeTrack says, and the method still returns false.
  if ((id.empty() || (updatePrizeTrack && paid)) && prizeTrackProcessor)
    prizeTrackProcessor->RemovePrizeTrackProgress(amount);
  return paid;
}

int EventInstanceMatch3::GetProgressCurrencyQuantity() const {
  return GetCurrencyQuantity(GetProgressCurrencyInventoryId());
}

namespace {
Shared<InventoryService> InventoryOf(const Ref<EventService>& service) {
  const Shared<EventService> events = service.Lock();
  return events ? events->inventoryService : nullptr;
}
}  // namespace

// This and the helpers below need an inventory and a non-empty id. Otherwise changes are dropped,
// payments are refused and the quantity reads 0.
void EventInstanceMatch3::AddCurrency(const std::string& inventoryId, int amount) {
  if (const auto inventory = InventoryOf(eventService); inventory && !inventoryId.empty())
    inventory->AddEventCurrencyQuantity(inventoryId, amount);
}
void EventInstanceMatch3::ResetCurrency(const std::string& inventoryId) {
  if (const auto inventory = InventoryOf(eventService); inventory && !inventoryId.empty())
    inventory->SetEventCurrencyQuantity(inventoryId, 0);
}
bool EventInstanceMatch3::PayWithCurrency(const std::string& inventoryId, int amount) {
  const auto inventory = InventoryOf(eventService);
  return inventory && !inventoryId.empty() && inventory->PayWithEventCurrency(inventoryId, amount);
}
void EventInstanceMatch3::RemoveCurrency(const std::string& inventoryId) {
  if (const auto inventory = InventoryOf(eventService); inventory && !inventoryId.empty())
    inventory->RemoveEventCurrency(inventoryId);
}
// The fallback is 0 and not a negative number, so a missing inventory does not look like a balance
// still to be loaded.
int EventInstanceMatch3::GetCurrencyQuantity(const std::string& inventoryId) const {
  const auto inventory = InventoryOf(eventService);
  return inventory && !inventoryId.empty() ? inventory->GetEventCurrencyQuantity(inventoryId) : 0;
}
void EventInstanceMatch3::LoadCurrency(const std::string& inventoryId) {
  if (const auto inventory = InventoryOf(eventService); inventory && !inventoryId.empty())
    inventory->LoadEventCurrency(inventoryId);
}

int EventInstanceMatch3::GetUnlockedRewardIndex() const {
  return prizeTrackProcessor ? prizeTrackProcessor->GetProgressInPrizeTrack() : 0;
}

// Popups.

ValueMap EventInstanceMatch3::ConfigurePopup(Shared<EventPopupConfig> popupConfig,
                                             Action<> confirmCallback, Action<bool> closeCallback) {
  // The order of the steps below sets which value wins. The standard keys go in first and hold
  // against the free parameters, while the direct assignments further down replace whatever is
  // there.
  ValueMap parameters;
  // A key that a free parameter repeats keeps the value put first.
  const auto add = [&parameters](const std::string& key, Value value) {
    if (!parameters.contains(key)) parameters[key] = std::move(value);
  };
  add("eventInstance", Value(SharedFrom(this)));
  add("header", Value(popupConfig->titleText));
  if (popupConfig->showInfoButton)
    add("infoButtonCallback", Value(Action<>(Bind(this, [this] { ShowInfoPopup(); }))));
  if (popupConfig->showCloseButton) add("closeButtonCallback", Value(closeCallback));
  // The confirm button needs both a callback and a text; with either missing, neither key is set.
  if (confirmCallback && !popupConfig->buttonText.empty()) {
    add("confirmationButton", Value(popupConfig->buttonText));
    add("confirmationButtonCallback", Value(confirmCallback));
  }
  if (popupConfig->screenContent) add("screenContentRef", Value(popupConfig->screenContent));
  const EventParametersDictionary& extra = popupConfig->eventParameters;
  // Keys and values are parallel lists, matched by index.
  for (std::size_t i = 0; i < extra.size(); ++i) add(extra.keys[i], Value(extra.values[i]));
  // Assigned directly, so the progress text replaces a "detailsBox" that came from the free
  // parameters.
  if (!popupConfig->progressText.empty())
    parameters["detailsBox"] = Value(FormatProgressString(popupConfig->progressText));
  if (popupConfig->showDecoBadge && prizeTrackProcessor) {
    parameters["decoReward"] =
        Value(prizeTrackProcessor->GetRewardOfTypeInNodes(TransactionType::PremiumDeco));
    parameters["decoBadgeOffset"] = Value(popupConfig->decoBadgeOffset);
  }
  const Shared<EventService> service = eventService.Lock();
  // The debug flag, raised by EventDataMatch3::LoadPopup, makes a running event look over.
  // Otherwise the server's time decides, not the device's clock; without a time service the event
  // counts as running.
  const bool ended = config->forceDebugEventEnded ||
                     (service && service->timeService &&
                      config->IsEventEnded(service->timeService->GetServerTimeUtc()));
  // Comes last so that the out-of-time text replaces the progress text once the event is over.
  if (ended && extra.Contains(EventPopupConfig::PROGRESS_OUT_OF_TIME_TEXT))
    parameters["detailsBox"] =
        Value(Localized(extra.Find(EventPopupConfig::PROGRESS_OUT_OF_TIME_TEXT)));
  return parameters;
}

void EventInstanceMatch3::ShowPopup(Shared<EventPopupConfig> popupConfig, Action<> confirmCallback,
                                    Action<bool> popupCompleteCallback) {
  // Without a configuration nothing can open, so the caller is told at once that no popup was
  // shown.
  if (!popupConfig) {
    if (popupCompleteCallback) popupCompleteCallback(false);
    return;
  }
  // The completion callback is handed on as the close callback, which reaches the window only if
  // the configuration shows a close button.
  ValueMap parameters =
      ConfigurePopup(popupConfig, std::move(confirmCallback), std::move(popupCompleteCallback));
  WindowManager::Instance()->NavigateTo(popupConfig->windowId,
                                        WindowViewConfiguration::With(std::move(parameters)),
                                        NavigationActionPriority::ExecuteWhenReady);
}

void EventInstanceMatch3::PlayMatch3() {
  // Does nothing while the pre-level or retry popup is open, so a repeated request does not set up
  // a level behind it.
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (windows && windows->currentPopup &&
      (windows->currentPopup->windowId == "NivoraPreLevelPopup" ||
       windows->currentPopup->windowId == "NivoraRetryPopup"))
    return;
  // The event's HUD elements are removed only once the level setup was accepted; after a refusal
  // the player stays where they are and still needs them.
  if (MetaMatch3Bridge::SetupMatch3IfPossible(SharedFrom(this), ScreenContext::meta)) {
    if (const Ref<TopHudController> hud = TopHudController::instance())
      hud->UnapplyHudElements(Ref<EventInstanceMatch3>(this));
  }
}

void EventInstanceMatch3::ShowInfoPopup() {
  const auto data = match3Config();
  if (!data) return;
  WindowManager::Instance()->NavigateTo(
      "NivoraEventPlayLoopPopup",
      WindowViewConfiguration::With({{"PlayLoopRef", Value(data->playLoopRef)}}),
      NavigationActionPriority::ExecuteWhenReady);
}

// Level hooks.

void EventInstanceMatch3::UpdateHandlers(bool enabled) {
  // The remembered state makes repeated calls harmless: handlers are not added twice, and
  // Terminate can switch them off without knowing whether they were ever on.
  if (enabled == _handlersWereEnabled) return;
  if (enabled)
    RegisterHandlers();
  else
    UnregisterHandlers();
  _handlersWereEnabled = enabled;
}

// Whatever is subscribed here must be removed in UnregisterHandlers, since UpdateHandlers calls
// the two as a pair.
void EventInstanceMatch3::RegisterHandlers() {
  Match3Logic::OnStartGame.Add(this, &EventInstanceMatch3::HandleMatch3LogicOnStartGame);
}

void EventInstanceMatch3::UnregisterHandlers() {
  Match3Logic::OnStartGame.Remove(this, &EventInstanceMatch3::HandleMatch3LogicOnStartGame);
}

// An event gets on with itself, and one that is not available raises no objection. An empty list
// means no restriction.
bool EventInstanceMatch3::SupportsEvent(const EventInstanceMatch3& other) const {
  if (&other == this || !IsAvailable()) return true;
  const std::vector<std::string> supported = SupportedEvents();
  if (supported.empty()) return true;
  // The other event's exact class is compared. A list holding only "EventInstanceMatch3Race"
  // accepts the race and refuses a win streak, and a class derived from the race would need its
  // own entry.
  const std::string name = TypeNameOf(other);
  return std::ranges::find(supported, name) != supported.end();
}

// Widgets.

bool EventInstanceMatch3::HasProgressWidget(bool) const {
  const auto data = match3Config();
  return data && data->progressWidgetRef;
}

// Gives null until LoadSkinData has loaded the template, and also when the instance has no
// progress widget component, so callers must test the result.
Ref<EventMatch3ProgressWidget> EventInstanceMatch3::CreateProgressWidget(Ref<Transform> parent) {
  const Ref<SceneObject> widgetTemplate = _progressWidgetHandle.Result();
  if (!widgetTemplate) return nullptr;
  const Ref<SceneObject> widget = Instantiate(widgetTemplate, parent, false);
  return widget ? widget->GetComponent<EventMatch3ProgressWidget>() : nullptr;
}

Ref<EventMatch3ProgressWidget> EventInstanceMatch3::CreateProgressWidget(Ref<Transform> parent,
                                                                         bool showPopup,
                                                                         int current, int maximum) {
  Action<> onClick;
  // Only a widget meant to open the popup gets a callback. InitializeProgressWidget tells the
  // others, through the empty action, that they cannot be clicked.
  if (showPopup) onClick = Bind(this, [this] { DisplayPopup(); });
  const Ref<EventMatch3ProgressWidget> widget = CreateProgressWidget(parent);
  if (widget) InitializeProgressWidget(widget, current, maximum, std::move(onClick));
  return widget;
}

Ref<EventMatch3ProgressWidget> EventInstanceMatch3::InstantiateProgressWidget(Ref<Transform> parent,
                                                                              bool showPopup) {
  const int current = prizeTrackProcessor ? prizeTrackProcessor->GetProgressInPrizeTrack() : 0;
  const int maximum =
      prizeTrackProcessor ? prizeTrackProcessor->GetProgressValueOfLastPrizeInTrack() : 0;
  return CreateProgressWidget(parent, showPopup, current, maximum);
}

void EventInstanceMatch3::InitializeProgressWidget(Ref<EventMatch3ProgressWidget> widget,
                                                   int currentProgress, int maxProgress,
                                                   Action<> onClickCallback) {
  if (!widget) return;
  // The widget learns whether it can be clicked from whether there is a callback, so the two
  // cannot disagree.
  widget->Init(currentProgress, maxProgress, config->activeDateTime.endTime, bool(onClickCallback),
               SharedFrom(this).As<EventInstanceMatch3>());
  if (onClickCallback) widget->OnWidgetClicked.Add(this, onClickCallback);
}

Ref<EventMatch3ProgressWidget> EventInstanceMatch3::InstantiateProgressWidgetForWinPopup(
    Ref<Transform> parent, bool showPopup) {
  int current = prizeTrackProcessor ? prizeTrackProcessor->GetProgressInPrizeTrack() : 0;
  // If the round made progress, the widget starts one step back: 7 is first shown as 6, and 0
  // stays 0. It is a single step however much was earned.
  if (GetProgressMade() > 0) current = std::max(0, current - 1);  // The popup animates the step.
  const int maximum =
      prizeTrackProcessor ? prizeTrackProcessor->GetProgressValueOfLastPrizeInTrack() : 0;
  return CreateProgressWidget(parent, showPopup, current, maximum);
}

// The widget is stored because EventProgressHudPrizeAnimation flies rewards to it and returns no
// destination while it is null. The second transform is not used here.
void EventInstanceMatch3::AttachProgressWidgetToWinPopup(Ref<Transform> anchor, Ref<Transform>) {
  winPopupProgressWidget = InstantiateProgressWidgetForWinPopup(anchor, false);
  if (winPopupProgressWidget) winPopupProgressWidget->AnimateShow();
}

// Null until ShowMatch3IconButton has created the button, and again after Terminate.
Ref<RectTransform> EventInstanceMatch3::iconButtonRectTransform() const {
  return iconButton ? iconButton->transform.As<RectTransform>() : nullptr;
}

}  // namespace quillmoor
