#pragma once

#include <optional>

#include "engine/time/TimeSpan.h"
#include "game/Game.h"
#include "game/meta/decoration/model/IDecoChoiceInventory.h"

namespace quillmoor {

class ChapterManager;
class DecoChoiceInventory;
class DecoChoiceInventoryController;
class DecoSetStoreFrontPopup;
class IDecoQuestionUI;
class MetaDecoChoiceUIHandler;
class MetaDecoServiceConfig;
class ReplacementRewards;
class VastmarkEstateQuestData;

/// How premium decoration prizes are offered while testing.
enum class ReplacementCheatState { Off = 0, Show = 1, Replace = 2, Filter = 3 };

/// The estate mode's service: it loads the timed decoration sets, knows the active one and how long
/// it lasts, downloads the estate's content, warns of a set's end, answers and changes choice
/// states, and runs the purchase of a choice.
class MetaDecoService : public Object, public IDecoChoiceInventory {
  ENGINE_TYPE(MetaDecoService, Object)

 public:
  /// Flags.
  enum class InitializationStatus {
    NotInitialized = 0,
    BasicSetupCompleted = 1,
    DecoSetsCreated = 2,
    VastmarkEstateDownloaded = 4,
    Completed = 7
  };

  static constexpr char VASTMARK_ESTATE_ASSETS_LABEL[] = "VastmarkEstate";
  static constexpr char DECO_SETS_LABEL[] = "DecoSet";
  static constexpr char LOGGER_CHANNEL[] = "MetaDecoService";
  static constexpr char REPLACEMENT_REWARDS_PATH[] =
      "Assets/Data/Quillmoor/MetaGame/VastmarkEstate/VEShared/ReplacementRewards.asset";

  MetaDecoService(Shared<MetaDecoServiceConfig> config, Shared<MemoryCard> memoryCard,
                  Shared<DecoChoiceInventory> decoChoiceInventory,
                  Shared<DecoChoiceInventoryController> decoChoiceInventoryController,
                  Shared<ABTestService> abTestService, Shared<TimeService> timeService,
                  Shared<LocalizationService> localizationService,
                  Shared<InventoryService> inventoryService,
                  Shared<MetaGameService> metaGameService, Shared<RewardService> rewardService,
                  Shared<ZuraService> zuraService, Shared<SocialService> socialService);
  ~MetaDecoService() override;

  // Start-up and content.
  int GetPlayerLevel() const;
  void LoadAndInitializeAssets(Action<bool> onCompleted = {});
  /// Asked anew at each call.
  Task<bool> HasContentPendingDownload();
  Task<> LoadDecoSetsAsync();
  Task<> DownloadVastmarkEstateComponentsAsync();
  void ReleaseAssetsToDownloadOperation();
  void LoadReplacementRewards();
  /// The player's answer to a conflict of the decoration record's copies.
  void UpdateDecoMemoryCard(bool withLocalMemory);

  // Sets.
  Shared<DecoSet> GetDecoSet(const std::string& decoSetUid) const;
  std::vector<Shared<DecoSet>> GetAllDecoSets() const { return _decoSets; }
  /// The latest set that has started; every caller ignores premium sets.
  Shared<DecoSet> GetActiveDecoSet(bool ignorePremiumDecoSets = true) const;
  bool IsDecoSetUnlocked(const Shared<DecoSet>& decoSet) const;
  Shared<DecoSet> GetNextDecoSet(const Shared<DecoSet>& decoSet) const;
  Shared<DecoSet> GetPreviousDecoSet(const Shared<DecoSet>& decoSet) const;
  /// In list order; empty for an empty uid.
  std::vector<Shared<DecoSet>> GetDecoSetsForLocation(const std::string& targetChapterUid,
                                                      bool onlyUnlockedDecoSets,
                                                      bool ignorePremiumDecoSets) const;
  bool HasCompletedDecoSet(const Shared<DecoSet>& decoSet);
  /// The time until the next set starts; see the flags for when there is none.
  std::optional<TimeSpan> GetTimeRemainingInDecoSet(const Shared<DecoSet>& decoSet,
                                                    bool ignoreCompletedDecoSet,
                                                    bool ignoreWarningTimeSpan);
  void SetupWarningAlerts();
  bool HasWarnedPlayerOfActiveDecoSetEnding();
  void UpdateLastWarnedDecoSetToActiveSet();
  void ClearLastWarnedDecoSet();
  Shared<DecoSet> GetLastSeenDecoSet();
  void SetLastSeenDecoSet(const Shared<DecoSet>& decoSet);
  bool HasNewDecoSet();
  std::string GetActiveDecoSetChapter() const;
  bool IsVastmarkEstateUnlocked() const;
  bool HasViewedVastmarkEstateIntroTutorials(bool ignoreTutorialSecondStage = false) const;
  bool IsVastmarkEstateActive(bool ignoreTutorialSecondStage = false) const;
  /// None when the chapter has no started set.
  Task<Ref<DecoSetStoreFrontPopup>> OpenDecoSetStoreFront(Ref<ChapterManager> chapterManager,
                                                          Shared<ChapterData> targetChapterData);
  std::string GetVastmarkEstateLocationZuraId(const std::string& chapterUid) const;

  // Choice states: the stored state, read as `Unlocked` while bought and `Unavailable` before
  // the choice's set has started.
  DecoChoiceState GetDecoChoiceState(const std::string& decoChoiceUid,
                                     DecoChoiceState defaultState) override;
  DecoChoiceState GetDecoChoiceState(const Shared<DecoChoice>& decoChoice,
                                     DecoChoiceState defaultState) override;
  /// Stores, raises `OnDecoChoiceStateChanged` and saves.
  void SetDecoChoiceState(const std::string& decoChoiceUid,
                          DecoChoiceState decoChoiceState) override;
  void SetDecoChoiceState(const Shared<DecoChoice>& decoChoice,
                          DecoChoiceState decoChoiceState) override;
  std::string GetDecoSetChoicesOverrideKey(const std::string& decoSetUid) override;
  void SetDecoSetChoicesOverrideKey(const std::string& decoSetUid,
                                    const std::string& decoSetChoicesOverrideKey) override;
  void RemoveDecoSetChoicesOverrideKey(const std::string& decoSetUid) override;
  std::string GetDecoChoiceObtainInfoKey(const std::string& decoChoiceUid);
  void SetDecoChoiceObtainInfoKey(const std::string& decoChoiceUid, const std::string& key);
  void RemoveDecoChoiceObtainInfoKey(const std::string& decoChoiceUid);

  // Picks and purchases.
  /// The handler of a pressed choice in its state, or none.
  Shared<MetaDecoChoiceUIHandler> GetResponseState(Shared<DecoQuestion> question,
                                                   Shared<DecoChoice> choice,
                                                   Ref<IDecoQuestionUI> questionUI);
  bool CanPurchase(const Shared<DecoChoice>& decoChoice) const;
  void StartDecoChoicePurchaseProcess(const Shared<DecoChoice>& decoChoice);
  /// Drops a purchase that will not happen.
  void CancelDecoChoicePurchaseProcess(const Shared<DecoChoice>& decoChoice);
  /// The choice's set after the purchase, or none when it was refused.
  Task<Shared<DecoSet>> PurchaseDecoChoice(Shared<DecoQuestion> decoQuestion,
                                           Shared<DecoChoice> decoChoice, bool free);
  /// Shows a choice in the room without storing it.
  void ApplyDecoChoice(const Shared<DecoQuestion>& decoQuestion,
                       const Shared<DecoChoice>& decoChoice);
  void CompleteDecoChoice(const Shared<DecoQuestion>& decoQuestion,
                          const Shared<DecoChoice>& decoChoice, bool save);
  void SendCompleteDecoChoiceEvents(const Shared<MetaBlackboard>& blackboard,
                                    const Shared<DecoQuestion>& decoQuestion,
                                    const Shared<DecoChoice>& decoChoice, bool save);
  void SaveDecoChoices();
  static Shared<VastmarkEstateQuestData> FindQuestDataForQuestion(
      const Shared<ChapterData>& chapterData, const Shared<DecoQuestion>& decoQuestion);

  const Shared<MetaDecoServiceConfig>& decoServiceConfig() const { return _decoServiceConfig; }
  const Shared<DecoChoiceInventory>& decoChoiceInventoryMemory() const {
    return _decoChoiceInventory;
  }
  const Shared<ReplacementRewards>& replacementRewards() const { return _replacementRewards; }
  InitializationStatus initializationStatus() const { return _initializationStatus; }
  void SetInitializationStatus(InitializationStatus status) { _initializationStatus = status; }

  ReplacementCheatState replacementCheatState = ReplacementCheatState::Off;

  Event<InitializationStatus> OnDecoServiceFinishLoading;
  Event<> OnDecoChoiceStateChanged;
  Event<Shared<DecoSet>, Shared<DecoQuestion>, Shared<DecoChoice>> OnDecoChoicePurchased;
  Event<Shared<DecoSet>> OnDecoSetCompleted;

 private:
  Task<> LoadAndInitializeAssetsAsync(Action<bool> onCompleted);
  void HandleOnLevelReached();
  void HandleOnVariantsUpdated();
  void HandleOnMemoryCardUpdated();
  void AddStatus(InitializationStatus flag);
  void SaveInventory();

  Shared<MetaDecoServiceConfig> _decoServiceConfig;
  Shared<MemoryCard> _memoryCard;
  Shared<DecoChoiceInventory> _decoChoiceInventory;
  Shared<DecoChoiceInventoryController> _decoChoiceInventoryController;
  Shared<ABTestService> _abTestService;
  Shared<TimeService> _timeService;
  Shared<LocalizationService> _localizationService;
  Shared<InventoryService> _inventoryService;
  Shared<MetaGameService> _metaGameService;
  Shared<RewardService> _rewardService;
  Shared<ZuraService> _zuraService;
  Shared<SocialService> _socialService;

  std::vector<Shared<DecoSet>> _decoSets;  ///< By start date, earliest first.
  InitializationStatus _initializationStatus = InitializationStatus::NotInitialized;
  std::vector<Shared<DecoChoice>> _decoChoicesInPurchaseProcess;
  Shared<ReplacementRewards> _replacementRewards;
  bool _levelGateSubscribed = false;
};

}  // namespace quillmoor
