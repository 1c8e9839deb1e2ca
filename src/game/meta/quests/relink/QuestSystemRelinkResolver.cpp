/*
 * Gets a stuck chapter moving again by replaying its upgrades over the save. The quest manager
 * asks the resolver whether anything can still be taken, has it replay the chapter, and then
 * rebuilds its quests from the result. During the replay, location clips found in cinematics
 * become actions that write the saved location. The controller then reads that location back and,
 * if the story has moved to another room, loads the chapter there.
 */
#include "game/meta/quests/relink/QuestSystemRelinkResolver.h"

#include "engine/reflect/Type.h"
#include "engine/timeline/Playable.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/cinematics/tracks/ActionTracks.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/CollectibleQuestData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/quests/items/QuestItemManager.h"
#include "game/meta/quests/kinds/CollectibleQuest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/MetaGameStateSlot.h"
#include "game/save/upgrades/replay/MetaUpgradeChapterDataRepresentation.h"
#include "game/save/upgrades/replay/MetaUpgradePackage.h"

namespace quillmoor {

namespace {

constexpr char RELINK_BREADCRUMB[] = "Failed to move to the next quest on ";

}  // namespace

// The quest manager's side.

void QuestManager::TestForRelink() { TestForRelinkAsync(); }

Task<> QuestManager::TestForRelinkAsync() {
  const auto resolver =
      MakeShared<QuestSystemRelinkResolver>(this, _metagameController, _memoryCard);
  if (!resolver->DoesNeedRelink()) co_return;
  const Shared<ChapterData> chapter = activeChapterData;
  if (!chapter) co_return;
  // A relink that changed nothing would find the player stuck again at once, and again for ever:
  // one relink per chapter until a quest completes.
  if (_relinkedChapter == chapter) co_return;
  // Set before the first wait, so that a second test arriving while the replay runs stops at the
  // check above.
  _relinkedChapter = chapter;
  if (_logReporter) _logReporter->SendBreadCrumb(RELINK_BREADCRUMB + chapter->uid());
  // The resolver lives in this coroutine's frame until the replay is over, which the replay needs,
  // since its custom action calls back into the resolver.
  const bool reloaded = co_await resolver->ImplementRelink({chapter}, true);
  // False means the chapter was already loaded in another location, so setting it up here as well
  // would do the work twice.
  if (!reloaded) co_return;
  for (const Shared<ArcData>& arc : chapter->arcs) {
    // Completion answers cached before the replay may no longer match the save, so they are
    // dropped before `SetupChapter` builds the quests anew.
    for (const Shared<QuestData>& quest : arc->quests) quest->ResetIsCompleteCache();
    arc->ResetIsCompleteCache();
  }
  _executingQuest.clear();
  ClearQuests();
  SetupChapter(chapter);
}

// The resolver.

QuestSystemRelinkResolver::QuestSystemRelinkResolver(Ref<QuestManager> questManager,
                                                     Ref<MetaGameController> metaGameController,
                                                     Shared<MemoryCard> memoryCard)
    : _metaGameController(metaGameController),
      _memoryCard(std::move(memoryCard)),
      _questManager(questManager) {}

bool QuestSystemRelinkResolver::DoesNeedRelink() const {
  if (!_metaGameController || !_questManager) return false;
  const Shared<ChapterLocation> location = _metaGameController->lastVisitedChapterLocation();
  // Only the room where the story stands counts. An older room with nothing on offer does not mean
  // that the player is stuck.
  if (!location || _metaGameController->inProgressLocationId != location->uid) return false;
  // A quest being carried out or a running cinematic may still open the next step, so neither
  // state counts as stuck.
  if (_questManager->IsChapterComplete() || !_questManager->executingQuests().empty()) return false;
  if (const auto cinematics = _questManager->cinematicManager();
      cinematics && cinematics->isExecutingCinematics()) {
    return false;
  }
  for (const Shared<Quest>& quest : _questManager->activeQuests()) {
    if (IsNullBubble(quest->marker)) continue;
    // One ordinary quest with a real bubble is enough to go on with. Collectible quests do not
    // count, even with a bubble, and an empty list of active quests also ends in true.
    if (!quest.Is<CollectibleQuest>()) return false;
  }
  return true;
}

Task<bool> QuestSystemRelinkResolver::ImplementRelink(
    std::vector<Shared<ChapterData>> chapterDataUpdated, bool changeToProgressLocation) {
  // Stays true on the early exits too, so the caller then rebuilds the quests itself.
  bool reloadChapter = true;
  if (!_metaGameController || !_memoryCard || !_memoryCard->metaGame) co_return reloadChapter;
  const Shared<ChapterList> list = _metaGameController->chapterList();
  if (!list) co_return reloadChapter;
  // One package for the run: a later chapter is replayed together with those before it.
  const auto package = MakeShared<MetaUpgradePackage>();
  // Goes by the chapter list and not by the argument, so chapters are replayed in story order
  // however the caller listed them.
  for (const Shared<ChapterListItem>& entry : list->chapters) {
    const bool updated = std::any_of(
        chapterDataUpdated.begin(), chapterDataUpdated.end(),
        [&](const Shared<ChapterData>& chapter) { return chapter->uid() == entry->name; });
    if (!updated) continue;
    // The replay collects the items again.
    if (const auto items = MetaGameService::Controller<QuestItemManager>()) {
      for (const Shared<CollectibleQuestItem>& item :
           items->TraverseActiveCollectibleQuestItems()) {
        if (item->state()) item->state()->totalCollected = 0;
      }
    }
    package->chaptersToUpdate().push_back(entry->chapterDataRef);
    const Shared<IUpgradePackageHandler> handler = package->GetUpgradePackageHandler(_memoryCard);
    auto& replay = static_cast<MetaUpgradePackageHandler&>(*handler);
    replay.markChaptersCompleted = false;
    // The namespace is needed: inside this class the bare name means the member function. The
    // lambda keeps `this`, so the resolver must outlive the replay.
    const quillmoor::CustomUpgradeActionHandler custom = [this](Shared<PlayableAsset> clip,
                                                                UpgradeActions& actions) {
      CustomUpgradeActionHandler(std::move(clip), actions);
    };
    // Either kind of quest can play a cinematic that changes the location, so both handlers get
    // the same action.
    for (const Type* kind :
         {&CinematicQuestData::StaticType(), &CollectibleQuestData::StaticType()}) {
      if (IMetaDataUpgradeHandler* kindHandler = replay.GetDataUpgradeHandler(*kind)) {
        kindHandler->SetCustomUpgradeAction(custom);
      }
    }
    // Kept before the controller and the save are changed below, since the check after the replay
    // compares against the room where the player started.
    const std::string rememberedLocation = _metaGameController->inProgressLocationId;
    _metaGameController->UpdateChapterAndLocation();
    _memoryCard->metaGame->SetInProgressLocationId("");
    // Written before the replay, so that it runs over a save in which the last finished quest
    // already counts as completed.
    RegisterLastCompletedQuestInMemory();
    co_await replay.ImplementUpgrade();
    // The location actions write only to the save, so the controller has to read it again before
    // its location is compared.
    if (_foundLocationChange) _metaGameController->RefreshInProgressChapterAndLocation();
    // Starting in room A and ending in room B loads B and returns false. Ending in A again returns
    // true, and the caller sets the chapter up in place.
    if (changeToProgressLocation &&
        rememberedLocation != _metaGameController->inProgressLocationId) {
      reloadChapter = false;
      co_await _metaGameController->LoadChapterAsync(_metaGameController->inProgressChapterId,
                                                     _metaGameController->inProgressLocationId,
                                                     true, nullptr);
    }
  }
  co_return reloadChapter;
}

void QuestSystemRelinkResolver::RegisterLastCompletedQuestInMemory() {
  if (!_memoryCard || !_memoryCard->metaGame) return;
  const std::string last = _memoryCard->metaGame->GetLastCompletedQuestId();
  // The last completed id is saved apart from the progress entries, so it is copied into them
  // here. An empty id means that there is nothing to copy.
  if (!last.empty()) _memoryCard->metaGame->SetQuestProgress(last, MetaQuestProgress::COMPLETED);
}

void QuestSystemRelinkResolver::CustomUpgradeActionHandler(
    Shared<PlayableAsset> timelineClip,
    std::vector<Shared<IMetaDataUpgradeAction>>& upgradeActions) {
  // Found by class name, so that the clips' code is not needed here.
  const Type* loaderClip = Type::Find("LocationLoaderClip");
  const auto clip = timelineClip.As<BehaviourClip>();
  // Clips of other types, or without a behaviour template, add no action. The unchecked cast below
  // depends on this test.
  if (!loaderClip || !clip || !clip->GetType().IsA(*loaderClip) || !clip->behaviourTemplate) return;
  const auto behaviour = std::static_pointer_cast<LocationLoaderBehaviour>(clip->behaviourTemplate);
  // Set when the clip is found, before its action runs, and kept for the rest of the resolver's
  // life.
  _foundLocationChange = true;
  upgradeActions.push_back(MakeShared<QuestSystemRelinkLocationUpdateAction>(
      behaviour->targetLocationDataUid, _memoryCard));
}

// The location action.

QuestSystemRelinkLocationUpdateAction::QuestSystemRelinkLocationUpdateAction(
    std::string locationUid, Shared<MemoryCard> memoryCard)
    : _memoryCard(std::move(memoryCard)), _locationUid(std::move(locationUid)) {}

// Looks for the location only among the replayed chapter's own, and an unknown uid leaves the save
// as it was. When several of these actions run, each match overwrites the one before, so the last
// journey stands.
Task<> QuestSystemRelinkLocationUpdateAction::ExecuteUpgradeAction(
    Shared<MetaUpgradeChapterDataRepresentation> chapterDataUpgradeRepresentation) {
  const Shared<ChapterData> chapter = chapterDataUpgradeRepresentation
                                          ? chapterDataUpgradeRepresentation->targetChapterData
                                          : nullptr;
  if (!chapter || !_memoryCard || !_memoryCard->metaGame) co_return;
  for (const Shared<ChapterLocation>& location : chapter->locations) {
    if (!location || location->uid != _locationUid) continue;
    _memoryCard->metaGame->SetInProgressLocationId(_locationUid);
    location->baseLocation.Release();
    break;
  }
}

}  // namespace quillmoor
