/*
 * Puts collectible tiles into a match-3 level and turns what the player collects into progress
 * along a prize track. While handlers are registered, the board refill asks the active event for a
 * tile, and a growing random chance, two caps and a minimum of possible matches decide whether it
 * gets one. Destroyed collectibles add their value to a round count, which a multiplier for early
 * attempts scales when the level's progress is saved. That scaled figure gives the win popup its
 * starting point, so its widget can animate from the old total to the new. The popup's tracker
 * draws the track as a bar with one dot per prize and marks dots claimed as the bar passes them.
 */
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Random.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/events/EventService.h"
#include "game/events/prizetrack/PrizeTrackData.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/game/GameFlowStates.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/obstacles/collectibles/CollectibleSpawnerTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/meta/tooltips/PrizeChestScreenToolTip.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/hud/widgets/ProgressBar.h"
#include "game/ui/screens/localization/Localization.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3CollectibleSpawnerBlacklist) { ENGINE_FIELDS(blacklistedItems); }
// The texts made by Init are not described here, only the localisation keys they come from.
ENGINE_DESCRIBE(EventDataMatch3CollectibleSpawner) {
  ENGINE_FIELDS(_eventTitleLocKey, _eventItemLocKey, blacklist, FTWMultiplier, STWMultiplier,
                collectibleSpawnerTile, collectibleSpawnRate, spawnRateIncrement,
                maximumSpawnNumber, maxCollectiblesOnBoard, minimumPossibleMatches);
}
ENGINE_DESCRIBE(EventMatch3CollectibleSpawnerSkinData::CollectibleRenderer) {
  ENGINE_FIELDS(renderer, value);
}
ENGINE_DESCRIBE(EventMatch3CollectibleSpawnerSkinData) {
  ENGINE_FIELDS(_collectibleRenderersRefs, _popupBackgroundImageRef, _popupProgressEventIconRef);
}
ENGINE_DESCRIBE(EventCollectibleSpawnerRewardData) {}
ENGINE_DESCRIBE(EventMatch3CollectibleSpawnerEventProgressDot) {
  ENGINE_FIELDS(_prizeParent, _collectiblesCostText, _openChestParticleFXContainer);
}
ENGINE_DESCRIBE(EventMatch3CollectibleSpawnerEventProgress) {
  ENGINE_FIELDS(_collectibleSpawnerDotPrefab, _milestoneDotParent, _milestoneTrackerProgressBar,
                collectibleIcon, AnimateProgress);
}

namespace {

// Guards the uses of Match3Manager::Instance() that would otherwise dereference a manager that
// exists only during a level.
bool InALevel() { return Match3Manager::IsInstanceValid(); }

// The assignment is the point and the bool is only its carrier: the comma expression installs the
// callback during static initialisation and then yields true. The tile code can thus reach the
// event without depending on this class.
[[maybe_unused]] const bool kFillsTheHampers =
    (CollectibleSpawnerTile::collectibleOfTheRunningEvent =
         []() -> std::optional<std::pair<Ref<SceneObject>, int>> {
       const auto event = EventService::ActiveEventOfType<EventInstanceMatch3CollectibleSpawner>();
       // No active event of this type gives nullopt, which differs from an active event with
       // nothing to draw: that gives a pair holding a null object and 0.
       if (!event) return std::nullopt;
       return event->GetRandomTileRenderer();
     },
     true);

}  // namespace

// The configuration.

void EventDataMatch3CollectibleSpawner::Init() {
  // The title and item name are resolved once, here, so a language change shows only after another
  // Init. Without a Localization both become empty strings.
  EventDataMatch3Progression::Init();
  const Ref<Localization> texts = Localization::Current();
  _eventTitle = texts ? texts->Get(_eventTitleLocKey) : "";
  _eventItem = texts ? texts->Get(_eventItemLocKey) : "";
}

Shared<EventInstance> EventDataMatch3CollectibleSpawner::CreateInstance() {
  return MakeShared<EventInstanceMatch3CollectibleSpawner>();
}

// The arguments must match the placeholders of the message for that warning: index 0 takes the
// hours and the item name, index 1 the hours alone, and other indexes take nothing.
std::vector<std::string> EventDataMatch3CollectibleSpawner::ArgsAboutToEndMessageBody(
    int warnTimeIndex) const {
  const auto& spans = warnTimeSpans();
  const auto hours = [&](std::size_t i) {
    // Days are folded into hours, so a span of 1 day and 6 hours prints "30"; minutes are dropped.
    // A warning index with no configured span prints "0" instead of reading past the end.
    return i < spans.size() ? std::to_string(spans[i].Days() * 24 + spans[i].Hours()) : "0";
  };
  if (warnTimeIndex == 0) return {hours(0), _eventItem};
  if (warnTimeIndex == 1) return {hours(1)};
  return {};
}

// The look.

void EventMatch3CollectibleSpawnerSkinData::LoadAssets() {
  // Two sprites are loaded on top of those of the base skin. An asset added here needs its release
  // in Unload as well.
  EventMatch3ProgressionSkinData::LoadAssets();
  LoadEventSkinAsset(_popupBackgroundImageRef, _popupBackgroundSpriteAssetData);
  LoadEventSkinAsset(_popupProgressEventIconRef, _popupProgressEventIconAssetData);
}

void EventMatch3CollectibleSpawnerSkinData::Unload() {
  EventMatch3ProgressionSkinData::Unload();
  _popupBackgroundSpriteAssetData.ReleaseAsset();
  _popupProgressEventIconAssetData.ReleaseAsset();
}

OrderedMap<Ref<SceneObject>, int> EventMatch3CollectibleSpawnerSkinData::collectibleRenderers()
    const {
  // Entries whose renderer is unset are dropped, so callers never pick a null object from the map.
  // If one renderer is listed twice, the later value wins.
  OrderedMap<Ref<SceneObject>, int> renderers;
  for (const CollectibleRenderer& entry : _collectibleRenderersRefs)
    if (entry.renderer) renderers[entry.renderer] = entry.value;
  return renderers;
}

// The record stores no amount of its own. It asks the instance when read, so the answer follows
// the round count and the attempt multiplier at that moment, and is 0 when no instance was set.
int EventCollectibleSpawnerRewardData::GetRewardCount() const {
  return _collectibleSpawnerEventInstance ? _collectibleSpawnerEventInstance->GetProgressMade() : 0;
}

// The instance.

EventInstanceMatch3CollectibleSpawner::~EventInstanceMatch3CollectibleSpawner() {
  // The supplier is a single static slot shared by all instances, so it is cleared only if this
  // one had its handlers enabled. Otherwise destroying an idle instance would cut off the event
  // that is in use.
  if (_handlersWereEnabled) TileSpawnRule::collectibleSupplier = {};
  RemoveAll(this, Match3TurnDirector::OnAnyTileDestroyed, Match3TurnDirector::OnHideBoard);
}

Task<> EventInstanceMatch3CollectibleSpawner::InitializeAsync(Shared<EventData> eventData,
                                                              Shared<EventService> service) {
  // Holds a reference across the co_awaits below, so the instance cannot be destroyed while a load
  // is still pending.
  const Shared<EventInstanceMatch3> self = SharedFrom(this);
  // The progression's loads run on in their own time.
  const Task<> base = EventInstanceMatch3Progression::InitializeAsync(eventData, service);
  _collectibleSpawnerEventData = eventData.As<EventDataMatch3CollectibleSpawner>();
  if (_collectibleSpawnerEventData) {
    _collectibleSpawnRate = _collectibleSpawnerEventData->collectibleSpawnRate;
    // The base rate is kept apart from the current one, because misses raise the current rate and
    // a spawn brings it back to the base.
    _collectibleBaseSpawnRate = _collectibleSpawnRate;
    const AssetReferenceQuillmoor& tile = _collectibleSpawnerEventData->collectibleSpawnerTile;
    if (!tile.address.empty()) {
      _collectibleSpawnerTileHandle = Assets::Load<SceneObject>(tile.address);
      // The template has to be loaded before a tile can be copied from it; until then
      // CreateNewCollectibleSpawnerTileInstance finds no template and returns null.
      co_await _collectibleSpawnerTileHandle.AsTask();
    }
  }
  // The skin is read only after the progression has finished initialising, since that is the work
  // awaited here.
  co_await base;
  if (const auto skin = progressionSkinData())
    spawnerWinPanelHudAnimation = skin->winPanelHudAnimation();
}

void EventInstanceMatch3CollectibleSpawner::EndEvent(const Value& userData) {
  EventInstanceMatch3Progression::EndEvent(userData);
  // The stored value is keyed by event id. Removing it keeps a later run under the same id from
  // starting with this run's shown popup progress.
  platform::Preferences::DeleteKey(POPUP_PROGRESS_SHOWED_KEY + Id());
}

Shared<EventMatch3CollectibleSpawnerSkinData>
EventInstanceMatch3CollectibleSpawner::collectibleSpawnerSkinData() const {
  return skinData.As<EventMatch3CollectibleSpawnerSkinData>();
}

int EventInstanceMatch3CollectibleSpawner::totalItemsCollected() const {
  return prizeTrackProcessor ? prizeTrackProcessor->GetProgressInPrizeTrack() : 0;
}

// A level.

void EventInstanceMatch3CollectibleSpawner::RegisterHandlers() {
  // The refill asks the active collectible event, which is the one the level follows.
  TileSpawnRule::collectibleSupplier =
      Delegate<Ref<AbstractTile>&>(this, [](Ref<AbstractTile>& tile) {
        const auto spawner =
            EventService::ActiveEventOfType<EventInstanceMatch3CollectibleSpawner>();
        if (spawner) tile = spawner->TryToSpawnCollectibleSpawnerTile();
      });
  EventInstanceMatch3Progression::RegisterHandlers();
}

void EventInstanceMatch3CollectibleSpawner::UnregisterHandlers() {
  TileSpawnRule::collectibleSupplier = {};
  EventInstanceMatch3Progression::UnregisterHandlers();
}

// Unsubscribing first makes repeated calls harmless: with two subscriptions one destroyed
// collectible would count twice.
void EventInstanceMatch3CollectibleSpawner::SubscribeToTheLevel() {
  UnsubscribeFromTheLevel();
  Match3TurnDirector::OnAnyTileDestroyed.Add(
      this, &EventInstanceMatch3CollectibleSpawner::OnAnyTileDestroyed);
  Match3TurnDirector::OnHideBoard.Add(
      this, &EventInstanceMatch3CollectibleSpawner::OnCollectibleOnBoardReset);
  // The ending state can be absent, in which case only the two turn director events are followed.
  if (const auto end = EndingGameState::OfTheLevel())
    end->OnGameProgressSaved.Add(
        this, &EventInstanceMatch3CollectibleSpawner::EndingGameStateOnGameProgressSaved);
}

void EventInstanceMatch3CollectibleSpawner::UnsubscribeFromTheLevel() {
  RemoveAll(this, Match3TurnDirector::OnAnyTileDestroyed, Match3TurnDirector::OnHideBoard);
  if (const auto end = EndingGameState::OfTheLevel()) end->OnGameProgressSaved.RemoveAll(this);
}

void EventInstanceMatch3CollectibleSpawner::HandleMatch3LogicOnStartGame(int levelPosition) {
  EventInstanceMatch3Progression::HandleMatch3LogicOnStartGame(levelPosition);
  // Counters restart only at position 0. A start at a later position keeps the items collected,
  // the spawn totals and the existing subscriptions.
  if (levelPosition != 0) return;
  itemsCollectedInRound = _collectiblesSpawned = _collectiblesOnBoard = _progressMadeInRound = 0;
  _collectibleBaseSpawnRate = _collectibleSpawnRate;
  SubscribeToTheLevel();
}

// Decides whether the current level may receive collectibles and caches the answer in mutable
// members, because the refill asks repeatedly. Both a pending tutorial and a blacklist entry
// forbid spawning. With no level info the cache never matches, so the answer is worked out again
// on each call.
bool EventInstanceMatch3CollectibleSpawner::CanSpawnCollectiblesInLevel() const {
  const Shared<LevelInfo> level = BlackBoard::Instance()->levelInfo();
  // Decided again for another level: the permission belongs to the level it was decided for.
  if (_level && _level == level) return _canSpawnOnlevel;
  _canSpawnOnlevel = true;
  _level = level;
  const Ref<GameManager> game = GameManager::Instance();
  if (level && levelHasTutorialToCome && levelHasTutorialToCome(level->fileAddress))
    _canSpawnOnlevel = false;
  if (_canSpawnOnlevel && _collectibleSpawnerEventData && _collectibleSpawnerEventData->blacklist &&
      game) {
    // Blacklist entries are level names, and they are turned into numbers on the current map
    // before comparison. With no default game mode the map name falls back to "Primary".
    const std::string map = game->defaultGameMode ? game->defaultGameMode->mapName() : "Primary";
    const int number = BlackBoard::Instance()->levelNumber;
    for (const std::string& name : _collectibleSpawnerEventData->blacklist->blacklistedItems)
      if (LevelDataController::GetLevelNumberIndexFrom(game->mapConfig, name, map) == number)
        _canSpawnOnlevel = false;
  }
  return _canSpawnOnlevel;
}

// Returns a new tile, or null to let the refill go on without a collectible. The checks run in a
// fixed order, and only a lost roll raises the spawn rate.
Ref<AbstractTile> EventInstanceMatch3CollectibleSpawner::TryToSpawnCollectibleSpawnerTile() {
  if (!_collectibleSpawnerEventData || !CanSpawnCollectiblesInLevel()) return nullptr;
  const EventDataMatch3CollectibleSpawner& data = *_collectibleSpawnerEventData;
  // Two separate limits apply: the number created in the whole level and the number on the board
  // now. They are tested before the roll, so refills blocked by a cap do not push the chance up.
  if (_collectiblesSpawned >= data.maximumSpawnNumber ||
      _collectiblesOnBoard >= data.maxCollectiblesOnBoard)
    return nullptr;
  const float roll = Random::Range(0.f, 1.f);
  // A miss makes the next try likelier. With a rate of 0.10 and an increment of 0.05, a roll of
  // 0.40 fails and the next call succeeds on a roll up to 0.15.
  if (roll > _collectibleSpawnRate) {
    _collectibleSpawnRate += data.spawnRateIncrement;
    return nullptr;
  }
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  if (!manager->matchesController) return nullptr;
  PossibleMatchList matches;
  manager->matchesController->FindPossibleMatches(matches);
  // A winning roll is dropped when the board offers too few moves. The rate stays as it is, so the
  // next call rolls again with the same chance.
  if (std::ssize(matches) < data.minimumPossibleMatches) return nullptr;
  return CreateNewCollectibleSpawnerTileInstance();
}

Ref<AbstractTile> EventInstanceMatch3CollectibleSpawner::CreateNewCollectibleSpawnerTileInstance() {
  const Ref<SceneObject> tileTemplate = _collectibleSpawnerTileHandle.Result();
  const Ref<Match3BoardRenderer> board = Match3Manager::Instance()->BoardRenderer();
  if (!tileTemplate || !board) return nullptr;
  const Ref<SceneObject> copy = Instantiate(tileTemplate, board->transform, false);
  copy->transform->SetLocalRotation(board->transform->LocalRotation());
  copy->transform->SetRotation(board->transform->Rotation());
  const auto tile = copy->GetComponent<AbstractTile>();
  if (!tile) {
    // The copy is already in the scene under the board, so it has to be destroyed when it carries
    // no tile component.
    Destroy(copy);
    return nullptr;
  }
  tile->InitComponent();
  // The counters rise and the rate returns to its base only once a usable tile exists, so a failed
  // creation uses up neither cap nor chance.
  ++_collectiblesSpawned;
  ++_collectiblesOnBoard;
  _collectibleSpawnRate = _collectibleBaseSpawnRate;
  return tile;
}

std::pair<Ref<SceneObject>, int> EventInstanceMatch3CollectibleSpawner::GetRandomTileRenderer()
    const {
  const auto skin = collectibleSpawnerSkinData();
  const auto renderers = skin ? skin->collectibleRenderers() : OrderedMap<Ref<SceneObject>, int>();
  if (renderers.empty()) return {nullptr, 0};
  auto entry = renderers.begin();
  // Picks by position, since the map has no random access. The index must stay below the size, so
  // this relies on the upper bound of the integer Range being excluded.
  std::advance(entry, Random::Range(0, int(renderers.size())));
  return {entry->first, entry->second};
}

void EventInstanceMatch3CollectibleSpawner::OnAnyTileDestroyed(Ref<AbstractTile> tile) {
  const auto collectible = tile.As<CollectibleSpawnerTile>();
  if (!collectible || !InALevel() || Match3Manager::Instance()->gameOver) return;
  // The round count grows by the tile's value while the board count falls by one: a collectible
  // worth 3 adds 3 items but frees one place under the board cap.
  itemsCollectedInRound += collectible->value();
  --_collectiblesOnBoard;
}

void EventInstanceMatch3CollectibleSpawner::OnCollectibleOnBoardReset() {
  // Only the board count is cleared. The number spawned stays, so hiding the board does not grant
  // a fresh allowance for the level.
  _collectiblesOnBoard = 0;
}

// Scales the round's items by the played count of the last level: below 2 uses FTWMultiplier,
// exactly 2 uses STWMultiplier, and higher counts are not scaled. With an FTWMultiplier of 3, 5
// items give 15 on the first attempt and 5 on the third. Without event data the raw count is
// returned.
int EventInstanceMatch3CollectibleSpawner::GetProgressMade() const {
  if (!_collectibleSpawnerEventData) return itemsCollectedInRound;
  const int attempts = GetLastLevelPlayedCount();
  if (attempts < 2) return _collectibleSpawnerEventData->FTWMultiplier * itemsCollectedInRound;
  if (attempts == 2) return _collectibleSpawnerEventData->STWMultiplier * itemsCollectedInRound;
  return itemsCollectedInRound;
}

void EventInstanceMatch3CollectibleSpawner::EndingGameStateOnGameProgressSaved() {
  // Unsubscribing comes first so that a second save notification cannot add the same round's
  // progress again.
  UnsubscribeFromTheLevel();
  _progressMadeInRound += GetProgressMade();
}

void EventInstanceMatch3CollectibleSpawner::AddProgressCurrency(int amount) {
  // The base class books the amount first; what follows only reports it to analytics and is
  // skipped when the service is gone. The report carries a record that computes its own count
  // through GetProgressMade, not the amount passed in.
  EventInstanceMatch3Progression::AddProgressCurrency(amount);
  const Shared<EventService> service = eventService.Lock();
  if (!service || !service->zuraService) return;
  const auto progress = MakeShared<EventCollectibleSpawnerRewardData>();
  progress->SetEventInstance(SharedFrom(this).As<EventInstanceMatch3CollectibleSpawner>());
  service->zuraService->SendRewardBonusEvent(progress, "level_win");
}

ValueMap EventInstanceMatch3CollectibleSpawner::ConfigurePopup(Shared<EventPopupConfig> popupConfig,
                                                               Action<> confirmCallback,
                                                               Action<bool> closeCallback) {
  ValueMap parameters = EventInstanceMatch3Progression::ConfigurePopup(
      popupConfig, std::move(confirmCallback), std::move(closeCallback));
  const Shared<EventService> service = eventService.Lock();
  // The event counts as over either through the debug flag or because its active time has ended.
  // Without a time service only the flag can say so.
  const bool over = config->forceDebugEventEnded ||
                    (service && service->timeService &&
                     config->activeDateTime.IsEnded(service->timeService->UtcNow()));
  const EventParametersDictionary& extra = popupConfig->eventParameters;
  if (over && extra.Contains(EventPopupConfig::PROGRESS_OUT_OF_TIME_TEXT)) {
    const Ref<Localization> texts = Localization::Current();
    const std::string key = extra.Find(EventPopupConfig::PROGRESS_OUT_OF_TIME_TEXT);
    const std::string item =
        _collectibleSpawnerEventData ? _collectibleSpawnerEventData->EventItem() : "";
    // Replaces the details text the base may have set, but only for an ended event whose popup
    // config supplies an out-of-time key. With no Localization the key itself is shown.
    parameters["detailsBox"] = Value(texts ? texts->GetFormatted(key, LocArgs{item}) : key);
  }
  return parameters;
}

// The extender screen and the widgets.

bool EventInstanceMatch3CollectibleSpawner::DoesPreventTheLostALifeMessageOnLevelExtender() const {
  return itemsCollectedInRound > 0;
}

bool EventInstanceMatch3CollectibleSpawner::ShouldShowEventExtender() const {
  // At least one item must be at stake, and the skin must supply a view to show it in; the screen
  // is not offered again once it has been seen.
  return !eventExtenderSeen && itemsCollectedInRound >= 1 && skinData &&
         skinData->eventExtenderObjectiveInfoView();
}

void EventInstanceMatch3CollectibleSpawner::CreateEventExtenderObjectives(
    Ref<ObjectivesViewer> viewer) {
  if (!viewer || !skinData) return;
  const Ref<SceneObject> view = skinData->eventExtenderObjectiveInfoView();
  // Shows the items as collected, before the attempt multiplier that GetProgressMade would apply.
  viewer->AddCustomObjective(GetCollectibleIcon(), std::to_string(itemsCollectedInRound),
                             view ? view->GetComponent<ObjectiveInfoView>() : nullptr);
}

bool EventInstanceMatch3CollectibleSpawner::HasProgressWidget(bool forDebugging) const {
  const bool has = EventInstanceMatch3Progression::HasProgressWidget(forDebugging);
  // Forgets the cached level so that the permission is decided afresh, even for the same level
  // object. The reset also happens on the debug path, which otherwise ignores that permission.
  _level = nullptr;
  if (!has || forDebugging) return has;
  return CanSpawnCollectiblesInLevel();
}

Ref<EventMatch3ProgressWidget>
EventInstanceMatch3CollectibleSpawner::InstantiateProgressWidgetForWinPopup(Ref<Transform> parent,
                                                                            bool showPopup) {
  const int maximum =
      prizeTrackProcessor ? prizeTrackProcessor->GetProgressValueOfLastPrizeInTrack() : 0;
  // The widget starts at the total without this round: a total of 40 with 15 from the round starts
  // at 25. AnimateProgressWidgetOnWinPopup then moves it to 40.
  const Ref<EventMatch3ProgressWidget> widget = CreateProgressWidget(
      parent, showPopup, totalItemsCollected() - _progressMadeInRound, maximum);
  // The round's share is used up here, so a widget created again starts at the full total.
  _progressMadeInRound = 0;
  return widget;
}

void EventInstanceMatch3CollectibleSpawner::AnimateProgressWidgetOnWinPopup() {
  if (winPopupProgressWidget && prizeTrackProcessor)
    winPopupProgressWidget->AnimateNextValue(prizeTrackProcessor->GetProgressInPrizeTrack());
}

bool EventInstanceMatch3CollectibleSpawner::UsePreviousCurrencyInProgressBar(
    int currentPrizeTrackNodeIndex, const std::vector<Shared<PrizeTrackNode>>& prizeTrackNodes,
    int currentProgress) const {
  // True while progress is still below the cost of the node before the current one. At index 2
  // with node 1 costing 50, progress 30 gives true and 50 gives false. Index 0 has no previous
  // node, and an index more than one past the end is rejected before the lookup.
  return currentPrizeTrackNodeIndex >= 1 &&
         currentPrizeTrackNodeIndex - 1 < std::ssize(prizeTrackNodes) &&
         currentProgress <
             prizeTrackNodes.at(std::size_t(currentPrizeTrackNodeIndex - 1))->currencyToObtain;
}

Shared<Sprite> EventInstanceMatch3CollectibleSpawner::GetCollectibleIcon() const {
  const auto skin = progressionSkinData();
  if (!skin) return nullptr;
  const auto sprites = skin->iconTierSprites();
  if (sprites.empty()) return nullptr;
  const int index = prizeTrackProcessor ? prizeTrackProcessor->GetCurrentPrizeTrackIndex() : 0;
  // The clamp keeps the last sprite in use when the track has more nodes than there are icons:
  // with 3 sprites, index 5 gives sprite 2. It needs the empty check above, as the upper limit
  // would otherwise be -1.
  return sprites.at(std::size_t(std::clamp(index, 0, int(sprites.size()) - 1)));
}

Shared<Sprite> EventInstanceMatch3CollectibleSpawner::GetPopupBackgroundSprite() const {
  const auto skin = collectibleSpawnerSkinData();
  return skin ? skin->popupBackgroundSprite() : nullptr;
}

void EventInstanceMatch3CollectibleSpawner::InitializePopupProgressTracker(Ref<Component> tracker,
                                                                           int lastShown,
                                                                           int current,
                                                                           int maximum) {
  const auto progress = tracker.As<EventMatch3CollectibleSpawnerEventProgress>();
  const auto skin = collectibleSpawnerSkinData();
  // A tracker of another type is ignored. A missing skin only costs the icon, as Initialize
  // accepts a null sprite.
  if (progress)
    progress->Initialize(prizeTrackProcessor, lastShown, current, maximum,
                         skin ? skin->popupProgressEventIcon() : nullptr);
}

// The popup's tracker.

void EventMatch3CollectibleSpawnerEventProgressDot::Initialize(
    Shared<PrizeTrackNode> prizeTrackNode, bool claimed) {
  // Only stores the state. Start turns it into visuals, so this has to run before Start or the dot
  // has no node to show.
  _prizeTrackNode = std::move(prizeTrackNode);
  _claimed = claimed;
}

void EventMatch3CollectibleSpawnerEventProgressDot::Start() {
  const auto reward = _prizeTrackNode ? _prizeTrackNode->rewardToGrant : nullptr;
  const auto renderer = reward ? reward->rewardRendererDataConfig : nullptr;
  if (_prizeParent && renderer && renderer->meterSpriteRef)
    _prizeParent->SetSprite(renderer->meterSpriteRef);
  // A tap on a chest still to fill shows what is inside. The chest itself stays the dot's picture,
  // so the tooltip's own copy of it is left invisible.
  if (const auto toolTips = Service::Get<ScreenToolTipManager>(); toolTips && _prizeParent)
    _prizeChestScreenToolTip = toolTips->CreateNewScreenToolTip(
        _prizeParent->transform.As<RectTransform>(), reward.As<MultiPrizeRewardData>(), Vec3{},
        false, false, false, false, false, true, _claimed, false);
  if (_collectiblesCostText && _prizeTrackNode)
    _collectiblesCostText->SetText(std::to_string(_prizeTrackNode->currencyToObtain));
  if (_prizeChestScreenToolTip) _prizeChestScreenToolTip->SetLoopingParticleEffectActive(true);
  // Applied last because it acts on the tooltip created above, which must exist to receive the
  // claimed look.
  SetClaimed(_claimed);
}

void EventMatch3CollectibleSpawnerEventProgressDot::SetClaimed(bool claimed) {
  _claimed = claimed;
  if (_prizeChestScreenToolTip) {
    _prizeChestScreenToolTip->SetClaimedReward(claimed);
    _prizeChestScreenToolTip->SetLoopingParticleEffectActive(!claimed);
    // A tooltip left open would keep presenting the chest as still to be won, so claiming closes
    // it.
    if (claimed && _prizeChestScreenToolTip->isOpen())
      _prizeChestScreenToolTip->TurnOffScreenToolTip();
  }
  if (_prizeParent) _prizeParent->color.a = claimed ? 0.55f : 1.f;
  if (_openChestParticleFXContainer) _openChestParticleFXContainer->SetActive(claimed);
}

void EventMatch3CollectibleSpawnerEventProgress::Initialize(
    Shared<PrizeTrackProcessor> prizeTrackProcessor, int initialProgress, int currentProgress,
    int maxProgress, Shared<Sprite> mainEventIcon) {
  collectibleSpawnerDotList = {};
  // A positive maximum is required because the dot positions divide by it. Without dots the bar
  // below is still set up.
  if (prizeTrackProcessor && _collectibleSpawnerDotPrefab && _milestoneDotParent &&
      maxProgress > 0) {
    const float width = _milestoneDotParent->Size().x;
    for (const Shared<PrizeTrackNode>& node : prizeTrackProcessor->GetPrizeTrackNodes()) {
      const Ref<SceneObject> copy =
          Instantiate(_collectibleSpawnerDotPrefab, _milestoneDotParent->transform, false);
      const auto dot = copy->GetComponent<EventMatch3CollectibleSpawnerEventProgressDot>();
      if (!dot) continue;
      const Vec3 at = copy->transform->LocalPosition();
      // Spreads the dots by cost around a centred origin. With a width of 400 and a maximum of
      // 100, a prize costing 25 sits at 400 * 25 / 100 - 200 = -100.
      copy->transform->SetLocalPosition(
          {width * float(node->currencyToObtain) / float(maxProgress) - width / 2, at.y, 0});
      // Dots start from the progress shown last time, with the exact cost counting as reached, so
      // prizes newly reached can change during the animation.
      dot->Initialize(node, initialProgress >= node->currencyToObtain);
      // The cost is the key, so nodes need distinct costs for each to be found again by
      // OnProgressUpdate.
      collectibleSpawnerDotList[node->currencyToObtain] = dot;
    }
  }
  if (collectibleIcon && mainEventIcon) collectibleIcon->SetSprite(mainEventIcon);
  if (!_milestoneTrackerProgressBar) return;
  if (!AnimateProgress) {
    _milestoneTrackerProgressBar->SetValue(float(currentProgress), float(maxProgress));
    return;
  }
  // The order matters: the bar is put at the old value before the handlers are added, and they are
  // added before the animation starts, so they follow the animation from its beginning.
  _milestoneTrackerProgressBar->SetValue(float(initialProgress), float(maxProgress));
  _milestoneTrackerProgressBar->OnValueUpdated.Add(
      this, &EventMatch3CollectibleSpawnerEventProgress::OnProgressUpdate);
  _milestoneTrackerProgressBar->OnAnimationFinished.Add(
      this, &EventMatch3CollectibleSpawnerEventProgress::OnProgressFinished);
  _milestoneTrackerProgressBar->AnimateValue(float(currentProgress), float(maxProgress));
}

void EventMatch3CollectibleSpawnerEventProgress::OnProgressUpdate(float value) {
  // A dot is claimed once the moving value reaches its cost: for a cost of 50, 49.5 leaves it open
  // and 50 claims it. Claimed dots are skipped afterwards, so they cannot revert.
  for (const auto& [threshold, dot] : collectibleSpawnerDotList)
    if (dot && !dot->Claimed()) dot->SetClaimed(value >= float(threshold));
}

void EventMatch3CollectibleSpawnerEventProgress::OnProgressFinished(float) {
  if (!_milestoneTrackerProgressBar) return;
  // Detaching both handlers ends the link after one run, so later changes to the bar no longer
  // touch the dots.
  RemoveAll(this, _milestoneTrackerProgressBar->OnValueUpdated,
            _milestoneTrackerProgressBar->OnAnimationFinished);
}

}  // namespace quillmoor
