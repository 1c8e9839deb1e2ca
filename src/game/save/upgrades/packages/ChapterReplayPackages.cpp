/*
 * Two upgrades that rebuild story state by replaying chapters through a MetaUpgradePackage made in
 * memory. The schema upgrade replays the story from its first chapter to the one in progress. The
 * collectible upgrade replays just the chapter in progress, with trackers hooked into the quest
 * handlers that write the active item's uid into _activeItem, and then removes the states of the
 * other items. Both leave their own uid to UpgradeService, which records it when ImplementUpgrade
 * returns and not when it throws.
 */
#include "game/save/upgrades/packages/ChapterReplayPackages.h"

#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/tracks/QuestItemTracks.h"
#include "game/meta/quests/data/CinematicQuestData.h"
#include "game/meta/quests/data/CollectibleQuestData.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/cloud/MemorySystemHandler.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/upgrades/replay/MetaUpgradeChapterDataRepresentation.h"
#include "game/save/upgrades/replay/MetaUpgradePackage.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(NewMemoryCardSchemaUpgradePackage) {
  ENGINE_FIELDS(_chapterListAssetReference, _baseLocationsWithNoEvents);
}
ENGINE_DESCRIBE(MetaQuestCollectibleItemsUpgradePackage) {
  ENGINE_FIELDS(_chapterListAssetReference);
}

Shared<IUpgradePackageHandler> NewMemoryCardSchemaUpgradePackage::GetUpgradePackageHandler(
    Shared<MemoryCard> memoryCard) {
  return MakeShared<NewMemoryCardSchemaUpgradePackageHandler>(SharedFrom(this),
                                                              std::move(memoryCard));
}

Shared<IUpgradePackageHandler> MetaQuestCollectibleItemsUpgradePackage::GetUpgradePackageHandler(
    Shared<MemoryCard> memoryCard) {
  return MakeShared<MetaQuestCollectibleItemsUpgradePackageHandler>(SharedFrom(this),
                                                                    std::move(memoryCard));
}

namespace {

/// Replays the chapters in memory, as the chapter replay package would, without marking them done.
Task<> Replay(Shared<MemoryCard> memoryCard, std::vector<AssetReferenceChapterData> chapters,
              std::function<void(MetaUpgradePackageHandler&)> prepare = {}) {
  // This package is in no manager and its uid is never recorded; it just carries the chapter list
  // to the handler.
  const auto package = MakeShared<MetaUpgradePackage>();
  package->chaptersToUpdate() = std::move(chapters);
  const auto handler = package->GetUpgradePackageHandler(std::move(memoryCard));
  auto& replay = static_cast<MetaUpgradePackageHandler&>(*handler);
  // Keeps the progress found in the save. Otherwise the replay would raise each arc and quest of
  // these chapters to 1, the chapter in progress included.
  replay.markChaptersCompleted = false;
  // Custom actions must be set before the replay asks the handlers for their actions.
  if (prepare) prepare(replay);
  co_await replay.ImplementUpgrade();
}

}  // namespace

Task<> NewMemoryCardSchemaUpgradePackageHandler::ImplementUpgrade() {
  // The backup is sent, not waited for.
  if (const auto social = Service::Get<SocialService>()) {
    if (social->memorySystemHandler) {
      social->memorySystemHandler->SendMemoryCardDataToPlayFab(
          QuillmoorConstants::MEMORY_CARD_BACKUP);
    }
  }
  const auto meta = _memoryCard->metaGame;
  // Comes before the replay, which starts by collecting the events still recorded for the
  // locations.
  for (const std::string& location : _upgradePackage->baseLocationsWithNoEvents()) {
    meta->RemoveLocationEvents(location);
  }
  const std::string inProgress = meta->GetInProgressChapter();
  // With no chapter in progress there is nothing to replay, and the package still counts as done.
  if (inProgress.empty()) co_return;

  const auto& reference = _upgradePackage->chapterListAssetReference();
  const Shared<ChapterList> list = co_await reference.Load<ChapterList>();
  if (!list) throw std::runtime_error("the chapter list did not load");
  std::vector<AssetReferenceChapterData> chapters;
  // The chapter is added before the name is compared, so the one in progress is included: with A,
  // B, C in the list and B in progress, A and B are replayed. A name that the list lacks selects
  // the whole list.
  for (const auto& item : list->chapters) {
    if (!item) continue;
    chapters.push_back(item->chapterDataRef);
    if (item->name == inProgress) break;
  }
  co_await Replay(_memoryCard, std::move(chapters));
  reference.Release();
}

namespace {

/// Notes the item that is active at its point of the replay.
class ActiveItemTracker : public IMetaDataUpgradeAction {
 public:
  // Holds a plain reference, which is valid because the handler awaits the replay that runs this
  // action.
  explicit ActiveItemTracker(MetaQuestCollectibleItemsUpgradePackageHandler& handler)
      : _metaQuestCollectibleItemsUpgradePackageHandler(handler) {}
  Task<> ExecuteUpgradeAction(Shared<MetaUpgradeChapterDataRepresentation> context) override {
    const auto& item = context->activeQuestItem;
    if (!item || !item->collectibleQuestItemData()) {
      throw std::runtime_error("no collectible item is active at this point of the story");
    }
    // Each tracker overwrites the uid noted before, so the last one to run decides which item is
    // kept.
    _metaQuestCollectibleItemsUpgradePackageHandler._activeItem =
        item->collectibleQuestItemData()->uid();
    co_return;
  }

 private:
  MetaQuestCollectibleItemsUpgradePackageHandler& _metaQuestCollectibleItemsUpgradePackageHandler;
};

}  // namespace

Task<> MetaQuestCollectibleItemsUpgradePackageHandler::ImplementUpgrade() {
  const auto meta = _memoryCard->metaGame;
  const std::string inProgress = meta->GetInProgressChapter();
  if (!inProgress.empty()) {
    const auto& reference = _upgradePackage->chapterListAssetReference();
    const Shared<ChapterList> list = co_await reference.Load<ChapterList>();
    Shared<ChapterListItem> current;
    // A list that did not load is walked as an empty one, so the check after the loop covers both
    // cases.
    for (const auto& item : list ? list->chapters : std::vector<Shared<ChapterListItem>>{}) {
      if (item && item->name == inProgress) {
        current = item;
        break;
      }
    }
    if (!current) throw std::runtime_error("the chapter list has no chapter " + inProgress);
    // Adds a tracker at clips of this one type; other clips, and a null clip, add nothing.
    const auto track = [this](Shared<PlayableAsset> clip, UpgradeActions& actions) {
      if (std::dynamic_pointer_cast<ItemManagerInteractionClip>(clip)) {
        actions.push_back(MakeShared<ActiveItemTracker>(*this));
      }
    };
    // The constructor of MetaUpgradePackageHandler registers both quest types, so neither lookup
    // returns null.
    co_await Replay(_memoryCard, {current->chapterDataRef}, [&](MetaUpgradePackageHandler& replay) {
      replay.GetDataUpgradeHandler(CinematicQuestData::StaticType())->SetCustomUpgradeAction(track);
      replay.GetDataUpgradeHandler(CollectibleQuestData::StaticType())
          ->SetCustomUpgradeAction(
              [this, track](Shared<PlayableAsset> clip, UpgradeActions& actions) {
                // Unlike the cinematic handler, the collectible one also notes the item when it is
                // called without a clip.
                if (!clip) return actions.push_back(MakeShared<ActiveItemTracker>(*this));
                track(std::move(clip), actions);
              });
    });
    reference.Release();
  }
  // Without a noted item the loop below would match nothing and remove every state, so the states
  // stay as they are.
  if (_activeItem.empty()) co_return;
  // The uids are gathered first so that nothing is removed while the states are being walked.
  std::vector<std::string> uids;
  for (const auto& [uid, state] : meta->GetCollectibleQuestItemStates()) uids.push_back(uid);
  for (const std::string& uid : uids) {
    if (uid != _activeItem) meta->RemoveCollectibleQuestItemStatus(uid);
  }
}

}  // namespace quillmoor
