#pragma once

#include "game/Game.h"
#include "game/meta/world/chapters/ChapterType.h"
#include "game/services/LiveEvents.h"
#include "sdk/analytics/AnalyticsCallbacks.h"
#include "sdk/analytics/events/Builders.h"

namespace sdk::analytics {
class IAnalyticsService;
}

namespace quillmoor {

class IMatch3GameMode;
class LocationTracker;
class PlayFabAuthenticator;
class ZuraTutorialLoggingData;
class ZuraTutorialOrderData;
class ZuraTutorialStepData;

/// The game's analytics: one operation for each game event.
class ZuraService : public Object {
 public:
  using Resource = std::shared_ptr<qv::analytics::event::Resource>;
  using ZuraResourceCustomValueProvider = std::function<int()>;

  static constexpr char INTERACTION_TYPE_VIEW[] = "view";
  static constexpr char INTERACTION_TYPE_CLOSE[] = "close";
  static constexpr char INTERACTION_TYPE_BUY[] = "buy";
  static constexpr char INTERACTION_TYPE_START[] = "start";
  static constexpr char INTERACTION_TYPE_SKIP[] = "skip";
  static constexpr char INTERACTION_TYPE_COMPLETE[] = "complete";
  static constexpr char INTERACTION_TYPE_CLICK[] = "click";
  static constexpr char INTERACTION_TYPE_CONFIRM[] = "confirm";
  static constexpr char INTERACTION_TYPE_CANCEL[] = "cancel";
  static constexpr char INTERACTION_TYPE_YES[] = "yes";
  static constexpr char INTERACTION_TYPE_NO[] = "no";
  static constexpr char FEATURE_ID_STORE[] = "store";
  static constexpr char FEATURE_ID_ROOM_CAROUSEL[] = "room_carousel";
  static constexpr char FEATURE_ID_AGE_GATE[] = "age_gate";
  static constexpr char FEATURE_ID_PUSH_NOTIFICATIONS[] = "allow_pushnotes";
  static constexpr char FTUE_VERSION[] = "2";
  static constexpr char EVENT_CATEGORY[] = "event";
  static constexpr char EVENT_MILESTONE_PREFIX[] = "milestone_";
  static constexpr char ATTEMPT_PREFIX[] = "attempt_";
  static constexpr char PROGRESS_MADE[] = "progress_made";
  static constexpr int PLAYER_STATE_EOC_FLAG_LEVEL_THRESHOLD = 40;

  /// The store answers this as analytics starts: it reports its purchases to it until the call
  /// that it returns.
  static inline std::function<std::function<void()>(ZuraService& analytics)> followPurchases;

  /// Starts the analytics SDK. A failure is reported, and leaves a service that sends nothing.
  ZuraService(Shared<MemoryCard> memoryCard, Shared<LocationTracker> locationTracker,
              Shared<InventoryService> inventoryService,
              Shared<ZuraTutorialLoggingData> tutorialLoggingData,
              Shared<ABTestService> abTestService, std::string advertisingId,
              Shared<PlayFabAuthenticator> playFabAuthenticator);

  void SendAppInitEndEvent();
  void AppInitialized();
  /// Stops following the store's and the reward service's purchases.
  virtual void Dispose();
  /// Hands the age entered at the age gate to the compliance SDK.
  void SetComplianceSDKAge(int age);

  // What the SDK asks for while it builds an event.
  std::shared_ptr<qv::analytics::event::GameBalances> GetGameBalance() const;
  std::shared_ptr<qv::analytics::event::PlayerState> GetPlayerState() const;
  sdk::analytics::AnalyticsCallbacks::IdentifierMap Identifiers() const;
  static sdk::analytics::AnalyticsCallbacks::CustomData GetSessionStartCustomData();
  static sdk::analytics::AnalyticsCallbacks::CustomData GetSessionEndCustomData();
  /// No push token is reported.
  static qv::analytics::event::Text DeviceToken() { return std::nullopt; }
  static qv::analytics::event::ConnectionType GetCurrentConnectionType();

  // The goods whose balances are reported. Live events add their own.
  static Resource MakeResource(std::string resourceId,
                               qv::analytics::event::ResourceClass resourceClass,
                               qv::analytics::event::ResourceUsageType usageType,
                               std::string metaData = {});
  Resource GetResource(std::string_view resourceId) const;
  /// Both refuse an id that is already tracked.
  bool AddResource(Resource newResource);
  bool AddResourceWithCustomValueProvider(Resource newResource,
                                          ZuraResourceCustomValueProvider provider);
  void RemoveResourceCustomValueProvider(const Resource& resource);
  /// Gives a tracked resource the provider of its balance; false when the id is not tracked.
  bool ProvideValueOf(std::string_view resourceId, ZuraResourceCustomValueProvider provider);
  int GetBalance(const Resource& resource) const;

  std::optional<std::string> GetPlayerLocationId() const;
  /// The active live events of the levels, the earliest to start first.
  std::vector<LiveEvents::Reported> GetActiveEvents() const;
  int GetFarthestLevelFinished() const;
  int GetLevelId() const;
  /// The story world's place: the last visited chapter's index in the chapter list (else the
  /// chapter in progress's), its analytics location and whether it is an estate chapter.
  void GetKingdomLevel(std::string& locationId, int& chapterId, bool& isVastmarkEstate) const;
  /// The last visited chapter's analytics location: a story room's uid, or "ve_" and the estate
  /// chapter's analytics id; empty without a meta-game controller.
  std::string GetMetaGameLocationZuraId(ChapterType& chapterType) const;
  std::string GetActiveRoomId() const;
  static std::string MakeQuestId(const Shared<Quest>& quest);

  // The catalogue of game events; each builds its record and queues it. Returns nothing when the
  // SDK did not start.
  void SendRewardBonusEvent(Shared<RewardData> reward, const std::string& reasonForBonus,
                            const std::string& subCategory = {},
                            const std::string& description = {});
  void SendGameInteractionEvent(const std::string& interactionType, const std::string& featureId,
                                const std::string& subFeatureId = {},
                                const std::string& description = {},
                                const std::map<std::string, std::string>& customData = {});
  /// The same through the registered service; nothing without one.
  static void SendGameInteraction(const std::string& interactionType, const std::string& featureId,
                                  const std::string& subFeatureId = {},
                                  const std::string& description = {},
                                  const std::map<std::string, std::string>& customData = {});
  void SendViewStoreEvent(const std::string& subFeatureId, const std::string& description,
                          const std::map<std::string, std::string>& customData = {});
  void SendPiggyBankPopupInteraction(const std::string& interactionType, int payerTier,
                                     int piggyBankIndex, int price);
  // The rooms of the story.
  void SendRoomStartedEvent();
  void SendReachedRoomMilestone(int milestoneIndex, float percentageCompleted);
  void SendRoomPrizeBonusEvent(Shared<RewardData> reward);
  void SendRoomCompletedEvent();
  // Decoration and the estate.
  void SendDecoInteractionEvent(const std::string& chapterZuraId,
                                const std::string& decoQuestionZuraNaming,
                                const std::string& selectionContext);
  void SendDecoInteractionEvent(const std::string& chapterZuraId,
                                const std::string& decoQuestionZuraNaming,
                                const std::string& oldSelectionContext,
                                const std::string& newSelectionContext);
  void SendVastmarkEstateDecoInteractionEvent(const std::string& chapterZuraId,
                                              const std::string& decoQuestionZuraNaming,
                                              const std::string& oldDecoSetId,
                                              const std::string& oldSelectionContext,
                                              const std::string& newDecoSetId,
                                              const std::string& newSelectionContext);
  void SendVastmarkEstateThemeStarted(const std::string& decoSetUid, bool isActiveSet);
  void SendVastmarkEstateThemeCompleted(const std::string& decoSetUid, bool isActiveSet);
  void SendVastmarkMilestoneReachedAndRewardReceived(Shared<RewardData> reward, int milestone,
                                                     const std::string& decoSetUid,
                                                     const std::string& decoChoiceId,
                                                     const std::string& locationId,
                                                     bool isActiveSet);
  void SendVastmarkEstateItemPurchased(const std::string& decoSetUid,
                                       const std::string& decoQuestionZuraId,
                                       const std::string& decoChoiceId,
                                       const std::string& locationId, bool isActiveSet,
                                       int starCost, int finalBalance);
  void SendFacebookConnectionChangedEvent(qv::analytics::event::ConnectChange change,
                                          const std::string& facebookId,
                                          const std::string& facebookName);
  // The economy.
  void SendUseBoostEvent(const std::string& boostZuraResourceId);
  void SendInitialResourceBonusEvent(Shared<RewardData> reward);
  /// Without a sub-category the item's id stands in for it.
  void SendCoinPurchaseEvent(const std::string& itemResourceId, int resourceAmount,
                             int itemFinalBalance, int coinAmount,
                             std::optional<std::string> subCategory,
                             std::optional<std::string> description);
  void SendPiggyBankPurchasedAction(std::optional<std::string> productBundleId, int coinsPurchased,
                                    const std::string& rationale);
  void SendPiggyBankCoinsGainedAction(int coinsGained, int finalBalance,
                                      const std::string& reasonForIncrement,
                                      const std::string& details);
  void SendIAPPurchaseFailedAppError(std::optional<std::string> failureReason);
  // Live events.
  void SendEventStartProgressEvent(const std::string& zuraId);
  void SendEventUpdateProgressEvent(const std::string& zuraId, float percentageCompleted,
                                    const std::string& progress);
  void SendEventMilestoneProgressEvent(const std::string& zuraId, int milestoneNum,
                                       const std::string& progressMadeString = {});
  void SendEventCompleteProgressEvent(const std::string& zuraId);
  void SendEventMissionStartedProgressEvent(const std::string& zuraId,
                                            const std::string& missionZuraId);
  void SendEventMissionCompletedProgressEvent(const std::string& zuraId,
                                              const std::string& missionZuraId);
  /// The caller sets the timeline, fills it and sends it.
  std::optional<sdk::analytics::GameProgressEventBuilder> GetEventMissionUpdateProgressEvent();
  void SendOffMapEventCompleteProgressEvent(const std::string& zuraId, int attempt, int levelId);
  void SendOffMapEventMilestoneProgressEvent(const std::string& zuraId, int milestoneNum,
                                             int attempt);
  void SendOffMapEventResetProgressEvent(const std::string& zuraId, int level);
  void SendOffMapRefillJourneyLivesItemAction(const std::string& eventZuraId,
                                              const std::string& reasonForBonus, int attempt,
                                              int amount);
  void SendEventCurrencyEarnedEvent(Shared<RewardData> currency);
  void SendEventSweepstakesTicketEarnedEvent(Shared<RewardData> progressReward,
                                             Shared<RewardData> ticketReward,
                                             const std::string& currencyToUse, int debitAmount,
                                             int totalTicketsEarned);
  void SendWinStreakEventSpecialAwardedItemAction(const std::string& boostZuraResourceId,
                                                  const std::string& eventZuraId,
                                                  int milestoneNumber);
  // Loading.
  void SendMainMenuLoadingStartEvent();
  void SendMainMenuLoadingCompleteEvent();
  void SendDownloadWallLoadingStartEvent();
  void SendDownloadWallLoadingCompleteEvent();
  // Rounds.
  void SendLevelWinBonusEvent(Shared<RewardData> reward);
  void SendRoundStartEvent(int levelNumber, const std::string& screenContext);
  void SendRoundEndEvent(int levelNumber, int roundDuration, int attemptAtLevel, int roundInSession,
                         qv::analytics::event::ResultType resultType,
                         std::shared_ptr<qv::analytics::event::StockPile> moves,
                         qv::analytics::event::UUID roundUUID, bool hasWonPreviously,
                         int appBackgroundedCount,
                         const std::vector<std::pair<std::string, std::string>>& customData,
                         Shared<IMatch3GameMode> gameMode);
  // Ads. The placement is the game's own placement's name.
  void SendAdEvent(const std::string& adEvent, const std::string& adType, int adEventOrder,
                   const std::string& adPlacement, const std::string& adProvider,
                   std::optional<qv::analytics::event::AppAdTimeline> timeline = std::nullopt);
  void SendAdsBonusMovesReceivedEvent(int numMoves, const std::string& adPlacement,
                                      const std::string& adProvider);
  void SendAdsBonusMovesConsumedEvent(int numMoves);
  void SendPreLevelAdsReceivedEvent(const std::string& adLocation, const std::string& adPlacement,
                                    const std::string& adProvider);
  void SendOutOfLivesAdsReceivedEvent(const std::string& adLocation, const std::string& adPlacement,
                                      const std::string& adProvider);
  // Rating.
  void SendGameRateMeEventEnjoymentPopupDisplayed(int rating, const std::string& triggerReason);
  void SendGameRateMeEventGoToDeviceAppStore(int rating, bool didGo);
  // Tutorials.
  /// Once a player, and never after a later step of its tutorial.
  void SendGameTutorialEvent(Shared<ZuraTutorialStepData> stepData);
  /// Every tutorial's step of that analytics id.
  void SendGameTutorialEvent(const std::string& zuraId);
  // The story's quests.
  void SendStartQuestEvent(Shared<Quest> quest);
  void SendQuestCompleteEvent(Shared<Quest> quest);
  void SendUseStarsEvent(int numStarsUsed, Shared<Quest> quest);
  void SendMetaWorldModifiedFromQuest(Shared<Quest> quest, const std::string& decoItem);
  void SendTravelQuestMadeProgress(Shared<Quest> quest, float percentageCompleted);
  /// "dialogue" with "start", "skip" or "complete"; the description and line count may be empty.
  void SendMetaDialogueEvent(const std::string& interactionType, Shared<Quest> quest,
                             const std::string& description, const std::string& totalDialogueLines);

  // Ids that the events share.
  static std::string MakeDecoId(const std::string& chapterZuraId,
                                const std::string& decoQuestionZuraNaming,
                                const std::string& choiceId);
  static std::string GetQuestSubCategory(const Shared<Quest>& quest);
  /// "None", "Normal", "Hard" or "SuperHard"; empty outside a level's context.
  static std::string GetActiveMatch3LevelDifficulty();

  /// The SDK's service; none when it failed to start.
  const std::shared_ptr<sdk::analytics::IAnalyticsService>& analyticsService() const {
    return _analyticsService;
  }
  /// The tracked resource of the prize's id, else the one the prize supplies, else one made.
  Resource PrizeResource(const Shared<RewardData>& prize) const;

 private:
  /// The tracked resource of that id, or one made for it; none for an empty id.
  Resource ResourceFor(std::string_view resourceId) const;
  void TrackStandardResources();
  void StartAnalytics();
  void ReportABTestVariants();

  Shared<MemoryCard> _memoryCard;
  Shared<LocationTracker> _locationTracker;
  Shared<InventoryService> _inventoryService;
  /// Each tutorial's step that `pick` finds in it.
  void SendTutorialSteps(
      const std::function<Shared<ZuraTutorialStepData>(const ZuraTutorialOrderData&)>& pick);

  Shared<ZuraTutorialLoggingData> _tutorialLoggingData;  ///< None: tutorial steps are not logged.
  Shared<ABTestService> _abTestService;
  Shared<PlayFabAuthenticator> _playFabAuthenticator;
  std::string _advertisingId;
  std::shared_ptr<sdk::analytics::IAnalyticsService> _analyticsService;
  std::vector<Resource> _resources;
  std::map<Resource, ZuraResourceCustomValueProvider> _resourcesWithCustomValueProviders;
  std::function<void()> _stopFollowingPurchases;
};

}  // namespace quillmoor
