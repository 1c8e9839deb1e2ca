#pragma once

#include "game/Game.h"
#include "game/meta/world/chapters/ChapterType.h"
#include "sdk/analytics/AnalyticsCallbacks.h"

namespace sdk::analytics {
class IAnalyticsService;
}

namespace quillmoor {

class ABTestService;
class InventoryService;
class LocationTracker;
class MemoryCard;
class ITransaction;
class PlayFabAuthenticator;
class Product;
class Quest;
class RewardData;
class Store;
class ZuraTutorialLoggingData;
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

  /// Starts the analytics SDK. A failure is reported, and leaves a service that sends nothing.
  ZuraService(Shared<MemoryCard> memoryCard, Shared<LocationTracker> locationTracker,
              Shared<InventoryService> inventoryService, Shared<Store> store,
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
  int GetBalance(const Resource& resource) const;

  std::optional<std::string> GetPlayerLocationId() const;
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

  void SendRewardBonusEvent(Shared<RewardData> reward, const std::string& reasonForBonus,
                            const std::string& subCategory = {},
                            const std::string& description = {}) {
    NotBuiltYet("services");
  }
  void SendGameInteractionEvent(const std::string& interactionType, const std::string& featureId,
                                const std::string& subFeatureId = {},
                                const std::string& description = {}) {
    NotBuiltYet("services");
  }
  // The rooms of the story.
  void SendRoomStartedEvent() { NotBuiltYet("services"); }
  void SendReachedRoomMilestone(int /*prizeIndex*/, float /*progress*/) { NotBuiltYet("services"); }
  void SendRoomPrizeBonusEvent(Shared<RewardData> /*reward*/) { NotBuiltYet("services"); }
  // Decoration and the estate.
  void SendDecoInteractionEvent(const std::string& /*locationId*/, const std::string& /*item*/,
                                const std::string& /*oldChoice*/,
                                const std::string& /*newChoice*/) {
    NotBuiltYet("services");
  }
  void SendVastmarkEstateDecoInteractionEvent(const std::string& /*locationId*/,
                                              const std::string& /*item*/,
                                              const std::string& /*oldSet*/,
                                              const std::string& /*oldChoice*/,
                                              const std::string& /*newSet*/,
                                              const std::string& /*newChoice*/) {
    NotBuiltYet("services");
  }
  void SendVastmarkEstateThemeStarted(const std::string& /*setId*/, bool /*isActive*/) {
    NotBuiltYet("services");
  }
  void SendVastmarkEstateThemeCompleted(const std::string& /*setId*/, bool /*isActive*/) {
    NotBuiltYet("services");
  }
  void SendVastmarkMilestoneReachedAndRewardReceived(
      Shared<RewardData> /*reward*/, int /*milestone*/, const std::string& /*setId*/,
      const std::string& /*choiceId*/, const std::string& /*locationId*/, bool /*isActive*/) {
    NotBuiltYet("services");
  }
  void SendVastmarkEstateItemPurchased(const std::string& /*setId*/, const std::string& /*item*/,
                                       const std::string& /*choiceId*/,
                                       const std::string& /*locationId*/, bool /*isActive*/,
                                       int /*cost*/, int /*balance*/) {
    NotBuiltYet("services");
  }
  void SendFacebookConnectionChangedEvent(qv::analytics::event::ConnectChange /*change*/,
                                          const std::string& /*facebookId*/,
                                          const std::string& /*facebookName*/) {
    NotBuiltYet("services");
  }
  // The economy.
  void SendUseBoostEvent(const std::string& resourceId) { NotBuiltYet("services"); }
  void SendInitialResourceBonusEvent(Shared<RewardData> reward) { NotBuiltYet("services"); }
  void SendCoinPurchaseEvent(const std::string& itemResourceId, int resourceAmount,
                             int itemFinalBalance, int coinAmount, const std::string& subCategory,
                             const std::string& description) {
    NotBuiltYet("services");
  }
  void SendEventCurrencyEarnedEvent(Shared<RewardData> reward) { NotBuiltYet("services"); }
  void SendEventUpdateProgressEvent(const std::string& eventId, float progress,
                                    const std::string& subCategory) {
    NotBuiltYet("services");
  }
  void SendEventSweepstakesTicketEarnedEvent(Shared<RewardData> progressReward,
                                             Shared<RewardData> ticketReward,
                                             const std::string& currencyToUse, int debitAmount,
                                             int totalTicketsEarned) {
    NotBuiltYet("services");
  }

  void SendMainMenuLoadingStartEvent() { NotBuiltYet("services"); }
  void SendMainMenuLoadingCompleteEvent() { NotBuiltYet("services"); }
  void SendDownloadWallLoadingStartEvent() { NotBuiltYet("services"); }
  void SendDownloadWallLoadingCompleteEvent() { NotBuiltYet("services"); }
  void SendLevelWinBonusEvent(Shared<RewardData> /*reward*/) { NotBuiltYet("services"); }
  void SendAdsBonusMovesConsumedEvent(int /*count*/) { NotBuiltYet("services"); }
  void SendRoundStartEvent(int /*levelNumber*/, const std::string& /*screenContext*/) {
    NotBuiltYet("services");
  }
  void SendPreLevelAdsReceivedEvent(const std::string& /*location*/,
                                    const std::string& /*placement*/,
                                    const std::string& /*provider*/) {
    NotBuiltYet("services");
  }
  void SendOutOfLivesAdsReceivedEvent(const std::string& /*location*/,
                                      const std::string& /*placement*/,
                                      const std::string& /*provider*/) {
    NotBuiltYet("services");
  }
  void SendGameTutorialEvent(Shared<ZuraTutorialStepData> /*stepData*/) { NotBuiltYet("services"); }
  /// Every tutorial's step of that analytics id.
  void SendGameTutorialEvent(const std::string& zuraId) { NotBuiltYet("tutorial analytics"); }
  // The story's quests.
  void SendStartQuestEvent(Shared<Quest> /*quest*/) { NotBuiltYet("services"); }
  void SendQuestCompleteEvent(Shared<Quest> /*quest*/) { NotBuiltYet("services"); }
  void SendUseStarsEvent(int /*stars*/, Shared<Quest> /*quest*/) { NotBuiltYet("services"); }
  void SendMetaWorldModifiedFromQuest(Shared<Quest> /*quest*/, const std::string& /*item*/) {
    NotBuiltYet("services");
  }
  void SendRoomCompletedEvent() { NotBuiltYet("services"); }
  void SendTravelQuestMadeProgress(Shared<Quest> /*quest*/, float /*fractionCompleted*/) {
    NotBuiltYet("services");
  }
  /// "dialogue" with "start", "skip" or "complete"; the description and line count may be empty.
  void SendMetaDialogueEvent(const std::string& /*interactionType*/, Shared<Quest> /*quest*/,
                             const std::string& /*description*/,
                             const std::string& /*totalDialogueLines*/) {
    NotBuiltYet("services");
  }

 private:
  // Purchases are followed from their start until they are granted.
  void HandleOnIAPPurchaseStarted(Shared<Product> product, const std::string& arrivedBy) {
    NotBuiltYet("purchase analytics");
  }
  void HandleOnIAPPurchaseFailed(Shared<Product> product, const std::string& failure) {
    NotBuiltYet("purchase analytics");
  }
  void HandleOnIAPConsumeSuccessful(Shared<Product> product) { NotBuiltYet("purchase analytics"); }
  void HandleOnIAPConsumeFailed(Shared<Product> product, const std::string& failure) {
    NotBuiltYet("purchase analytics");
  }
  void HandleOnTransactionConsumed(Shared<ITransaction> transaction, bool rootOfConsumeSequence) {
    NotBuiltYet("purchase analytics");
  }
  void FollowPurchases();
  void TrackStandardResources();
  void StartAnalytics();
  void ReportABTestVariants();

  Shared<MemoryCard> _memoryCard;
  Shared<LocationTracker> _locationTracker;
  Shared<InventoryService> _inventoryService;
  Shared<Store> _store;
  Shared<ZuraTutorialLoggingData> _tutorialLoggingData;  ///< None: tutorial steps are not logged.
  Shared<ABTestService> _abTestService;
  Shared<PlayFabAuthenticator> _playFabAuthenticator;
  std::string _advertisingId;
  std::shared_ptr<sdk::analytics::IAnalyticsService> _analyticsService;
  std::vector<Resource> _resources;
  std::map<Resource, ZuraResourceCustomValueProvider> _resourcesWithCustomValueProviders;
};

}  // namespace quillmoor
