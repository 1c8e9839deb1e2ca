/*
 * Runs a race in which the player collects stamps from tiles against opponents whose scores grow
 * with time. Stamps are put on tiles during a level, counted in itemsCollectedInRound as the tiles
 * are destroyed, and added to the saved total when the level's progress is saved. Opponent scores
 * live in _opponentScores and are written to the event's saved progress as they change.
 * CheckForOpponentScoreUpdates replays the updates missed since the last saved time, scaled by how
 * each opponent stands against the player. InitializeAsync must have set the configuration and
 * scores before updates can do anything.
 */
#include "game/events/race/EventInstanceMatch3Race.h"

#include <cmath>
#include <limits>

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Random.h"
#include "game/events/EventService.h"
#include "game/events/popups/EventMatch3RewardPopupProvider.h"
#include "game/events/race/EventMatch3RaceSkinData.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/game/GameFlowStates.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"
#include "game/match3/tiles/NormalTile.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventRaceCollectibleRewardData) {}
ENGINE_DESCRIBE(RaceEventTileComponent) { ENGINE_FIELDS(_collectionSpriteRenderer); }

// Reads the count from the instance when asked, not when the reward was made, so a new round that
// resets the counter changes the answer.
int EventRaceCollectibleRewardData::GetRewardCount() const {
  return _raceEventInstance ? _raceEventInstance->itemsCollectedInRound : 0;
}

// The configuration.

Shared<EventInstance> EventDataMatch3Race::CreateInstance() {
  return MakeShared<EventInstanceMatch3Race>();
}

// The first matching range wins, so order matters where ranges overlap. The lower bound is
// included and the upper is not: with ranges 0.5 to 1 and 1 to 2, a value of 1 falls in the
// second. An infinite value needs a range with noMax. If nothing matches, 0 is returned and the
// opponent gains nothing from that update.
float EventDataMatch3Race::GetRubberBandModifier(float value) const {
  for (const RubberBandRange& range : rubberBandModifications) {
    const bool holds = (range.noMin && value < range.max) ||
                       (value >= range.min && (value < range.max || range.noMax));
    if (holds) return range.rubberBandModifier;
  }
  Log::Error(fmt::format("Number {} was not in range", value));
  return 0;
}

// Text that cannot be parsed gives zero, which CheckForOpponentScoreUpdates takes as no updates at
// all.
TimeSpan EventDataMatch3Race::updateInterval() const {
  return TimeSpan::TryParse(_updateInterval).value_or(TimeSpan::Zero());
}

// Despite the name, a span and not a point in time: it is subtracted from the event's end to find
// when updates stop.
TimeSpan EventDataMatch3Race::lastUpdateTime() const {
  return TimeSpan::TryParse(_lastUpdateTime).value_or(TimeSpan::Zero());
}

// A stamp.

void RaceEventTileComponent::Init(Shared<Sprite> collectionSprite) {
  // The sprite sits on the object's own new renderer, so Collected can remove the stamp by
  // destroying that object and leave the tile's renderer alone.
  _collectionSpriteRenderer = sceneObject->AddComponent<SpriteRenderer>();
  _collectionSpriteRenderer->sprite = std::move(collectionSprite);
  _collectionSpriteRenderer->sortingLayer = SortingLayer("TileFront");
  _collectionSpriteRenderer->sortingOrder += 10;
  transform->SetLocalPosition({-0.25f, -0.25f, 0});
}

void RaceEventTileComponent::Collected() { Destroy(sceneObject); }

// The instance.

namespace {

/// From `amount - d` up to `amount + d - 1`, with `d` the percentage of `amount`, truncated.
int DrawAround(int amount, float offsetPercentage) {
  // With 10 and 0.25, d is 2 and the result lies between 8 and 11. With 3 and 0.25, d truncates to
  // 0 and 3 comes back unchanged.
  const int d = int(offsetPercentage * float(amount));
  return d == 0 ? amount : Random::Range(amount - d, amount + d);
}

/// Outside a level there is no board to ask, and asking would make one.
bool IsLevelOver() {
  return Match3Manager::IsInstanceValid() && Match3Manager::Instance()->gameOver;
}

}  // namespace

// These events are static and outlive the instance, so handlers still bound to it must go before
// it does.
EventInstanceMatch3Race::~EventInstanceMatch3Race() {
  RemoveAll(this, Match3Logic::OnWinGame, AbstractTile::OnAddRaceEventStamps,
            Match3TurnDirector::OnAnyTileDestroyed);
}

Task<> EventInstanceMatch3Race::InitializeAsync(Shared<EventData> eventData,
                                                Shared<EventService> service) {
  // Holds the instance until the base's loads are done, even if its other owners let go during the
  // wait.
  const Shared<EventInstanceMatch3Race> self = SharedFrom(this).As<EventInstanceMatch3Race>();
  // The progression's loads run on in their own time; the scores are there at once.
  const Task<> base = EventInstanceMatch3Progression::InitializeAsync(eventData, service);
  // Set before the scores are initialised, because InitializeOpponentScores returns at once
  // without the configuration.
  eventDataMatch3Race = eventData.As<EventDataMatch3Race>();
  _timeService = Service::Get<TimeService>();
  if (!_timeService) _timeService = service->timeService;
  InitializeOpponentScores();
  co_await base;
}

std::string EventInstanceMatch3Race::ScoreKey(RaceCharacter character) {
  return std::string(OPPONENTS_SCORES) + "." + EnumName(character);
}

// Takes up the saved scores, or draws and saves starting ones. A score of 0 means not drawn yet,
// so an opponent whose start is 0 is drawn again at the next initialisation. A score already in
// memory is kept, since try_emplace does not overwrite.
void EventInstanceMatch3Race::InitializeOpponentScores() {
  if (!eventDataMatch3Race) return;
  for (const Shared<RaceOpponentData>& opponent : eventDataMatch3Race->raceOpponents) {
    if (!opponent) continue;
    const std::string key = ScoreKey(opponent->character);
    int score = GetEventProgressValue<int>(key, 0);
    if (score == 0) {
      score =
          DrawAround(opponent->difficulty.startingAmount, opponent->difficulty.offsetPercentage);
      SetEventProgressValue(key, score);
    }
    _opponentScores.try_emplace(opponent->character, score);
  }
}

// Advances the opponents by one update. The gain is drawn around stampsPerUpdate and scaled by the
// modifier for opponent score over player total. For a score of 30 and a total of 20 the ratio is
// 1.5; with a modifier of 0.6 and a draw of 8, the gain is 4.8, truncated to 4.
void EventInstanceMatch3Race::UpdateOpponentScores() {
  if (!eventDataMatch3Race) return;
  const int total = totalItemsCollected();
  for (const Shared<RaceOpponentData>& opponent : eventDataMatch3Race->raceOpponents) {
    if (!opponent) continue;
    int* score = _opponentScores.Find(opponent->character);
    if (!score) {
      Log::Error("opponent not found in scores dictionary");
      continue;
    }
    const int base =
        DrawAround(opponent->difficulty.stampsPerUpdate, opponent->difficulty.offsetPercentage);
    // A player with no stamps yet would mean dividing by zero, so the ratio is set to infinity,
    // which an open-ended top range can match.
    const float ratio =
        total == 0 ? std::numeric_limits<float>::infinity() : float(*score) / float(total);
    const float factor = eventDataMatch3Race->GetRubberBandModifier(ratio);
    *score += int(std::trunc(factor * float(base)));
    SetEventProgressValue(ScoreKey(opponent->character), *score);
  }
}

// Replays missed updates one interval at a time. With a last update at 10:00, an interval of one
// hour and the clock at 12:30, it runs for 11:00 and 12:00 and then stops, as 13:00 is not yet
// past. The callback comes a frame later, whether or not anything was updated.
Task<> EventInstanceMatch3Race::CheckForOpponentScoreUpdates(Action<> callback) {
  const Shared<EventInstanceMatch3Race> self = SharedFrom(this).As<EventInstanceMatch3Race>();
  if (eventDataMatch3Race && _timeService) {
    const TimeSpan interval = eventDataMatch3Race->updateInterval();
    // Updates stop once the saved time reaches this point, so the scores stand still for the last
    // stretch of the event.
    const DateTime lastStep =
        config->activeDateTime.endTime.ToUniversalTime() - eventDataMatch3Race->lastUpdateTime();
    // A zero interval would never catch up.
    while (interval > TimeSpan::Zero()) {
      const DateTime last = opponentsLastUpdateTime();
      if (!(_timeService->UtcNow() > last + interval && last < lastStep)) break;
      UpdateOpponentScores();
      // The time moves on by one interval and not to the current time, so the part of an interval
      // already elapsed counts towards the next update.
      SetOpponentsLastUpdateTime(last + interval);
    }
  }
  co_await NextFrame();
  if (callback) callback();
}

// Starts from last place and climbs one rank for each opponent not ahead; ties go to the player.
// With opponents at 12, 20 and 31 and a total of 20, the rank starts at 4 and ends at 2.
int EventInstanceMatch3Race::GetLeaderboardRank() const {
  const int total = totalItemsCollected();
  int rank = int(_opponentScores.size()) + 1;
  for (const auto& [character, score] : _opponentScores)
    if (score <= total) --rank;
  return rank;
}

int EventInstanceMatch3Race::GetScoreForOpponent(const RaceOpponentData& opponent) const {
  const int* score = _opponentScores.Find(opponent.character);
  return score ? *score : 0;
}

void EventInstanceMatch3Race::SetTotalItemsCollected(int total) {
  SetEventProgressValue(COLLECTION_ITEMS_EARNED, total);
}

// Before the first update the event's start stands in, so opponents also catch up on the time
// before the player first looked. Saved text that does not parse falls back to the same start.
DateTime EventInstanceMatch3Race::opponentsLastUpdateTime() const {
  const std::string fallback =
      config ? config->activeDateTime.startTime.ToUniversalTime().ToString("u") : "";
  const std::string text =
      GetEventProgressValue<std::string>(OPPONENTS_LAST_UPDATED_TIME, fallback);
  return DateTime::TryParse(text, DateTimeStyle::Universal)
      .value_or(config ? config->activeDateTime.startTime.ToUniversalTime() : DateTime());
}

void EventInstanceMatch3Race::SetOpponentsLastUpdateTime(DateTime time) {
  SetEventProgressValue(OPPONENTS_LAST_UPDATED_TIME, time.ToUniversalTime().ToString("u"));
}

// The stamps are the progress currency of the race: the inherited currency calls work on the same
// saved number that SetTotalItemsCollected writes.
void EventInstanceMatch3Race::AddProgressCurrency(int amount) {
  SetTotalItemsCollected(totalItemsCollected() + amount);
}

bool EventInstanceMatch3Race::PayWithProgressCurrency(int amount, bool) {
  SetTotalItemsCollected(totalItemsCollected() - amount);
  return true;
}

int EventInstanceMatch3Race::GetProgressCurrencyQuantity() const {
  return GetEventProgressValue<int>(COLLECTION_ITEMS_EARNED, 0);
}

Shared<EventMatch3RaceSkinData> EventInstanceMatch3Race::raceSkinData() const {
  return skinData.As<EventMatch3RaceSkinData>();
}

// The states.

void EventInstanceMatch3Race::SetInitialEventState(const Value&) {
  Become<RaceMatch3InitialEventState>();
}
void EventInstanceMatch3Race::SetFirstRun(const Value&) { Become<RaceMatch3FirstRunEventState>(); }
void EventInstanceMatch3Race::SetInProgress(const Value&) {
  Become<RaceMatch3InProgressEventState>();
}
// The warning period has no state of its own here and plays on as in progress.
void EventInstanceMatch3Race::SetInWarningPeriod(const Value&) {
  Become<RaceMatch3InProgressEventState>();
}

// Takes the handlers off before the ended state begins, so levels played afterwards no longer add
// stamps or totals to a finished race.
void EventInstanceMatch3Race::EndEvent(const Value&) {
  Match3Logic::OnStartGame.Remove(this, &EventInstanceMatch3::HandleMatch3LogicOnStartGame);
  StopFollowingTheMoves();
  Match3Logic::OnWinGame.Remove(this, &EventInstanceMatch3Race::Match3LogicOnWinGame);
  AbstractTile::OnAddRaceEventStamps.Remove(this,
                                            &EventInstanceMatch3Race::HandleOnAddRaceEventStamps);
  UnsubscribeFromTheLevel();
  Become<RaceMatch3EndedEventState>();
}

void EventInstanceMatch3Race::Terminate() {
  // Unloaded before the base ends, while skinData is still there to lead to the skin.
  if (const auto skin = raceSkinData()) skin->Unload();
  EventInstanceMatch3Progression::Terminate();
}

// A level.

void EventInstanceMatch3Race::SubscribeToTheLevel() {
  // Removed first: a lost level never reached the end that removes them.
  UnsubscribeFromTheLevel();
  Match3TurnDirector::OnAnyTileDestroyed.Add(
      this, [this](Ref<AbstractTile> tile) { OnAnyTileDestroyed(tile); });
  if (const auto end = EndingGameState::OfTheLevel())
    end->OnGameProgressSaved.Add(this,
                                 &EventInstanceMatch3Race::EndingGameStateOnGameProgressSaved);
}

// Also called when there may be no level running, hence the check on the ending state.
void EventInstanceMatch3Race::UnsubscribeFromTheLevel() {
  Match3TurnDirector::OnAnyTileDestroyed.RemoveAll(this);
  if (const auto end = EndingGameState::OfTheLevel()) end->OnGameProgressSaved.RemoveAll(this);
}

void EventInstanceMatch3Race::HandleMatch3LogicOnStartGame(int levelPosition) {
  EventInstanceMatch3Progression::HandleMatch3LogicOnStartGame(levelPosition);
  // The count restarts at position 0 alone; a start at a later position keeps the stamps gathered
  // so far.
  if (levelPosition != 0) return;
  itemsCollectedInRound = 0;
  SubscribeToTheLevel();
  _hasWon = false;
}

// Tile destruction and the saving of progress are not bound here but in SubscribeToTheLevel, for
// one level at a time.
void EventInstanceMatch3Race::RegisterHandlers() {
  Match3Logic::OnWinGame.Add(this, &EventInstanceMatch3Race::Match3LogicOnWinGame);
  AbstractTile::OnAddRaceEventStamps.Add(this,
                                         &EventInstanceMatch3Race::HandleOnAddRaceEventStamps);
  EventInstanceMatch3Progression::RegisterHandlers();
}

void EventInstanceMatch3Race::UnregisterHandlers() {
  Match3Logic::OnWinGame.Remove(this, &EventInstanceMatch3Race::Match3LogicOnWinGame);
  AbstractTile::OnAddRaceEventStamps.Remove(this,
                                            &EventInstanceMatch3Race::HandleOnAddRaceEventStamps);
  EventInstanceMatch3Progression::UnregisterHandlers();
}

// From here on new tiles get no stamps, while stamps already on the board still count until the
// level is over.
void EventInstanceMatch3Race::Match3LogicOnWinGame() { _hasWon = true; }

// Gives a tile a stamp by chance, if it is of type 0 and the level is still undecided. A chance of
// 0.2 stamps about one such tile in five, and a chance of 0 stamps none.
void EventInstanceMatch3Race::HandleOnAddRaceEventStamps(Ref<AbstractTile> tile) {
  if (!tile || tile->tileType != 0 || IsLevelOver() || _hasWon || !eventDataMatch3Race) return;
  if (Random::Range(0.f, 1.f) >= eventDataMatch3Race->chanceToSpawnCollectionTile) return;
  const Ref<TileSpriteRenderer> renderer =
      tile->tileGraphicController ? tile->tileGraphicController->GetRendererComponent() : nullptr;
  // Hung on the renderer where there is one, so the stamp follows the tile's picture and not just
  // the tile.
  const Ref<Transform> parent = renderer ? renderer->transform : tile->transform;
  const Ref<SceneObject> decal = SceneObject::Create("CollectionDecal", parent);
  decal->SetLayer(tile->sceneObject->Layer());
  const auto skin = raceSkinData();
  decal->AddComponent<RaceEventTileComponent>()->Init(skin ? skin->collectionSprite() : nullptr);
}

// Counts and removes the stamp of a destroyed normal tile, then plays a burst in its place. Once
// the level is over, the stamp is still removed but no longer counted.
Task<> EventInstanceMatch3Race::OnAnyTileDestroyed(Ref<AbstractTile> tile) {
  if (!tile || !tile.Is<NormalTile>()) co_return;
  const auto stamp = tile->GetComponentInChildren<RaceEventTileComponent>(Inactive::Include);
  if (!stamp) co_return;
  const Shared<EventInstanceMatch3Race> self = SharedFrom(this).As<EventInstanceMatch3Race>();
  if (!IsLevelOver()) ++itemsCollectedInRound;
  // Taken before the stamp is destroyed, because the burst is placed after an asynchronous load,
  // when the stamp may no longer exist.
  const Vec3 position = stamp->transform->Position();
  stamp->Collected();
  if (!eventDataMatch3Race || !eventDataMatch3Race->inGameCollectionAnimationObjectRef ||
      !Match3Manager::IsInstanceValid())
    co_return;
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  const Ref<SceneObject> burst =
      co_await eventDataMatch3Race->inGameCollectionAnimationObjectRef.InstantiateAsync(
          manager->fxPool);
  if (burst) burst->transform->SetPosition(position);
}

// Banks the round's stamps in the saved total. Unsubscribing comes first, so tiles destroyed later
// cannot change the count and a repeated signal cannot add the round twice.
void EventInstanceMatch3Race::EndingGameStateOnGameProgressSaved() {
  UnsubscribeFromTheLevel();
  AddProgressCurrency(itemsCollectedInRound);
  const Shared<EventInstanceMatch3Race> self = SharedFrom(this).As<EventInstanceMatch3Race>();
  // The provider is registered once in the instance's life, and not before a round has brought in
  // a stamp.
  if (!_hasRegisteredRewardProvider && itemsCollectedInRound > 0) {
    _hasRegisteredRewardProvider = true;
    MakeShared<EventMatch3RaceRewardPopupProvider>(
        self, eventDataMatch3Race ? eventDataMatch3Race->collectionAnimationObjectRef
                                  : AssetReferenceQuillmoor())
        ->Register();
  }
  if (!GetEventProgressValue<bool>(EVENT_STARTED_KEY, false))
    SetEventProgressValue(EVENT_STARTED_KEY, true);
  const Shared<EventService> service = eventService.Lock();
  if (service && service->zuraService) {
    const auto stamps = MakeShared<EventRaceCollectibleRewardData>();
    stamps->SetEventInstance(self);
    service->zuraService->SendRewardBonusEvent(stamps, "level_win", GetZuraId(), "");
  }
}

// The extender screen.

bool EventInstanceMatch3Race::DoesPreventTheLostALifeMessageOnLevelExtender() const {
  return itemsCollectedInRound > 0;
}

// Offered while the player has at least one stamp to lose, and not again once eventExtenderSeen is
// set. The skin must supply the view that CreateEventExtenderObjectives fills.
bool EventInstanceMatch3Race::ShouldShowEventExtender() const {
  return !eventExtenderSeen && itemsCollectedInRound >= 1 && skinData &&
         skinData->eventExtenderObjectiveInfoView();
}

void EventInstanceMatch3Race::CreateEventExtenderObjectives(Ref<ObjectivesViewer> viewer) {
  const auto skin = raceSkinData();
  if (!viewer || !skin) return;
  const Ref<SceneObject> view = skin->eventExtenderObjectiveInfoView();
  viewer->AddCustomObjective(skin->collectionSprite(), std::to_string(itemsCollectedInRound),
                             view ? view->GetComponent<ObjectiveInfoView>() : nullptr);
}

void EventInstanceMatch3Race::ShowInfoPopup() {
  const auto data = match3Config();
  if (!data || !data->playLoopRef) return;
  WindowManager::Instance()->Back(false, NavigationActionPriority::ExecuteWhenReady);
  const Ref<EventInstanceMatch3Race> weak = this;
  // A lambda's captures live in the lambda object, which is gone once this statement ends, while
  // the coroutine runs on after its first wait. Parameters are copied into the coroutine's own
  // frame, so the reference and the weak handle are passed that way.
  [](Ref<EventInstanceMatch3Race> weak, AssetReferenceQuillmoor reference) -> Task<> {
    const LoadOperation<Shared<EventPopupConfig>> load =
        Assets::Load<EventPopupConfig>(reference.address);
    const Shared<EventPopupConfig> popup = co_await load.AsTask();
    // The race may have ended while the popup loaded, so it is locked again after the wait. The
    // popup's handlers keep the weak handle for the same reason.
    const auto race = weak.Lock().As<EventInstanceMatch3Race>();
    if (!race || !popup) co_return;
    race->ShowPopup(
        popup,
        [weak] {
          // Confirming and closing lead to the same place, back to what a click on the event's
          // icon opens.
          if (const auto event = weak.Lock()) event->OnIconButtonClicked();
        },
        [weak](bool) {
          if (const auto event = weak.Lock()) event->OnIconButtonClicked();
        });
  }(weak, data->playLoopRef);
}

}  // namespace quillmoor
