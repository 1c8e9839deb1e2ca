#pragma once

#include "engine/time/DateTime.h"
#include "game/economy/rewards/RewardData.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"

namespace quillmoor {

class EventMatch3RaceSkinData;

/// Who runs in a race. Stored by name in the save's keys.
enum class RaceCharacter {
  Ulvetta = 0,
  Orlith = 1,
  Helga = 2,
  Kari = 3,
  Brakke = 4,
  Lola = 5,
  Sulden = 6,
  Tumbo = 7,
  Player = 8,
  Torne = 9,
  Vera = 10
};

/// A place on a race's leaderboard, first place first.
enum class RacePosition { First = 0, Second = 1, Third = 2, Fourth = 3, Fifth = 4 };

/// How much an opponent's step is scaled while its score stands to the player's in a ratio within
/// the range.
struct RubberBandRange {
  ENGINE_STRUCT(RubberBandRange)

  float min = 0;
  bool noMin = false;
  float max = 0;
  bool noMax = false;
  float rubberBandModifier = 1;
};

struct RaceOpponentDifficulty {
  ENGINE_STRUCT(RaceOpponentDifficulty)

  int startingAmount = 0;
  int stampsPerUpdate = 0;
  float offsetPercentage = 0;
};

/// One opponent; shared by every race that lists it.
class RaceOpponentData : public Asset {
  ENGINE_TYPE(RaceOpponentData, Asset)

 public:
  RaceCharacter character = RaceCharacter::Ulvetta;
  RaceOpponentDifficulty difficulty;
  std::string characterNameLocalizationKey;
};

/// A race: stamps on the board's pieces, collected in won levels, against scripted opponents.
class EventDataMatch3Race : public EventDataMatch3Progression {
  ENGINE_TYPE(EventDataMatch3Race, EventDataMatch3Progression)

 public:
  Shared<EventInstance> CreateInstance() override;
  /// The factor of the first range that holds `value`; 0, with an error, when none does.
  float GetRubberBandModifier(float value) const;
  /// Between two opponent steps.
  TimeSpan updateInterval() const;
  /// The span before the end in which opponents no longer advance.
  TimeSpan lastUpdateTime() const;

  AssetReferenceQuillmoor collectionAnimationObjectRef;        ///< Flies the stamps after a win.
  AssetReferenceQuillmoor inGameCollectionAnimationObjectRef;  ///< Where a stamp is collected.
  std::vector<Shared<RaceOpponentData>> raceOpponents;         ///< In display order.
  float chanceToSpawnCollectionTile = 0.1f;
  std::string _updateInterval;
  std::string _lastUpdateTime;
  std::vector<RubberBandRange> rubberBandModifications;
};

/// A race's stamps of one level, as analytics counts them.
class EventRaceCollectibleRewardData : public RewardData {
  ENGINE_TYPE(EventRaceCollectibleRewardData, RewardData)

 public:
  void SetEventInstance(Shared<class EventInstanceMatch3Race> raceEventInstance) {
    _raceEventInstance = std::move(raceEventInstance);
  }
  int GetRewardCount() const override;
  std::string GetZuraResourceId() const override { return "race_event_collectible"; }

 private:
  Shared<EventInstanceMatch3Race> _raceEventInstance;
};

/// The stamp on a piece of the board.
class RaceEventTileComponent : public Component {
  ENGINE_TYPE(RaceEventTileComponent, Component)

 public:
  void Init(Shared<Sprite> collectionSprite);
  void Collected();

 private:
  Ref<SpriteRenderer> _collectionSpriteRenderer;
};

/// A race: the player collects stamps in won levels against opponents whose scores grow with
/// server time, and wins the prize of the place reached when the race ends.
class EventInstanceMatch3Race : public EventInstanceMatch3Progression {
 public:
  static constexpr char VIEWED_EVENT_STARTED_POPUP_KEY[] = "ViewedEventStarted";
  static constexpr char HAS_SENT_EVENT_STARTED_EVENT_KEY[] = "HasSentEventStartedEvent";
  static constexpr char EVENT_STARTED_KEY[] = "IsEventStarted";
  static constexpr char COLLECTION_ITEMS_EARNED[] = "CollectionItemsEarned";
  static constexpr char OPPONENTS_SCORES[] = "opponent.score";
  static constexpr char OPPONENTS_LAST_UPDATED_TIME[] = "OpponentsLastUpdatedTime";
  static constexpr char PRIZE_TRACK_ASSET_FOLDER[] =
      "Assets/Data/Quillmoor/Events/EventRaceStamps/PrizeTrack/{0}.asset";

  ~EventInstanceMatch3Race() override;

  Task<> InitializeAsync(Shared<EventData> eventData, Shared<EventService> eventService) override;
  void SetInitialEventState(const Value& userData = {}) override;
  void SetFirstRun(const Value& userData = {}) override;
  void SetInProgress(const Value& userData = {}) override;
  void SetInWarningPeriod(const Value& userData = {}) override;
  void EndEvent(const Value& userData = {}) override;
  void Terminate() override;
  std::string GetPrizeTrackAssetFolder() const override { return PRIZE_TRACK_ASSET_FOLDER; }
  int GetProgressMade() const override { return 0; }
  void AddProgressCurrency(int amount) override;
  bool PayWithProgressCurrency(int amount, bool updatePrizeTrack) override;
  int GetProgressCurrencyQuantity() const override;
  bool HasProgressMeterAssociatedWithEndOfMatch3Round() const override { return false; }
  void HandleMatch3LogicOnStartGame(int levelPosition) override;
  void RegisterHandlers() override;
  void UnregisterHandlers() override;
  bool DoesPreventTheLostALifeMessageOnLevelExtender() const override;
  bool ShouldShowEventExtender() const override;
  void CreateEventExtenderObjectives(Ref<ObjectivesViewer> objectivesViewer) override;
  void ShowInfoPopup() override;

  void InitializeOpponentScores();
  void UpdateOpponentScores();
  /// Applies every opponent step that is due, then calls back a frame later.
  Task<> CheckForOpponentScoreUpdates(Action<> callback);
  /// 1 is first place; the player is ahead of every opponent with the same score.
  int GetLeaderboardRank() const;
  int GetScoreForOpponent(const RaceOpponentData& raceOpponentData) const;
  void Match3LogicOnWinGame();
  void HandleOnAddRaceEventStamps(Ref<AbstractTile> tile);
  Task<> OnAnyTileDestroyed(Ref<AbstractTile> tile);
  void EndingGameStateOnGameProgressSaved();

  Shared<EventMatch3RaceSkinData> raceSkinData() const;
  int totalItemsCollected() const { return GetProgressCurrencyQuantity(); }
  void SetTotalItemsCollected(int total);
  DateTime opponentsLastUpdateTime() const;
  void SetOpponentsLastUpdateTime(DateTime time);

  int itemsCollectedInRound = 0;  ///< In the current attempt at a level.
  Shared<EventDataMatch3Race> eventDataMatch3Race;

 private:
  static std::string ScoreKey(RaceCharacter character);
  void SubscribeToTheLevel();
  void UnsubscribeFromTheLevel();

  OrderedMap<RaceCharacter, int> _opponentScores;
  Shared<TimeService> _timeService;
  bool _hasWon = false;
};

// The states.

class RaceMatch3InitialEventState : public Match3InitialEventState {
 public:
  using Match3InitialEventState::Match3InitialEventState;
  void ChangeStateIfTime(DateTime utcNow) override;
};

/// Until a won level has started the race for the player.
class RaceMatch3FirstRunEventState : public ProgressionMatch3FirstRunEventState {
 public:
  using ProgressionMatch3FirstRunEventState::ProgressionMatch3FirstRunEventState;

  void Enter() override;
  void ChangeStateIfTime(DateTime utcNow) override;
  bool HasPopupForLocation(PopupLocation popupLocation) override;
};

/// The race under way, and its warning period: the leaderboard, and once the race has begun for
/// the player, how it is played.
class RaceMatch3InProgressEventState : public Match3InProgressEventState {
 public:
  explicit RaceMatch3InProgressEventState(Shared<EventInstance> eventInstance);

  void Exit() override;
  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

 private:
  Task<> Display(Action<bool> onDisplayCompleted);

  bool _hasViewedEventStartedPopup = false;
  PopupLocation _currentPopupLocation = PopupLocation::None;
  Match3PopupEventStateCore _eventStartPopup, _eventInfoPopup;
};

/// The end: the leaderboard once more, and the prize of the place reached.
class RaceMatch3EndedEventState : public Match3EndedEventState {
 public:
  using Match3EndedEventState::Match3EndedEventState;

  void Enter() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  void EndOfEventPopupDisplayed() override;
  void GiveEventReward();

 private:
  Task<> DisplayRace(Action<bool> onDisplayCompleted);
  void OnPrizeClosed();

  Shared<struct CaptureGrantRewardPopupEvents> _listener;
  Shared<RewardData> _prize;
};

}  // namespace quillmoor
