/*
 * Stands the story world up: it waits for the window manager, fetches the services, loads the
 * chapter list, then picks and loads the chapter to start in. The save holds the lasting progress;
 * inProgressChapterId and inProgressLocationId are working copies, refreshed from it and written
 * back by UpdateChapterAndLocation. The memory card and the chapter list are filled during
 * start-up, and getters such as chapters() give empty results until then. A completed story
 * chapter leads through a reward popup to the chapter selection window.
 */
#include "game/meta/world/MetaGameController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/config/global/GlobalConfig.h"
#include "game/config/global/GlobalConfigService.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/match3/config/BlackBoard.h"
#include "game/meta/cinematics/chatter/ChatterManager.h"
#include "game/meta/poi/PoiBuilder.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/characters/NPCManager.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/locations/LocationData.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/LiveEvents.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/meta/MetaGameChapterSelectionWindow.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameController) {
  type.Priority(-45);
  ENGINE_FIELDS(chapterListRef, questManager, poiManager, npcMananger, chatterManager, poiBuilder,
                _metagameCamera);
}

namespace {

// Null without a memory card, so callers check the result and treat null as nothing saved.
Shared<save::MetaGameSave> MetaSave(const Shared<MemoryCard>& memoryCard) {
  return memoryCard ? memoryCard->metaGame : nullptr;
}

}  // namespace

Ref<MetaGameController> MetaGameController::Find() {
  return MetaGameService::Controller<MetaGameController>();
}

// Registering with the service initializes the controller. A save replaced by its cloud copy
// starts the meta scene again.
void MetaGameController::Awake() {
  MetaGameService::Join<MetaGameController>(this);
  if (const auto social = Service::Get<SocialService>()) {
    social->OnSocialServiceMemoryCardUpdateOccured.Add(
        this, &MetaGameController::ReInitializeMetaGameController);
  }
}

// Undoes Awake step by step; the handler is removed with the same object and method pair it was
// added with.
void MetaGameController::OnDestroy() {
  MetaGameService::Leave<MetaGameController>(this);
  if (const auto social = Service::Get<SocialService>()) {
    social->OnSocialServiceMemoryCardUpdateOccured.Remove(
        this, &MetaGameController::ReInitializeMetaGameController);
  }
}

void MetaGameController::ReInitializeMetaGameController() {
  LoadingScreen::PushLoadingScreen()->LoadScene(QuillmoorConstants::METAGAME_SCENE, false);
}

// A controller whose scene names no chapter list has nothing to stand up; others set it up by hand.
void MetaGameController::Initialize() {
  if (chapterListRef) InitializeAsync();
}

void MetaGameController::Release() {
  // The handle is checked as well as the reference, so a controller that has not loaded its list
  // releases nothing.
  if (chapterListRef && chapterListRef.Handle().IsValid()) chapterListRef.Release();
}

Task<> MetaGameController::InitializeAsync() {
  const Ref<WindowManager> windows = WindowManager::Instance();
  // Navigation needs an initialized window manager, so a first start waits here, while a later one
  // goes straight on.
  if (!windows->Initialized) co_await windows->Init("Empty");
  windows->NavigateTo("MetaGameMain");

  _popupService = Service::Get<PopupService>();
  _iconButtonService = Service::Get<IconButtonService>();
  _eventService = Service::Get<LiveEvents>();
  _transitionManager = Service::Get<TransitionManager>();
  // Must be set before StandUpToFirstChapter, which reads the last visited chapter and the
  // progress through this card.
  _memoryCard = Service::Get<MemoryCard>();
  SetCinematicHideables(true);
  InitializeQuestManager();
  MetaGameControllerPreInitialize.Raise();

  // Neither task is awaited, so setting up the blackboard does not wait for the chapter to finish
  // loading.
  StandUpToFirstChapter();
  InitializeBlackboard();
}

Task<> MetaGameController::StandUpToFirstChapter() {
  // A list that is already held is reused, so calling this again skips the load.
  if (!_chapterList) {
    _chapterList = co_await chapterListRef.Load<ChapterList>().AsTask();
    if (!_chapterList) {
      Log::Error("MetaGameController: no chapter list at \"{}\"", chapterListRef.address);
      GoToContentUpdate();
      co_return;
    }
  }
  CreateDataValidator();
  // This and the next step must precede GetLoadingChapterConfiguration, which reads the last
  // visited item and both in-progress ids.
  UpdateLastVisitedChapterListItemFromMemory();
  co_await RefreshAndVerifyInProgressChapterAndLocation();
  const LoadingChapterConfiguration start = GetLoadingChapterConfiguration();
  co_await LoadChapterAsync(start.startingChapterId, start.startingLocationId,
                            start.saveExploredLocation, nullptr);
}

void MetaGameController::UpdateLastVisitedChapterListItemFromMemory() {
  const auto meta = MetaSave(_memoryCard);
  const std::string id = meta ? meta->GetLastVisitedChapter() : "";
  // With no saved chapter, both the last visited item and the shared BlackBoard keep what they
  // had.
  if (id.empty()) return;
  _lastVisitedChapterListItem = _chapterList->FindChapterListItem(id);
  const Ref<BlackBoard> context = BlackBoard::Instance();
  context->lastVisitedChapterId = id;
  context->chapterList = _chapterList;
}

const std::vector<Shared<ChapterListItem>>& MetaGameController::chapters() const {
  // The function returns a reference, so the empty result needs an object that outlives the call.
  static const std::vector<Shared<ChapterListItem>> none;
  return _chapterList ? _chapterList->chapters : none;
}

Shared<ChapterData> MetaGameController::lastVisitedChapter() const {
  return _lastVisitedChapterListItem ? _lastVisitedChapterListItem->chapterData() : nullptr;
}

std::string MetaGameController::lastVisitedChapterId() const {
  if (!_lastVisitedChapterListItem) return "";
  const Shared<ChapterData> chapter = lastVisitedChapter();
  // Falls back to the list item's name while the chapter's data is not available.
  return chapter ? chapter->uid() : _lastVisitedChapterListItem->name;
}

std::string MetaGameController::lastCompletedChapterId() const {
  const auto meta = MetaSave(_memoryCard);
  return meta ? meta->GetLastCompletedChapterId() : "";
}

void MetaGameController::SetLastCompletedChapterId(const std::string& id) {
  if (const auto meta = MetaSave(_memoryCard)) meta->SetLastCompletedChapterId(id);
}

// Takes the saved id, or the default when none is saved, then holds it back by the configured last
// room. Before the chapter list is loaded the id is returned without that check. An id the list
// does not know also passes through unchanged.
std::string MetaGameController::GetInProgressChapterId() const {
  const auto meta = MetaSave(_memoryCard);
  std::string id = meta ? meta->GetInProgressChapter() : "";
  if (id.empty()) id = std::string(DEFAULT_CHAPTER_ID);
  if (!_chapterList) return id;

  const Shared<ChapterListItem> item = _chapterList->FindChapterListItem(id);
  const auto config = Service::Get<GlobalConfigService>();
  // Zero, whether configured or from a missing service or config, turns the limit off. With a
  // limit of 5 and a saved chapter numbered 8, the result is the chapter just before it in the
  // list, not chapter 5.
  const int limit = config && config->CurrentConfig() ? config->CurrentConfig()->lastRoom : 0;
  // Held back one chapter only, however far the released rooms lie behind.
  if (limit >= 1 && item && item->chapterNumber > limit) {
    if (const auto previous = _chapterList->GetPreviousChapter(item)) id = previous->name;
  }
  // Falls back to the first story room. This getter then also passes the choice to
  // ValidatorSetInProgressChapter, so calling it can have a side effect.
  if (id.empty()) {
    if (const auto first = _chapterList->GetStartingChapter(ChapterType::StoryRoom)) {
      id = first->name;
      const_cast<MetaGameController*>(this)->ValidatorSetInProgressChapter(id);
    }
  }
  return id;
}

std::string MetaGameController::GetInProgressLocationId() const {
  const auto meta = MetaSave(_memoryCard);
  return meta ? meta->GetInProgressLocationId() : "";
}

// Overwrites both working copies from the save, so changes not yet stored by
// UpdateChapterAndLocation are lost.
void MetaGameController::RefreshInProgressChapterAndLocation() {
  inProgressLocationId = GetInProgressLocationId();
  inProgressChapterId = GetInProgressChapterId();
}

// The chapter in progress must be one of the story; an estate chapter is repaired from the
// location in progress, in memory, until `UpdateChapterAndLocation` writes it.
Task<> MetaGameController::RefreshAndVerifyInProgressChapterAndLocation() {
  RefreshInProgressChapterAndLocation();
  const Shared<ChapterListItem> item = _chapterList->FindChapterListItem(inProgressChapterId);
  // An unknown chapter or one of another type needs no repair and stays as it is.
  if (!item || item->chapterType != ChapterType::VastmarkEstate) co_return;
  // Loads the chapters' data one after another and stops at the first that contains the location.
  // If none does, the estate chapter stays in place.
  for (const Shared<ChapterListItem>& story : _chapterList->chapters) {
    const AssetHandle<ChapterData> load = Assets::Load<ChapterData>(story->chapterDataRef.address);
    const Shared<ChapterData> data = co_await load.AsTask();
    bool found = false;
    if (data) {
      for (const auto& location : data->locations)
        if (location && location->uid == inProgressLocationId) found = true;
    }
    // Released after the locations have been searched and before the early return, so a match
    // gives its handle back just as a miss does.
    load.Release();
    if (found) {
      inProgressChapterId = story->name;
      co_return;
    }
  }
}

// A new deco set comes first. Otherwise the story chapter in progress is chosen if the player can
// advance with no pending quests, or if the last visited chapter is missing or not an estate. What
// remains is a return to the last visited estate: with one quest still at 0, the player goes back
// there even if the next chapter is open. Estate results carry no location and do not save the
// explored one.
MetaGameController::LoadingChapterConfiguration MetaGameController::GetLoadingChapterConfiguration()
    const {
  const auto estate = [](std::string chapter) {
    return LoadingChapterConfiguration{std::move(chapter), "", false};
  };
  if (HasNewDecoSet()) return estate(GetActiveDecoSetChapter());
  if ((!HasPendingQuests() && CanAdvanceToNextChapter()) || !_lastVisitedChapterListItem ||
      _lastVisitedChapterListItem->chapterType != ChapterType::VastmarkEstate) {
    return {inProgressChapterId, inProgressLocationId, true};
  }
  return estate(_lastVisitedChapterListItem->name);
}

bool MetaGameController::HasPendingQuests() const {
  const auto meta = MetaSave(_memoryCard);
  if (!meta) return false;
  for (const auto& [uid, progress] : meta->GetAllQuestProgress())
    if (progress && progress->progress == 0.f) return true;
  return false;
}

// Works from the saved and limited chapter id, not from the working copy. The result may lie one
// past the end: with ten chapters and index 9 in progress it is 10, which CanAdvanceToNextChapter
// rejects. A missing list or an unknown chapter gives -1.
int MetaGameController::GetNextChapterIndex() const {
  if (!_chapterList) return -1;
  const int index = _chapterList->GetIndexOfChapter(GetInProgressChapterId());
  return index < 0 ? -1 : index + 1;
}

bool MetaGameController::CanAdvanceToNextChapter() const {
  const int next = GetNextChapterIndex();
  if (next < 0 || next >= static_cast<int>(chapters().size())) return false;
  const Shared<ChapterListItem>& item = chapters()[next];
  return item && item->IsPublic() && item->chapterType == ChapterType::StoryRoom;
}

void MetaGameController::UpdateLocationInProgress(Shared<ChapterLocation> location) {
  inProgressLocationId = location ? location->uid : "";
}

void MetaGameController::UpdateChapterAndLocation() {
  // Validation comes first, so a refused chapter leaves the visited chapter and the locations in
  // the save untouched.
  if (!ValidatorSetInProgressChapter(inProgressChapterId)) return;
  const auto meta = MetaSave(_memoryCard);
  if (!meta) return;
  meta->SetLastVisitedChapter(lastVisitedChapterId());
  meta->SetLastVisitedChapterLocation(_lastVisitedChapterLocation ? _lastVisitedChapterLocation->uid
                                                                  : "");
  meta->SetInProgressLocationId(inProgressLocationId);
}

bool MetaGameController::MoveInProgressChapterToNext() {
  if (!CanAdvanceToNextChapter()) return false;
  // The check above guarantees a valid index. It is derived from the saved chapter, so it must be
  // read before UpdateChapterAndLocation stores the new one.
  inProgressChapterId = chapters()[GetNextChapterIndex()]->name;
  // Cleared before writing; otherwise the finished chapter's location would be saved beside the
  // new chapter.
  UpdateLocationInProgress(nullptr);
  UpdateChapterAndLocation();
  SaveBlackboardEvents();
  return true;
}

void MetaGameController::SaveBlackboardEvents() {
  const auto systems = MetaSystemController::Find();
  if (!systems) return;
  // Managers without a blackboard are passed over.
  for (const Ref<MetaSystemManager>& manager : systems->Managers())
    if (const auto board = manager->GetBlackboard()) board->Save();
}

void MetaGameController::ChapterComplete(Shared<ChapterListItem> completedChapter) {
  if (!completedChapter || completedChapter->chapterType == ChapterType::VastmarkEstate) return;
  ShowChapterCompleteFanfare(completedChapter);
}

void MetaGameController::ShowChapterCompleteFanfare(Shared<ChapterListItem> completedChapter) {
  // Set before SaveGame so that the save includes the completion, and both happen before the popup
  // opens.
  SetLastCompletedChapterId(completedChapter->name);
  if (_memoryCard) _memoryCard->SaveGame(true);

  const auto listener = MakeShared<CaptureGrantRewardPopupEvents>();
  const std::string chapterName = completedChapter->name;
  // The name is captured by value because the popup closes after this function has returned.
  listener->OnGrantRewardPopupClosed.Add(this,
                                         [this, chapterName] { ShowRoomSelect(chapterName); });
  // Nothing is added to this reward; it fills both the reward and the transaction of the popup's
  // config. The member holds it until ShowRoomSelect clears it.
  _endOfChapterDummyReward = MakeShared<MultiPrizeRewardData>();

  const auto config = MakeShared<PrizePopupConfig>();
  config->rewardToGrant = _endOfChapterDummyReward;
  config->transaction = _endOfChapterDummyReward;
  config->listenerForGrantPopupEvents = listener;
  config->rewardService = Service::Get<RewardService>();
  config->popupMessage = Localized(completedChapter->chapterCompletedKey);
  WindowManager::Instance()->NavigateTo("RoomUnlockedPopup",
                                        WindowViewConfiguration::WithList({Value(config)}));
}

// Runs when the reward popup closes, and opens the selection window focused on the chapter just
// completed, with the complete and unlock sequence requested.
void MetaGameController::ShowRoomSelect(std::string completedChapterId) {
  _endOfChapterDummyReward = nullptr;
  const auto config = MakeShared<MetaGameChapterSelectionWindowConfig>();
  config->focusChapterId = completedChapterId;
  config->doCompleteAndUnlockSequence = true;
  WindowManager::Instance()->NavigateTo("MetaGameChapterSelectionWindow",
                                        WindowViewConfiguration::WithList({Value(config)}));
}

Task<> MetaGameController::InitializeBlackboard() {
  const Shared<IMatch3GameMode> mode = GameManager::Instance()->defaultGameMode;
  if (!mode) co_return;
  // Awaited so that listeners hear of the level after the blackboard is configured. Without a
  // default game mode, neither happens.
  co_await MetaMatch3Bridge::ConfigureBlackboard(mode);
  OnMatch3PlayerLevelCalculated.Raise(mode->nextLevelNumber());
}

}  // namespace quillmoor
