#pragma once

#include <deque>
#include <functional>
#include <map>

#include "game/Game.h"
#include "game/meta/world/IAsyncAssetLoader.h"
#include "game/meta/world/IMetaController.h"
#include "game/startup/assets/AssetReferences.h"

namespace engine {
class SceneLoad;
}  // namespace engine

namespace quillmoor {

class ChapterList;
class ChapterListItem;
class ChatterManager;
class IconButtonService;
class LiveEvents;
class LoadingScreenTransition;
class MetaGameDataValidator;
class MultiPrizeRewardData;
class NPCManager;
class PoiBuilder;
class PoiManager;
class TransitionManager;
enum class PopupLocation;

/// Runs the meta scene: chooses the chapter and location to show and loads them, in a fixed
/// sequence of stages, over a screen transition; keeps the chapter the player is progressing in;
/// and plays the popups, quests and chapter completions that follow a load.
class MetaGameController : public Component, public IMetaController {
  ENGINE_TYPE(MetaGameController, Component)

 public:
  static constexpr std::string_view DEFAULT_CHAPTER_ID = "VaruriDirazo";

  enum class ChapterLoadingStage {
    WaitingForTransitionIn = 0,
    FinishingEvents = 1,
    ResettingManagers = 2,
    StartLoadingBaseLocation = 3,
    StartLoadingChapterLocation = 4,
    WaitingForChapterAndBaseLocationToLoad = 5,
    SettingUpMetaSystemManagers = 6,
    WaitingLoadingSceneAwaitables = 7,
    UnloadingPreviousBaseLocation = 8,
    UnloadingPreviousChapterLocation = 9,
    WaitingForPreviousLocationsToUnload = 10,
    HandlingEdgeCase1 = 11,
    HandlingEdgeCase2 = 12,
    HandlingEdgeCase3 = 13,
    ExitingTransitionScreen = 14,
    WaitingForLoadingCompletedAction = 15,
    InitializingQuests = 16,
    Finished = 17,
  };
  enum class SceneLoadingStatus { InProgress = 0, Success = 1, Failed = 2 };

  /// The chapter list, set in the meta scene.
  AssetReferenceQuillmoor chapterListRef;
  Ref<QuestManager> questManager;
  Ref<class CinematicManager> cinematicManager() const;
  Ref<PoiManager> poiManager;
  Ref<NPCManager> npcMananger;
  Ref<ChatterManager> chatterManager;
  Ref<PoiBuilder> poiBuilder;

  /// Raised while the meta scene starts, before the first chapter is chosen.
  static inline Event<> MetaGameControllerPreInitialize;
  /// The default game mode's next level, each time the meta scene starts.
  static inline Event<int> OnMatch3PlayerLevelCalculated;
  /// After every location load whose scenes loaded.
  static inline Event<> OnMinLevelReached;
  Event<> OnChapterLocationLoadingStarted;
  Event<Shared<ChapterData>, Shared<ChapterLocation>> OnChapterLocationLoaded;
  Event<Shared<ChapterData>, Shared<ChapterLocation>> OnChapterLocationInitialized;

  // IMetaController
  void Initialize() override;
  void Release() override;

  Shared<ChapterList> chapterList() const { return _chapterList; }
  void SetChapterList(Shared<ChapterList> list) { _chapterList = std::move(list); }
  const std::vector<Shared<ChapterListItem>>& chapters() const;
  Shared<ChapterListItem> lastVisitedChapterItem() const { return _lastVisitedChapterListItem; }
  Shared<ChapterData> lastVisitedChapter() const;
  std::string lastVisitedChapterId() const;
  Shared<ChapterLocation> lastVisitedChapterLocation() const { return _lastVisitedChapterLocation; }
  void SetLastVisitedChapterLocation(Shared<ChapterLocation> location) {
    _lastVisitedChapterLocation = std::move(location);
  }
  std::string lastCompletedChapterId() const;
  void SetLastCompletedChapterId(const std::string& id);
  /// The story chapter and location the player is progressing in; an estate chapter can be on
  /// screen meanwhile.
  std::string inProgressChapterId;
  std::string inProgressLocationId;
  Ref<Camera> metagameCamera() const { return _metagameCamera; }
  ChapterLoadingStage loadingStage() const { return _loadingStage; }
  /// Reports the stage to the crash reporter and, during a load, to the loading screen.
  void SetLoadingStage(ChapterLoadingStage stage);

  /// Loads a chapter and one of its locations (its first for an empty or unknown id); an empty or
  /// unknown chapter id loads the first story chapter.
  Task<> LoadChapterAsync(std::string chapterId, std::string locationId, bool saveExploredLocation,
                          Action<> onTransitionComplete);
  /// Moves the chapter in progress to the next public story chapter; false when there is none.
  bool MoveInProgressChapterToNext();
  /// Writes the chapter in progress and the one on screen to the save, unless the in-progress
  /// chapter would go back. Does not write the save to storage.
  void UpdateChapterAndLocation();
  /// Saves the blackboards of the scene's managers.
  void SaveBlackboardEvents();
  void RefreshInProgressChapterAndLocation();
  std::string GetInProgressChapterId() const;
  bool CanAdvanceToNextChapter() const;
  bool HasPendingQuests() const;

  /// Swaps the location on screen for another, in stages. Refuses, changing nothing, while
  /// another load is under way.
  Task<> LoadChapterLocationsAsync(Shared<ChapterData> chapter,
                                   Shared<ChapterLocation> locationToLoad,
                                   Shared<ChapterLocation> locationToUnload,
                                   bool saveExploredLocation,
                                   Ref<LoadingScreenTransition> screenTransition,
                                   bool releaseLoadingScreen, bool autoSaveGame);
  /// Loads the component's assets at once or, while a load holds its transition, in its turn.
  void RegisterInitializableAsset(Ref<IAsyncAssetLoader> loader);

  /// The controller of the meta scene, or none outside it.
  static Ref<MetaGameController> Find();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct LoadingChapterConfiguration {
    std::string startingChapterId;
    std::string startingLocationId;
    bool saveExploredLocation = false;
  };
  using CompletionAction = std::function<Task<>()>;

  Task<> InitializeAsync();
  Task<> StandUpToFirstChapter();
  Task<> RefreshAndVerifyInProgressChapterAndLocation();
  void UpdateLastVisitedChapterListItemFromMemory();
  LoadingChapterConfiguration GetLoadingChapterConfiguration() const;
  std::string GetInProgressLocationId() const;
  int GetNextChapterIndex() const;
  Task<> CompleteAsyncChapterLoad(std::string chapterId,
                                  Shared<ChapterListItem> chapterListItemToLoad,
                                  std::string locationId, bool saveExploredLocation,
                                  Action<> onTransitionComplete);
  Task<> TransitionToDownloadContent(Action<> onTransitionComplete);
  void UpdateLocationInProgress(Shared<ChapterLocation> location);
  Task<> InitializeBlackboard();
  void ChapterComplete(Shared<ChapterListItem> completedChapter);
  void ShowChapterCompleteFanfare(Shared<ChapterListItem> completedChapter);
  void ShowRoomSelect(std::string inProgressChapterId);
  void ReInitializeMetaGameController();

  Task<> LoadLocations(Shared<ChapterData> chapter, Shared<ChapterLocation> locationToLoad,
                       Shared<ChapterLocation> locationToUnload, bool saveExploredLocation,
                       Ref<LoadingScreenTransition> screenTransition, bool releaseLoadingScreen,
                       bool autoSaveGame);
  void ModifyBaseLocation(AssetReferenceLocationData baseLocationData, bool load,
                          Action<Shared<LocationData>, SceneLoadingStatus> onModified);
  Task<> ModifyBaseLocationAsync(AssetReferenceLocationData baseLocationData, bool load,
                                 Action<Shared<LocationData>, SceneLoadingStatus> onModified);
  void LoadSceneAsync(AssetReferenceSceneData sceneRef,
                      Action<SceneLoadingStatus> onLoadingComplete);
  Task<> LoadScene(AssetReferenceSceneData sceneRef, Action<SceneLoadingStatus> onLoadingComplete);
  void UnloadSceneAsync(AssetReferenceSceneData sceneRef,
                        Action<SceneLoadingStatus> onUnloadCompleted);
  Task<> UnloadScene(AssetReferenceSceneData sceneRef,
                     Action<SceneLoadingStatus> onUnloadCompleted);
  void SetupMetaSystemManagers();
  void OnInitialized(Ref<class MetaSystemManager> manager);
  void UpdateExploredLocations(Shared<ChapterData> chapter, Shared<ChapterLocation> location,
                               Shared<LocationData> locationData);
  Task<> RunPopupService();
  Task<> RunPopupServiceOnIntroComplete();
  Task<> MoveToNextChapter();
  Task<> ShowPopupAndIconButtonForLocation(PopupLocation place);
  void DisplaySequenceFinished();
  void InitializeQuests(Shared<ChapterData> chapter);
  /// Leaves the meta scene for the content-update scene, releasing the load's locks.
  void GoToContentUpdate();
  /// Waits up to 3 seconds for a running load; false, reported, when it goes on longer.
  Task<bool> WaitForPreviousLoad(std::string chapterUid, std::string toLoad, std::string toUnload);
  void AddLocks();
  void ReleaseLocks();

  // What the meta game asks of the quest manager, the cinematics, the decoration service and the
  // data validator, each of which may be missing.
  void InitializeQuestManager();
  void CreateDataValidator();
  void SetCinematicHideables(bool hidden);
  void ApplyCinematicHideablesAndBackButton();
  void MarkCinematicResourcesDirty();
  bool IsCinematicManagerIdle() const;
  bool IsCinematicManagerPlaying() const;
  bool QuestManagerHasExecutingQuests() const;
  bool QuestManagerIsExecutingRoomIntro() const;
  void QuestManagerLocationChanges();
  void QuestManagerSetupProgression(Shared<ChapterData> chapter);
  void QuestManagerSetupChapter(Shared<ChapterData> chapter);
  void QuestManagerFinishInitialization();
  bool HasNewDecoSet() const;
  std::string GetActiveDecoSetChapter() const;
  bool IsVastmarkEstateUnlocked() const;
  Task<bool> HasContentPendingDownload() const;
  /// Background and title of the active decoration set, when it belongs to the chapter.
  bool ActiveDecoSetLoadingScreen(AssetReference& background, std::string& titleKey) const;
  bool ValidatorSetInProgressChapter(const std::string& chapterId);
  void SetLeftEstateAfterTutorial();

  Ref<Camera> _metagameCamera;
  Shared<ChapterList> _chapterList;
  Shared<ChapterListItem> _lastVisitedChapterListItem;
  Shared<ChapterLocation> _lastVisitedChapterLocation;

  Shared<MetaDecoService> _metaDecoService;
  Shared<MemoryCard> _memoryCard;
  Shared<PopupService> _popupService;
  Shared<IconButtonService> _iconButtonService;
  Shared<LiveEvents> _eventService;
  Ref<TransitionManager> _transitionManager;

  /// The scenes loaded under each key, oldest first: loading the room on screen again loads its
  /// scene a second time before the first is unloaded.
  std::map<std::string, std::deque<Ref<Scene>>> _sceneDict;
  ChapterLoadingStage _loadingStage = ChapterLoadingStage::Finished;
  Ref<LoadingScreenTransition> _loadingScreenTransition;
  std::deque<Ref<IAsyncAssetLoader>> _initializableAssets;
  Shared<MultiPrizeRewardData> _endOfChapterDummyReward;
  Shared<MetaGameDataValidator> _dataValidator;
  bool _chapterLoadRunning = false;  ///< From a load's first change to its end.
};

}  // namespace quillmoor
