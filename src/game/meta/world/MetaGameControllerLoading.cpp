/*
 * Carries a chapter load from the request to the playable room. LoadChapterAsync() fetches the
 * chapter data, CompleteAsyncChapterLoad() picks the location and the screen transition, and
 * LoadLocations() loads the new scenes, unloads the old ones and hands over to popups and quests.
 * A location is made of a base scene, which several locations may share, and a modifier scene of
 * its own. Scene work is started without waiting and reports through callbacks, which set shared
 * status values that the load polls. The running flag and the loading stage together tell whether
 * another load may start, so every way out has to restore both.
 */
#include "engine/reflect/Enum.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/meta/poi/PoiBuilder.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/characters/NPCManager.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/locations/LocationData.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/LiveEvents.h"
#include "game/services/analytics/LocationTracker.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/meta/MetaGameMainWindowLogic.h"
#include "game/ui/screens/popups/IPopupProvider.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/transitions/LoadingTransitions.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

namespace {

using Stage = MetaGameController::ChapterLoadingStage;
using Status = MetaGameController::SceneLoadingStatus;

void Breadcrumb(std::string_view message) {
  if (const auto reporter = Service::Get<ILogReporter>()) reporter->SendBreadCrumb(message);
}

std::string UidOf(const Shared<ChapterLocation>& location) { return location ? location->uid : ""; }

// An empty or unknown id falls back to the first location: with A and B in the chapter, the id "C"
// gives A. The result is null for a missing chapter or one without locations.
Shared<ChapterLocation> FindLocation(const Shared<ChapterData>& chapter, const std::string& id) {
  if (!chapter || chapter->locations.empty()) return nullptr;
  if (!id.empty()) {
    for (const auto& location : chapter->locations)
      if (location && location->uid == id) return location;
  }
  return chapter->locations.front();
}

}  // namespace

// The enum's value is its progress, so renumbering the stages changes the loading bar: stage 7
// reports 0.5 and ExitingTransitionScreen, 14, reports 1.0.
void MetaGameController::SetLoadingStage(ChapterLoadingStage stage) {
  _loadingStage = stage;
  Breadcrumb(fmt::format("Loading, Step: {}", EnumName(stage)));
  // Fourteen: the stages after the outro report more than the whole.
  if (_loadingScreenTransition)
    _loadingScreenTransition->UpdateLoadingProgress(static_cast<float>(stage) / 14.f);
}

void MetaGameController::AddLocks() {
  InputManager::Instance()->AddLockContext(InputManagerLockContext::MapFlowAction);
}

void MetaGameController::ReleaseLocks() {
  InputManager::Instance()->RemoveLockContext(InputManagerLockContext::MapFlowAction);
}

Task<bool> MetaGameController::WaitForPreviousLoad(std::string chapterUid, std::string toLoad,
                                                   std::string toUnload) {
  // Both conditions are needed. The running flag falls when the load's coroutine ends, but the
  // stage reaches Finished only once the popup sequence is over, which can be later.
  if (_loadingStage == Stage::Finished && !_chapterLoadRunning) co_return true;
  // Rounding down makes the wait a little shorter than three seconds: a start at 10.8 is kept as
  // 10, so the wait gives up just after 13, about 2.2 seconds on.
  const double start = std::floor(Time::Now());
  co_await Until([this, start] {
    return (_loadingStage == Stage::Finished && !_chapterLoadRunning) || Time::Now() - start > 3;
  });
  // The wait ends on success or on timeout, so the condition is tested again to tell them apart.
  if (_loadingStage == Stage::Finished && !_chapterLoadRunning) co_return true;
  if (const auto reporter = Service::Get<ILogReporter>()) {
    reporter->ReportNonFatalState(
        "Failed to load chapter",
        fmt::format("Trying to load a new chapter while current one has not finished loading "
                    "{} | {} | {}",
                    chapterUid, toLoad, toUnload));
  }
  co_return false;
}

// Resolves the chapter, loads its data and then takes one of four ways: show it, go to the content
// download, leave for the content-update scene, or stay where the player is.
Task<> MetaGameController::LoadChapterAsync(std::string chapterId, std::string locationId,
                                            bool saveExploredLocation,
                                            Action<> onTransitionComplete) {
  if (!_chapterList) co_return;
  Shared<ChapterListItem> item = _chapterList->FindChapterListItem(chapterId);
  if (!item) item = _chapterList->GetStartingChapter(ChapterType::StoryRoom);
  if (!item) co_return;
  // A load that overlaps another is refused before it changes anything.
  if (!co_await WaitForPreviousLoad(item->name, locationId, UidOf(_lastVisitedChapterLocation)))
    co_return;
  // Raised before the waits below, so a second request made while the chapter data loads is held
  // back by WaitForPreviousLoad().
  _chapterLoadRunning = true;

  OnChapterLocationLoadingStarted.Raise();
  AddLocks();
  if (const auto tracker = Service::Get<LocationTracker>())
    tracker->SetLocationState(MakeShared<LocationTracker::MetaLocationState>());
  // From here on chapterId names the chapter really being loaded, even when the caller's id was
  // empty or unknown and the starting chapter took its place.
  if (chapterId.empty() || !_chapterList->FindChapterListItem(chapterId)) chapterId = item->name;

  const auto& reference = item->chapterDataRef;
  // A load the reference already holds is used again.
  Shared<ChapterData> data = reference.loadedAsset();
  if (!data) data = co_await reference.LoadAssetAsync().AsTask();
  bool pending = false;
  // Pending content is asked about only when the estate is unlocked; otherwise the chapter loads
  // without that check.
  if (IsVastmarkEstateUnlocked()) pending = co_await HasContentPendingDownload();

  if (data && !pending) {
    // Lowered before going on, because LoadChapterLocationsAsync() waits for this same flag and
    // raises it again itself. Left up, it would make the load wait for itself, time out and be
    // refused.
    _chapterLoadRunning = false;
    co_await CompleteAsyncChapterLoad(chapterId, item, locationId, saveExploredLocation,
                                      std::move(onTransitionComplete));
  } else if (pending) {
    // A refused chapter stays refused: only the chapter visited last is recorded.
    ValidatorSetInProgressChapter(chapterId);
    if (const auto meta = _memoryCard ? _memoryCard->metaGame : nullptr)
      meta->SetLastVisitedChapter(chapterId);
    if (_memoryCard) _memoryCard->SaveGame(true);
    // The chapter won't be shown now, so its data is given back before the scene changes.
    reference.Release();
    _chapterLoadRunning = false;
    co_await TransitionToDownloadContent(std::move(onTransitionComplete));
  } else if (!_lastVisitedChapterLocation) {
    // Nothing on screen to stay on: the loading screen would stay up for good.
    Log::Error("MetaGameController: the chapter \"{}\" could not be loaded", chapterId);
    _chapterLoadRunning = false;
    GoToContentUpdate();
  } else {
    // The data could not be loaded, but a location is still on screen, so the request is dropped
    // and the player stays there.
    _chapterLoadRunning = false;
  }
  ReleaseLocks();
}

Task<> MetaGameController::CompleteAsyncChapterLoad(std::string chapterId,
                                                    Shared<ChapterListItem> chapterListItemToLoad,
                                                    std::string locationId,
                                                    bool saveExploredLocation,
                                                    Action<> onTransitionComplete) {
  // The data of the chapter being left is released only when both the name and the list item
  // differ. Reloading the same chapter must keep it, since the new load uses that very data.
  if (_lastVisitedChapterListItem && _lastVisitedChapterListItem->name != chapterId &&
      _lastVisitedChapterListItem != chapterListItemToLoad) {
    _lastVisitedChapterListItem->chapterDataRef.Release();
  }
  _lastVisitedChapterListItem = chapterListItemToLoad;
  const Ref<BlackBoard> context = BlackBoard::Instance();
  context->lastVisitedChapterId = chapterId;
  context->chapterList = _chapterList;

  const Shared<ChapterData> chapter = lastVisitedChapter();
  const Shared<ChapterLocation> next = FindLocation(chapter, locationId);
  // A null here means that the chapter data is missing or has no usable location, as an unknown id
  // alone would have given the first one.
  if (!next) {
    Log::Error("MetaGameController: the chapter \"{}\" has no location", chapterId);
    GoToContentUpdate();
    co_return;
  }

  // A loading screen that is already up, for instance one shown at startup, is used again; a
  // travel transition is pushed only when there is none.
  Ref<LoadingScreenTransition> transition =
      _transitionManager ? _transitionManager->GetActiveTransition<LoadingScreenTransition>()
                         : nullptr;
  bool pushed = false;
  if (!transition && _transitionManager) {
    const auto travel = _transitionManager->PushTransition<LocationScreenTransition>(
        ScreenTransitionsList::META_GAME_TRAVEL_TRANSITION);
    pushed = travel != nullptr;
    // Loaded ahead of the scenes because the travel screen needs the location's picture and name
    // while they load.
    const Shared<LocationData> locationData = co_await next->baseLocation.LoadAssetAsync().AsTask();
    AssetReference background = locationData ? locationData->locationSprite : AssetReference();
    std::string titleKey = locationData ? locationData->nameLocalizationKey : "";
    // Replaces the location's picture and title when the active decoration set belongs to this
    // chapter, so it has to run after both have been filled in.
    ActiveDecoSetLoadingScreen(background, titleKey);
    if (travel) travel->SetupData(background, titleKey);
    transition = travel;
  }
  if (onTransitionComplete && transition) {
    transition->AddIntroCompleteListener(
        [callback = std::move(onTransitionComplete)](Ref<ScreenTransition>) { callback(); });
  }
  // The location on screen is passed as the one to unload, and is taken now because
  // LoadLocations() later overwrites that member with the new location.
  co_await LoadChapterLocationsAsync(chapter, next, _lastVisitedChapterLocation,
                                     saveExploredLocation, transition, true, true);
  // Gives back the load made above for the travel screen, once the location load has ended.
  if (pushed) next->baseLocation.ReleaseAsset();
}

Task<> MetaGameController::TransitionToDownloadContent(Action<> onTransitionComplete) {
  Ref<LoadingScreenTransition> transition =
      _transitionManager->GetActiveTransition<LoadingScreenTransition>();
  if (!transition) {
    transition = _transitionManager->PushTransition<LoadingScreenTransition>(
        ScreenTransitionsList::LOADING_BAR_TRANSITION);
  }
  if (!transition) co_return;
  if (onTransitionComplete) {
    transition->AddIntroCompleteListener(
        [callback = std::move(onTransitionComplete)](Ref<ScreenTransition>) { callback(); });
  }
  _loadingScreenTransition = transition;
  // The scene is replaced only after the intro has covered the screen. A transition that is
  // already past NotStarted is not waited for.
  if (transition->loadingStage() == LoadingStage::NotStarted) co_await transition->IntroCompleted();
  co_await Scenes::Load(QuillmoorConstants::CONTENT_UPDATE_SCENE).AsTask();
  // The transition is popped only if it still exists after the scene change and has finished
  // loading.
  if (transition && transition->loadingStage() == LoadingStage::FinishedLoading) {
    _transitionManager->PopTransition();
    co_await transition->OutroCompleted();
  }
  _loadingScreenTransition = nullptr;
}

// The way out for a load that can't go on. It undoes the locks, the queue, the stage, the
// transition and the running flag, so that a later load finds nothing left over.
void MetaGameController::GoToContentUpdate() {
  // Everything this load holds goes before the scene is replaced, or input stays locked.
  InputManager::Instance()->UnlockAndroidBackButton(AndroidBackButtonLockContext::LocationLoading);
  ReleaseLocks();
  // Loaders still in the queue belong to the scene being left, and the next load would otherwise
  // run them.
  _initializableAssets.clear();
  SetLoadingStage(Stage::Finished);
  if (_transitionManager && _transitionManager->GetActiveTransition<ScreenTransition>())
    _transitionManager->PopTransition();
  _loadingScreenTransition = nullptr;
  _chapterLoadRunning = false;
  // Started last and not waited for, so the state above is already reset while the new scene
  // loads.
  Scenes::Load(QuillmoorConstants::CONTENT_UPDATE_SCENE);
}

Task<> MetaGameController::LoadChapterLocationsAsync(Shared<ChapterData> chapter,
                                                     Shared<ChapterLocation> locationToLoad,
                                                     Shared<ChapterLocation> locationToUnload,
                                                     bool saveExploredLocation,
                                                     Ref<LoadingScreenTransition> screenTransition,
                                                     bool releaseLoadingScreen, bool autoSaveGame) {
  if (!co_await WaitForPreviousLoad(chapter ? chapter->uid() : "", UidOf(locationToLoad),
                                    UidOf(locationToUnload))) {
    co_return;
  }
  // Kept up around the whole of LoadLocations(), so it also falls again when that method returns
  // early after a failure.
  _chapterLoadRunning = true;
  co_await LoadLocations(std::move(chapter), std::move(locationToLoad), std::move(locationToUnload),
                         saveExploredLocation, std::move(screenTransition), releaseLoadingScreen,
                         autoSaveGame);
  _chapterLoadRunning = false;
}

// The stages in order. The new scenes are loaded beside the old ones and made ready before the old
// ones are unloaded, all behind the transition. Only then are the quests, the popups and the way
// out of the loading screen chosen.
Task<> MetaGameController::LoadLocations(Shared<ChapterData> chapter,
                                         Shared<ChapterLocation> locationToLoad,
                                         Shared<ChapterLocation> locationToUnload,
                                         bool saveExploredLocation,
                                         Ref<LoadingScreenTransition> screenTransition,
                                         bool releaseLoadingScreen, bool autoSaveGame) {
  Breadcrumb(fmt::format("Loading {} -- {} Removing {}", chapter ? chapter->uid() : "",
                         UidOf(locationToLoad), UidOf(locationToUnload)));
  AddLocks();
  // This lock outlives the method on the normal path: InitializeQuests() removes it, or
  // GoToContentUpdate() after a failure.
  InputManager::Instance()->LockAndroidBackButton(AndroidBackButtonLockContext::LocationLoading);

  // Set before the first stage is reported, so that the progress reaches this screen. While it is
  // set, RegisterInitializableAsset() queues loaders instead of running them.
  _loadingScreenTransition = screenTransition;
  SetLoadingStage(Stage::WaitingForTransitionIn);
  if (screenTransition && screenTransition->loadingStage() == LoadingStage::NotStarted)
    co_await screenTransition->IntroCompleted();
  if (_eventService) _eventService->UpdateEvents();
  co_await Seconds(1);
  SetLoadingStage(Stage::FinishingEvents);
  if (_eventService)
    co_await Until([events = _eventService] { return events->AreEventsDoneLoading(); });

  const auto setCameras = [this](bool enabled) {
    if (_metagameCamera) _metagameCamera->SetEnabled(enabled);
    if (poiBuilder && poiBuilder->poiCamera()) poiBuilder->poiCamera()->SetEnabled(enabled);
  };
  setCameras(false);
  SetLoadingStage(Stage::ResettingManagers);
  // A caller that names no location to unload means the one on screen. On the first load both are
  // null, and the resetting and unloading steps are skipped.
  if (!locationToUnload) locationToUnload = _lastVisitedChapterLocation;
  if (locationToUnload) {
    QuestManagerLocationChanges();
    if (poiManager) poiManager->Reset();
    if (npcMananger) npcMananger->Reset();
  }

  // Two locations with the same base keep that scene, and only the modifier scene is swapped.
  const bool baseDiffers = !locationToUnload || locationToLoad->baseLocation.RuntimeKey() !=
                                                    locationToUnload->baseLocation.RuntimeKey();
  // The base status starts as Success so that, with a shared base, the wait below depends on the
  // modifier scene alone. The values are held by shared pointers because the callbacks write to
  // them from other coroutines.
  auto baseStatus = std::make_shared<Status>(Status::Success);
  auto modifierStatus = std::make_shared<Status>(Status::InProgress);
  if (baseDiffers) {
    SetLoadingStage(Stage::StartLoadingBaseLocation);
    *baseStatus = Status::InProgress;
    if (const auto camera = MetaCamera::Get()) camera->ReleaseCamera();
    ModifyBaseLocation(locationToLoad->baseLocation, true,
                       Bind(this, [this, baseStatus, chapter, locationToLoad, saveExploredLocation](
                                      Shared<LocationData> data, Status status) {
                         *baseStatus = status;
                         if (!saveExploredLocation || !data) return;
                         UpdateExploredLocations(chapter, locationToLoad, data);
                         // Visiting some other chapter must not move the location in progress, so
                         // it follows only when this is the chapter in progress.
                         if (chapter && GetInProgressChapterId() == chapter->uid())
                           UpdateLocationInProgress(locationToLoad);
                       }));
  }
  SetLoadingStage(Stage::StartLoadingChapterLocation);
  LoadSceneAsync(locationToLoad->modifierSceneReference,
                 [modifierStatus](Status status) { *modifierStatus = status; });
  SetLoadingStage(Stage::WaitingForChapterAndBaseLocationToLoad);
  // Both loads run side by side, and the wait ends when neither is in progress. A failure also
  // ends it and is dealt with below.
  co_await Until([baseStatus, modifierStatus] {
    return *baseStatus != Status::InProgress && *modifierStatus != Status::InProgress;
  });

  SetLoadingStage(Stage::SettingUpMetaSystemManagers);
  // From here on the new location counts as the one on screen, which has to be so before the save
  // is updated on the next line.
  _lastVisitedChapterLocation = locationToLoad;
  if (autoSaveGame) UpdateChapterAndLocation();
  // What to run after the loading screen has gone. Left empty, it means that the quests were
  // already started behind the screen.
  CompletionAction completion;

  if (*baseStatus != Status::Success || *modifierStatus != Status::Success) {
    // The scene is about to be replaced: release everything now and go no further.
    Log::Error("MetaGameController: the location \"{}\" could not be loaded",
               UidOf(locationToLoad));
    GoToContentUpdate();
    co_return;
  }

  co_await NextFrame();
  SetLoadingStage(Stage::SettingUpMetaSystemManagers);
  SetupMetaSystemManagers();
  SetLoadingStage(Stage::WaitingLoadingSceneAwaitables);
  // Loaders run one at a time in the order they registered. The queue is tested again after each,
  // so one that registers while another is loading still gets its turn before the screen opens.
  while (!_initializableAssets.empty()) {
    const Ref<IAsyncAssetLoader> loader = _initializableAssets.front();
    _initializableAssets.pop_front();
    if (loader) co_await loader->LoadAsset();
  }
  co_await Frames(2);

  if (locationToUnload) {
    // The same scheme as for loading: Success from the start means that a shared base has nothing
    // to unload.
    auto baseUnload = std::make_shared<Status>(Status::Success);
    auto modifierUnload = std::make_shared<Status>(Status::InProgress);
    if (baseDiffers) {
      SetLoadingStage(Stage::UnloadingPreviousBaseLocation);
      *baseUnload = Status::InProgress;
      ModifyBaseLocation(
          locationToUnload->baseLocation, false,
          [baseUnload](Shared<LocationData>, Status status) { *baseUnload = status; });
    }
    SetLoadingStage(Stage::UnloadingPreviousChapterLocation);
    UnloadSceneAsync(locationToUnload->modifierSceneReference,
                     [modifierUnload](Status status) { *modifierUnload = status; });
    SetLoadingStage(Stage::WaitingForPreviousLocationsToUnload);
    // A failed unload ends the wait just as a successful one does, and the load goes on either
    // way.
    co_await Until([baseUnload, modifierUnload] {
      return *baseUnload != Status::InProgress && *modifierUnload != Status::InProgress;
    });
    co_await NextFrame();
  }
  OnChapterLocationLoaded.Raise(chapter, locationToLoad);
  OnMinLevelReached.Raise();
  QuestManagerSetupProgression(chapter);
  GameManager::Instance()->SaveGame();
  completion = [this] { return RunPopupService(); };

  setCameras(true);
  const auto meta = _memoryCard ? _memoryCard->metaGame : nullptr;
  // With no quest completed yet, the popups are skipped and the quests start at once behind the
  // screen. The screen then stays up until a cinematic is playing or no quest is executing, so the
  // player does not see the bare room first.
  if (meta && meta->GetLastCompletedQuestId().empty()) {
    SetLoadingStage(Stage::HandlingEdgeCase1);
    completion = nullptr;
    DisplaySequenceFinished();
    if (QuestManagerHasExecutingQuests()) {
      co_await Until(
          [this] { return !QuestManagerHasExecutingQuests() || IsCinematicManagerPlaying(); });
    }
  } else if (!lastCompletedChapterId().empty() && lastCompletedChapterId() == inProgressChapterId &&
             CanAdvanceToNextChapter()) {
    // The chapter in progress is already complete and there is one to move on to, so the popups
    // are skipped and MoveToNextChapter() goes straight to the end of the sequence.
    SetLoadingStage(Stage::HandlingEdgeCase2);
    completion = [this] { return MoveToNextChapter(); };
  } else if (!HasPendingQuests() && lastCompletedChapterId() != inProgressChapterId) {
    // Nothing is pending but the chapter is not complete, so its quests are set up now, behind the
    // screen, and the popups wait until the room's intro has played.
    SetLoadingStage(Stage::HandlingEdgeCase3);
    completion = [this] { return RunPopupServiceOnIntroComplete(); };
    InitializeQuests(lastVisitedChapter());
  }

  SetLoadingStage(Stage::ExitingTransitionScreen);
  // When the caller passes false for releaseLoadingScreen, the transition stays up and the caller
  // has to close it.
  if (releaseLoadingScreen && _loadingScreenTransition &&
      _loadingScreenTransition->loadingStage() == LoadingStage::FinishedLoading) {
    // A local copy keeps the popped transition at hand for the outro, whatever happens to the
    // member during the wait.
    const Ref<LoadingScreenTransition> transition = _loadingScreenTransition;
    _transitionManager->PopTransition();
    co_await transition->OutroCompleted();
  }
  if (completion) {
    SetLoadingStage(Stage::WaitingForLoadingCompletedAction);
    // For the popup paths this can return while popups are still showing. The stage then stays at
    // WaitingForLoadingCompletedAction until DisplaySequenceFinished() sets up the quests, and new
    // loads are held back until then.
    co_await completion();
  } else {
    // InitializeQuests() had already set Finished, but the exit stage above replaced it, so it is
    // set again.
    SetLoadingStage(Stage::Finished);
  }
  _loadingScreenTransition = nullptr;
  ReleaseLocks();
}

// Advancing itself happens in QuestManagerFinishInitialization(), at the end of the sequence, when
// the quest manager reports the chapter complete.
Task<> MetaGameController::MoveToNextChapter() {
  DisplaySequenceFinished();
  co_return;
}

Task<> MetaGameController::RunPopupServiceOnIntroComplete() {
  co_await Until([this] { return !QuestManagerIsExecutingRoomIntro(); });
  if (QuestManagerHasExecutingQuests()) {
    // Executing quests may or may not start a cinematic. This waits for one to start or for the
    // quests to end; in the second case, with no cinematic running, the next wait passes at once.
    co_await Until(
        [this] { return !QuestManagerHasExecutingQuests() || !IsCinematicManagerIdle(); });
    co_await Until([this] { return IsCinematicManagerIdle(); });
  }
  co_await RunPopupService();
}

// Starts the work and returns without waiting; the result arrives only through onModified.
void MetaGameController::ModifyBaseLocation(
    AssetReferenceLocationData baseLocationData, bool load,
    Action<Shared<LocationData>, SceneLoadingStatus> onModified) {
  ModifyBaseLocationAsync(std::move(baseLocationData), load, std::move(onModified));
}

Task<> MetaGameController::ModifyBaseLocationAsync(
    AssetReferenceLocationData baseLocationData, bool load,
    Action<Shared<LocationData>, SceneLoadingStatus> onModified) {
  // Each way out of this method and of the scene methods below has to report a status, because
  // LoadLocations() polls until it is no longer InProgress and has no time limit.
  if (!baseLocationData) {
    onModified(nullptr, Status::Failed);
    co_return;
  }
  // Unloading needs this asset too, since it holds the reference to the scene.
  const Shared<LocationData> data = co_await baseLocationData.LoadAssetAsync().AsTask();
  if (!data) {
    onModified(nullptr, Status::Failed);
    co_return;
  }
  const Action<SceneLoadingStatus> completion = [onModified, data,
                                                 baseLocationData](SceneLoadingStatus status) {
    // The callback runs before the release, so the location data is still held while it is being
    // used.
    onModified(data, status);
    baseLocationData.ReleaseAsset();
  };
  if (load) {
    co_await LoadScene(data->sceneReference, completion);
  } else {
    co_await UnloadScene(data->sceneReference, completion);
  }
}

void MetaGameController::LoadSceneAsync(AssetReferenceSceneData sceneRef,
                                        Action<SceneLoadingStatus> onLoadingComplete) {
  LoadScene(std::move(sceneRef), std::move(onLoadingComplete));
}

Task<> MetaGameController::LoadScene(AssetReferenceSceneData sceneRef,
                                     Action<SceneLoadingStatus> onLoadingComplete) {
  // An empty reference fails quietly, while a key that has no asset is also logged.
  if (!sceneRef || !Assets::Exists(sceneRef.RuntimeKey())) {
    if (sceneRef) Log::Error("MetaGameController: no scene \"{}\"", sceneRef.RuntimeKey());
    onLoadingComplete(Status::Failed);
    co_return;
  }
  const Ref<Scene> scene =
      co_await Scenes::Load(sceneRef.RuntimeKey(), SceneMode::Additive).AsTask();
  if (scene) _sceneDict[sceneRef.RuntimeKey()].push_back(scene);
  onLoadingComplete(scene ? Status::Success : Status::Failed);
}

void MetaGameController::UnloadSceneAsync(AssetReferenceSceneData sceneRef,
                                          Action<SceneLoadingStatus> onUnloadCompleted) {
  UnloadScene(std::move(sceneRef), std::move(onUnloadCompleted));
}

Task<> MetaGameController::UnloadScene(AssetReferenceSceneData sceneRef,
                                       Action<SceneLoadingStatus> onUnloadCompleted) {
  const auto found = sceneRef ? _sceneDict.find(sceneRef.RuntimeKey()) : _sceneDict.end();
  if (found == _sceneDict.end()) {
    onUnloadCompleted(Status::Failed);
    co_return;
  }
  // The oldest scene under the key goes first. When the room on screen is loaded again, the list
  // is [old, new]: this takes old and leaves new in place.
  const Ref<Scene> scene = found->second.front();
  found->second.pop_front();
  // An entry never stays with an empty list, which front() above relies on. The bookkeeping is
  // done before the unload is awaited, so another unload of the same key can't pick this scene
  // again.
  if (found->second.empty()) _sceneDict.erase(found);
  if (!scene) {
    onUnloadCompleted(Status::Failed);
    co_return;
  }
  co_await Scenes::Unload(scene);
  onUnloadCompleted(Status::Success);
}

void MetaGameController::SetupMetaSystemManagers() {
  const auto systems = MetaSystemController::Find();
  if (!systems) return;
  // Only managers that are active and enabled at this moment are initialized; each one reports
  // back when it is ready.
  for (const Ref<MetaSystemManager>& manager : systems->Managers())
    if (manager->IsActiveAndEnabled())
      manager->Initialize(
          Bind(this, [this](Ref<MetaSystemManager> ready) { OnInitialized(ready); }));
}

void MetaGameController::OnInitialized(Ref<MetaSystemManager> manager) {
  // The events on a manager's blackboard are replayed only after it reports ready, so that it can
  // respond to them. A manager without a blackboard is left alone.
  if (manager)
    if (const auto board = manager->GetBlackboard()) board->ReplayEvents();
}

void MetaGameController::UpdateExploredLocations(Shared<ChapterData> chapter,
                                                 Shared<ChapterLocation> location,
                                                 Shared<LocationData> locationData) {
  const auto meta = _memoryCard ? _memoryCard->metaGame : nullptr;
  if (!chapter || !location || !locationData || !meta) return;
  // The first location is stored as no entry at all, because it is also the fallback when no id is
  // given. With locations A and B, visiting A removes the chapter's entry and visiting B stores
  // B's data uid.
  if (!chapter->locations.empty() && chapter->locations.front() == location) {
    meta->RemoveExploredLocation(chapter->uid());
  } else {
    meta->SetExploredLocation(chapter->uid(), locationData->uid());
  }
}

Task<> MetaGameController::RunPopupService() {
  // Without a popup service nothing would ever report the end of the sequence, so it is ended
  // here, and the quests still start.
  if (!_popupService) {
    DisplaySequenceFinished();
    co_return;
  }
  // Subscribed before any popup is shown, so that a sequence which ends at once is still heard.
  _popupService->OnDisplaySequenceFinished.Add(this, &MetaGameController::DisplaySequenceFinished);
  PopupLocation place = PopupLocation::Room;
  // The first run after boot takes precedence, even if the player has also just come from a game.
  if (!_popupService->hasRunThisBoot()) {
    place = PopupLocation::Boot;
  } else if (BlackBoard::Instance()->cameFromGame) {
    place = PopupLocation::AfterMatch3Game;
  }
  co_await ShowPopupAndIconButtonForLocation(place);
}

// Expects a popup service, which RunPopupService() has checked. The main window is passed as null
// when another kind of window, or none, is open.
Task<> MetaGameController::ShowPopupAndIconButtonForLocation(PopupLocation place) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  const Ref<MetaGameMainWindowLogic> main =
      windows->currentWindow ? windows->currentWindow->windowLogic.As<MetaGameMainWindowLogic>()
                             : nullptr;
  // The icon buttons are finished before the popups start.
  if (_iconButtonService) co_await _iconButtonService->DisplayIconButtons(main, place);
  _popupService->DisplayLocationPopups(place);
}

// The common end of the load, reached from the popup service's event or called directly where
// popups are skipped. Here the quests are set up, the listeners are told and the chapter may
// advance.
void MetaGameController::DisplaySequenceFinished() {
  // Unsubscribed first, so that later popup sequences don't run this again until RunPopupService()
  // subscribes anew.
  if (_popupService)
    _popupService->OnDisplaySequenceFinished.Remove(this,
                                                    &MetaGameController::DisplaySequenceFinished);
  ApplyCinematicHideablesAndBackButton();
  if (BlackBoard::Instance()->cameFromGame) {
    const auto inventory = Service::Get<InventoryService>();
    if (inventory && !inventory->HasALife())
      WindowManager::Instance()->NavigateTo("NivoraOutOfLivesPopup");
  }
  if (_lastVisitedChapterListItem &&
      _lastVisitedChapterListItem->chapterType == ChapterType::VastmarkEstate) {
    SetLeftEstateAfterTutorial();
  }
  const Shared<ChapterData> chapter = lastVisitedChapter();
  // The quests are in place before the event is raised, so listeners find the chapter set up.
  // Advancing to the next chapter comes last, after they have been told of this one.
  InitializeQuests(chapter);
  OnChapterLocationInitialized.Raise(chapter, _lastVisitedChapterLocation);
  QuestManagerFinishInitialization();
}

// Can run twice in one load, first behind the screen and again after the popups; the quest list is
// cleared each time. Setting Finished is part of what lets the next load start.
void MetaGameController::InitializeQuests(Shared<ChapterData> chapter) {
  SetLoadingStage(Stage::InitializingQuests);
  MarkCinematicResourcesDirty();
  QuestManagerSetupChapter(chapter);
  MetaMatch3Bridge::ResetBlackboard();
  InputManager::Instance()->UnlockAndroidBackButton(AndroidBackButtonLockContext::LocationLoading);
  SetLoadingStage(Stage::Finished);
}

void MetaGameController::RegisterInitializableAsset(Ref<IAsyncAssetLoader> loader) {
  if (!loader) return;
  if (_loadingScreenTransition) {
    _initializableAssets.push_back(loader);
  } else {
    // No load holds a transition, so nothing would empty the queue, and the loader starts at once
    // without being waited for.
    loader->LoadAsset();
  }
}

}  // namespace quillmoor
