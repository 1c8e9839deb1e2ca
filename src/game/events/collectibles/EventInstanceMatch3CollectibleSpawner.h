#pragma once

#include <functional>

#include "engine/core/Log.h"
#include "game/economy/rewards/RewardData.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"

namespace quillmoor {

class PrizeChestScreenToolTip;
class PrizeTrackNode;
class PrizeTrackProcessor;

/// The levels, by their document names on the main map, that get no collectibles.
class EventMatch3CollectibleSpawnerBlacklist : public Asset {
  ENGINE_TYPE(EventMatch3CollectibleSpawnerBlacklist, Asset)

 public:
  std::vector<std::string> blacklistedItems;
};

/// A progression event whose progress comes from collectibles that refills put on the board.
class EventDataMatch3CollectibleSpawner : public EventDataMatch3Progression {
  ENGINE_TYPE(EventDataMatch3CollectibleSpawner, EventDataMatch3Progression)

 public:
  void Init() override;
  Shared<EventInstance> CreateInstance() override;
  std::vector<std::string> ArgsStartMessageBody() const override { return {_eventTitle}; }
  std::vector<std::string> ArgsAboutToEndMessageTitle(int /*warnTimeIndex*/) const override {
    return {_eventTitle};
  }
  std::vector<std::string> ArgsAboutToEndMessageBody(int warnTimeIndex) const override;
  const std::string& EventItem() const { return _eventItem; }

  std::string _eventTitleLocKey, _eventItemLocKey;
  Shared<EventMatch3CollectibleSpawnerBlacklist> blacklist;
  int FTWMultiplier = 0;  ///< Per collected unit, for a win within the first counted attempt.
  int STWMultiplier = 0;  ///< For a win in the second.
  AssetReferenceQuillmoor collectibleSpawnerTile;
  float collectibleSpawnRate = 0.1f;
  float spawnRateIncrement = 0.1f;
  int maximumSpawnNumber = 10;
  int maxCollectiblesOnBoard = 2;
  int minimumPossibleMatches = 3;

 private:
  std::string _eventTitle, _eventItem;
};

/// The collectibles' looks, each with what it counts, and the pictures of the event's popup.
class EventMatch3CollectibleSpawnerSkinData : public EventMatch3ProgressionSkinData {
  ENGINE_TYPE(EventMatch3CollectibleSpawnerSkinData, EventMatch3ProgressionSkinData)

 public:
  void Unload() override;
  /// A copy.
  OrderedMap<Ref<SceneObject>, int> collectibleRenderers() const;
  Shared<Sprite> popupBackgroundSprite() const { return _popupBackgroundSpriteAssetData.asset; }
  Shared<Sprite> popupProgressEventIcon() const { return _popupProgressEventIconAssetData.asset; }

  struct CollectibleRenderer {
    ENGINE_STRUCT(CollectibleRenderer)

    Ref<SceneObject> renderer;
    int value = 1;
  };
  std::vector<CollectibleRenderer> _collectibleRenderersRefs;
  AssetReferenceQuillmoor _popupBackgroundImageRef, _popupProgressEventIconRef;

 protected:
  void LoadAssets() override;

 private:
  EventSkinAssetData<Shared<Sprite>> _popupBackgroundSpriteAssetData,
      _popupProgressEventIconAssetData;
};

/// A won level's collection, as analytics counts it.
class EventCollectibleSpawnerRewardData : public RewardData {
  ENGINE_TYPE(EventCollectibleSpawnerRewardData, RewardData)

 public:
  void SetEventInstance(Shared<class EventInstanceMatch3CollectibleSpawner> instance) {
    _collectibleSpawnerEventInstance = std::move(instance);
  }
  int GetRewardCount() const override;
  std::string GetZuraResourceId() const override { return "spawner_event_collectible"; }

 private:
  Shared<EventInstanceMatch3CollectibleSpawner> _collectibleSpawnerEventInstance;
};

/// A collectible event: refills may put a collectible in place of a plain piece, with a chance
/// that grows after every roll that fails; a won level turns what was collected into progress.
class EventInstanceMatch3CollectibleSpawner : public EventInstanceMatch3Progression {
 public:
  /// Whether the level at this address has a tutorial the player has still to finish: no
  /// collectibles fall there. The tutorials answer it; without them, none has.
  static inline std::function<bool(const std::string& level)> levelHasTutorialToCome;
  static constexpr char PRIZE_TRACK_ASSET_FOLDER[] =
      "Assets/Data/Quillmoor/Events/EventCollectibleSpawner/PrizeTrack/{0}.asset";
  static constexpr char POPUP_PROGRESS_SHOWED_KEY[] = "collectibleSpawnerPopupProgressShowed_";

  ~EventInstanceMatch3CollectibleSpawner() override;

  Task<> InitializeAsync(Shared<EventData> eventData, Shared<EventService> eventService) override;
  void EndEvent(const Value& userData = {}) override;
  bool delayProgressWidgetAnimation() const override { return true; }
  bool SendZuraEventCompleteCallOnExpired() const override { return true; }
  void HandleMatch3LogicOnStartGame(int levelPosition) override;
  void RegisterHandlers() override;
  void UnregisterHandlers() override;
  int GetProgressMade() const override;
  void AddProgressCurrency(int amount) override;
  ValueMap ConfigurePopup(Shared<EventPopupConfig> popupConfig, Action<> confirmCallback,
                          Action<bool> closeCallback) override;
  bool DoesPreventTheLostALifeMessageOnLevelExtender() const override;
  bool ShouldShowEventExtender() const override;
  void CreateEventExtenderObjectives(Ref<ObjectivesViewer> objectivesViewer) override;
  bool HasProgressWidget(bool forDebugging) const override;
  Ref<EventMatch3ProgressWidget> InstantiateProgressWidgetForWinPopup(Ref<Transform> parent,
                                                                      bool showPopup) override;
  void AnimateProgressWidgetOnWinPopup() override;
  std::string GetPrizeTrackAssetFolder() const override { return PRIZE_TRACK_ASSET_FOLDER; }
  bool UsePreviousCurrencyInProgressBar(int currentPrizeTrackNodeIndex,
                                        const std::vector<Shared<PrizeTrackNode>>& prizeTrackNodes,
                                        int currentProgress) const override;

  /// Asked by the refill for a new plain piece; a tile returned takes its place.
  Ref<AbstractTile> TryToSpawnCollectibleSpawnerTile();
  /// Decided once for each level.
  bool CanSpawnCollectiblesInLevel() const;
  Ref<AbstractTile> CreateNewCollectibleSpawnerTileInstance();
  /// The look of a collectible, and what it counts when broken.
  std::pair<Ref<SceneObject>, int> GetRandomTileRenderer() const;
  Shared<Sprite> GetCollectibleIcon() const;
  /// The background of its popup, from its skin.
  Shared<Sprite> GetPopupBackgroundSprite() const;
  /// Starts the popup's tracker at what was shown last and runs it to the current progress.
  void InitializePopupProgressTracker(Ref<Component> tracker, int lastShown, int current,
                                      int maximum);
  void OnAnyTileDestroyed(Ref<AbstractTile> tile);
  void OnCollectibleOnBoardReset();
  void EndingGameStateOnGameProgressSaved();

  Shared<EventMatch3CollectibleSpawnerSkinData> collectibleSpawnerSkinData() const;
  int totalItemsCollected() const;
  float collectibleSpawnRate() const { return _collectibleSpawnRate; }
  int collectiblesOnBoard() const { return _collectiblesOnBoard; }
  int collectiblesSpawned() const { return _collectiblesSpawned; }

  int itemsCollectedInRound = 0;  ///< In the current attempt.
  Ref<SceneObject> spawnerWinPanelHudAnimation;

 private:
  void SubscribeToTheLevel();
  void UnsubscribeFromTheLevel();

  Shared<EventDataMatch3CollectibleSpawner> _collectibleSpawnerEventData;
  AssetHandle<SceneObject> _collectibleSpawnerTileHandle;
  int _collectiblesSpawned = 0;
  int _collectiblesOnBoard = 0;
  int _progressMadeInRound = 0;
  float _collectibleBaseSpawnRate = 0.1f;
  float _collectibleSpawnRate = 0.1f;
  mutable Shared<LevelInfo> _level;  ///< The level the permission was decided for.
  mutable bool _canSpawnOnlevel = false;
};

/// One chest of the popup's tracker.
class EventMatch3CollectibleSpawnerEventProgressDot : public Component {
  ENGINE_TYPE(EventMatch3CollectibleSpawnerEventProgressDot, Component)

 public:
  void Initialize(Shared<PrizeTrackNode> prizeTrackNode, bool claimed);
  bool Claimed() const { return _claimed; }
  void SetClaimed(bool claimed);

  Shared<PrizeTrackNode> _prizeTrackNode;

 protected:
  void Start() override;

 private:
  bool _claimed = false;
  Ref<Image> _prizeParent;
  Ref<Text> _collectiblesCostText;
  Ref<SceneObject> _openChestParticleFXContainer;
  Ref<PrizeChestScreenToolTip> _prizeChestScreenToolTip;
};

/// The popup's tracker: a bar with a chest at each prize, filling from what was shown last.
class EventMatch3CollectibleSpawnerEventProgress : public Component {
  ENGINE_TYPE(EventMatch3CollectibleSpawnerEventProgress, Component)

 public:
  void Initialize(Shared<PrizeTrackProcessor> prizeTrackProcessor, int initialProgress,
                  int currentProgress, int maxProgress, Shared<Sprite> mainEventIcon);
  void OnProgressUpdate(float value);
  void OnProgressFinished(float value);

  Ref<Image> collectibleIcon;
  bool AnimateProgress = true;
  OrderedMap<int, Ref<EventMatch3CollectibleSpawnerEventProgressDot>> collectibleSpawnerDotList;

 private:
  Ref<SceneObject> _collectibleSpawnerDotPrefab;
  Ref<RectTransform> _milestoneDotParent;
  Ref<ProgressBar> _milestoneTrackerProgressBar;
};

}  // namespace quillmoor
