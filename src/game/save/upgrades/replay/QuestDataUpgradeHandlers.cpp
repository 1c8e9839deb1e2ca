/*
 * Builds, for one quest, the ordered list of small actions that redo what its cinematic does to
 * the player's state, and defines those actions. Building a list changes nothing in the save; the
 * effects come when each action's ExecuteUpgradeAction runs on the shared context. The actions
 * work together only through that context: one sets the current quest, the location blackboard or
 * the active item, and later ones use what they find there. The lists must therefore run in the
 * order they were built.
 */
#include "game/save/upgrades/replay/QuestDataUpgradeHandlers.h"

#include "engine/timeline/TimelineAsset.h"
#include "game/meta/cinematics/CinematicConfiguration.h"
#include "game/meta/cinematics/tracks/ActionTracks.h"
#include "game/meta/cinematics/tracks/QuestItemTracks.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/progression/RoomReward.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/CinematicQuestData.h"
#include "game/meta/quests/data/CollectibleQuestData.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/locations/LocationData.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/save/record/MetaGameStateSlot.h"
#include "game/save/upgrades/replay/MetaUpgradeChapterDataRepresentation.h"

namespace quillmoor {
namespace {

using Context = Shared<MetaUpgradeChapterDataRepresentation>;

/// Sends an event to the chapter's blackboard, and to the loaded location's when that uses it.
void SendToBlackboards(const Context& context, const std::string& name, const std::string& data,
                       bool record, bool allowReplay) {
  context->chapterBlackboard->SendEvent(name, data, record, allowReplay);
  // Without a current location the event stays with the chapter alone, and the same holds when the
  // location's asset is not loaded.
  if (!context->activeLocationDataAssetReference || !context->locationBlackboard) return;
  const auto location = context->activeLocationDataAssetReference->loadedAsset();
  if (location && location->IsTargetEventUsed(name)) {
    context->locationBlackboard->SendEvent(name, data, record, allowReplay);
  }
}

// Heads the list of a cinematic quest, so that every action after it can read from the context
// which quest is being replayed. Missing progress counts as 0.
class TrackActiveQuestAndProgressAction : public IMetaDataUpgradeAction {
 public:
  TrackActiveQuestAndProgressAction(Shared<QuestData> quest, Shared<MetaQuestProgress> progress)
      : _questData(std::move(quest)), _progress(std::move(progress)) {}
  Task<> ExecuteUpgradeAction(Context context) override {
    context->currentQuestData = _questData;
    context->currentQuestDataProgress = _progress ? _progress->progress : 0;
    co_return;
  }

 private:
  Shared<QuestData> _questData;
  // Shared instead of copied as a number: the value is read when the action runs, so a change made
  // after the list was built still counts.
  Shared<MetaQuestProgress> _progress;
};

// Ends the list of a cinematic quest and has three outcomes. A completed quest counts its stars,
// is stored as completed and opens its successors; a started one is stored at its present
// progress; one at 0, or without progress, writes nothing.
class UpdateQuestProgressAction : public IMetaDataUpgradeAction {
 public:
  UpdateQuestProgressAction(Shared<QuestData> quest, Shared<MetaQuestProgress> progress)
      : _questData(std::move(quest)), _metaProgressWrapper(std::move(progress)) {}
  Task<> ExecuteUpgradeAction(Context context) override {
    const float progress = _metaProgressWrapper ? _metaProgressWrapper->progress : 0;
    if (progress >= MetaQuestProgress::COMPLETED) {
      const auto& room = context->progressionManager;
      if (room && room->metaRoomProgressData()) {
        // The cost is added before the prize check, so that check already runs with this quest's
        // stars counted.
        room->metaRoomProgressData()->totalNumberOfStarsPreviouslySpentInRoom +=
            _questData->completeCost;
        // At most one prize moves on for each quest; nothing is handed to the player.
        if (room->ShouldGrantRoomPrize(room->GetNextRoomPrize())) room->GrantRoomPrize();
      }
      context->AddQuestProgressToMemoryRegistry(_questData->uid(), MetaQuestProgress::COMPLETED);
      // An entry at 0 means a quest on offer, which differs from having no entry. Empty links
      // among the successors are skipped.
      for (const auto& next : _questData->subsequentQuests) {
        if (next) context->AddQuestProgressToMemoryRegistry(next->uid(), 0);
      }
    } else if (progress > 0) {
      context->AddQuestProgressToMemoryRegistry(_questData->uid(), progress);
    }
    co_return;
  }

 private:
  Shared<QuestData> _questData;
  Shared<MetaQuestProgress> _metaProgressWrapper;
};

// Sends its own copy of a clip's events, in their order and all with the same two flags.
class ExecuteEventAction : public IMetaDataUpgradeAction {
 public:
  ExecuteEventAction(std::vector<MetaEvent> events, bool record, bool allowReplay)
      : _eventsToExecute(std::move(events)), _record(record), _allowReplay(allowReplay) {}
  Task<> ExecuteUpgradeAction(Context context) override {
    for (const MetaEvent& event : _eventsToExecute) {
      SendToBlackboards(context, event.name, event.context, _record, _allowReplay);
    }
    co_return;
  }

 private:
  std::vector<MetaEvent> _eventsToExecute;
  bool _record;
  bool _allowReplay;
};

class ExecuteDecoAction : public IMetaDataUpgradeAction {
 public:
  explicit ExecuteDecoAction(Shared<DecoQuestion> question) : _decoQuestion(std::move(question)) {}
  Task<> ExecuteUpgradeAction(Context context) override {
    if (!_decoQuestion) co_return;
    // The player's own pick where the save recorded one, else the spot's first look.
    std::string choice;
    // The map goes from event name to event data, and for a decoration event the data is the
    // identifier of the choice. A recorded value is used as it stands, even an empty one.
    const auto recorded = context->executedEvents.find(_decoQuestion->decoEventName);
    if (recorded != context->executedEvents.end()) {
      choice = recorded->second;
    } else if (!_decoQuestion->decoChoices().empty() && _decoQuestion->decoChoices().front()) {
      choice = _decoQuestion->decoChoices().front()->decoChoiceIdentifier;
    }
    // With no recorded pick and no first choice, the event is still sent, with empty data. It is
    // recorded but not allowed to replay.
    SendToBlackboards(context, _decoQuestion->decoEventName, choice, true, false);
  }

 private:
  Shared<DecoQuestion> _decoQuestion;
};

// Makes another location of the chapter the current one. Events sent by later actions then go to
// that location's blackboard, until the next action of this kind replaces it.
class UpdateLocationBlackboardAction : public IMetaDataUpgradeAction {
 public:
  explicit UpdateLocationBlackboardAction(std::string locationUid)
      : _locationUid(std::move(locationUid)) {}
  Task<> ExecuteUpgradeAction(Context context) override {
    // An empty uid keeps the current location and its blackboard, and so does a uid the chapter
    // does not have.
    if (_locationUid.empty()) co_return;
    Shared<ChapterLocation> found;
    for (const auto& location : context->targetChapterData->locations) {
      // The search runs on after a match, so of two locations with the same uid the last one wins.
      if (location && location->uid == _locationUid) found = location;
    }
    if (!found) co_return;
    // The old blackboard is replaced further down, so it has to be saved first, while the context
    // still holds it.
    if (context->locationBlackboard && context->locationBlackboard->eventsProvider()) {
      context->locationBlackboard->Save();
    }
    if (context->activeLocationDataAssetReference) {
      context->activeLocationDataAssetReference->ReleaseAsset();
    }
    const Shared<LocationData> data = co_await found->baseLocation.LoadAssetAsync();
    // Throws before the context is switched, so the new location never becomes current without its
    // data.
    if (!data) throw std::runtime_error("the location " + _locationUid + " did not load");
    context->activeLocationDataAssetReference = found->baseLocation;
    context->locationBlackboard = MakeShared<MetaBlackboard>();
    // Awaited, so the action finishes only once the new blackboard has loaded and the events that
    // follow can be sent to it.
    co_await context->locationBlackboard->Load(Ref<IEventSetProvider>(data.get()),
                                               context->targetChapterData, context->memoryCard);
  }

 private:
  std::string _locationUid;
};

// Adds to the item that an earlier action left in the context; without one it does nothing.
class CollectItemAction : public IMetaDataUpgradeAction {
 public:
  CollectItemAction(std::string itemUid, int quantity)
      : _itemUid(std::move(itemUid)), _quantity(quantity) {}
  Task<> ExecuteUpgradeAction(Context context) override {
    const auto& item = context->activeQuestItem;
    if (!item || !item->collectibleQuestItemData()) co_return;
    const auto& data = *item->collectibleQuestItemData();
    // An empty id fits whatever item is active; otherwise it may name the item by its item id or
    // by its uid. With an empty id and a quantity of 3, the current item gets 3.
    if (_itemUid.empty() || _itemUid == data.itemId || _itemUid == data.uid()) {
      item->CollectItem(_quantity);
    }
  }

 private:
  std::string _itemUid;
  int _quantity;
};

/// A collectible item made active anew, with nothing collected.
Shared<CollectibleQuestItem> StartItem(Shared<CollectibleQuestItemData> data, bool active) {
  const auto item = MakeShared<CollectibleQuestItem>(std::move(data));
  item->Load();
  // The reset comes after the load, so no count that loading brought in survives it.
  item->ResetAll();
  item->SetIsActive(active);
  return item;
}

class ActivateCollectibleItemAction : public IMetaDataUpgradeAction {
 public:
  explicit ActivateCollectibleItemAction(std::string itemUid) : _itemUid(std::move(itemUid)) {}
  Task<> ExecuteUpgradeAction(Context context) override {
    context->activeQuestItem = StartItem(CollectibleQuestItemData::WithUid(_itemUid), true);
    co_return;
  }

 private:
  std::string _itemUid;
};

// Only switches the item off: nothing is collected, and the item stays in the context.
class CompleteCollectibleItemAction : public IMetaDataUpgradeAction {
 public:
  Task<> ExecuteUpgradeAction(Context context) override {
    if (context->activeQuestItem) context->activeQuestItem->SetIsActive(false);
    co_return;
  }
};

// Brings in a collectible quest's item. The item before it is filled up and switched off first,
// since the replay has moved on to the next quest.
class AddCollectibleItemAction : public IMetaDataUpgradeAction {
 public:
  AddCollectibleItemAction(Shared<CollectibleQuestItemData> item, bool isQuestComplete)
      : _targetItem(std::move(item)), _isQuestComplete(isQuestComplete) {}
  Task<> ExecuteUpgradeAction(Context context) override {
    if (const auto& previous = context->activeQuestItem) {
      previous->CollectAll();
      previous->SetIsActive(false);
    }
    // The item of a completed quest starts inactive but still becomes the context's item, so the
    // collect clips of its cinematic can reach it.
    context->activeQuestItem = StartItem(_targetItem, !_isQuestComplete);
    co_return;
  }

 private:
  Shared<CollectibleQuestItemData> _targetItem;
  bool _isQuestComplete;
};

}  // namespace

std::optional<UpgradeActions> CinematicQuestDataDataUpgradeHandler::GetUpgradeActions(
    Shared<MetaGameDataGraphNode> metaGameData, Shared<MetaQuestProgress> progress) {
  const auto quest = std::dynamic_pointer_cast<CinematicQuestData>(metaGameData);
  if (!quest) return std::nullopt;
  UpgradeActions actions{MakeShared<TrackActiveQuestAndProgressAction>(quest, progress)};
  // The null clip marks the start of the list, before any clip has added its actions.
  if (_customUpgradeActionHandler) _customUpgradeActionHandler(nullptr, actions);
  const auto& cinematic = quest->cinematicConfiguration;
  if (cinematic && cinematic->timelineAsset) {
    // Clips are taken track by track, not by their start time. With clips A and B on the first
    // track and C on the second, the list runs A, B, C, even if C would play first.
    for (const auto& track : cinematic->timelineAsset->tracks) {
      if (!track) continue;
      for (const auto& clip : track->clips) AddUpgradeActionsFor(clip.asset, actions);
    }
  }
  // Added even when the quest has no timeline, so its progress is stored all the same.
  actions.push_back(MakeShared<UpdateQuestProgressAction>(quest, progress));
  return actions;
}

// Picks the actions by the clip's type. A clip of an unlisted type adds none here, but the custom
// handler still gets to see it.
void CinematicQuestDataDataUpgradeHandler::AddUpgradeActionsFor(Shared<PlayableAsset> timelineClip,
                                                                UpgradeActions& upgradeActions) {
  if (const auto loader = std::dynamic_pointer_cast<LocationLoaderClip>(timelineClip)) {
    const auto behaviour = loader->GetBehavior();
    // The switch of location must precede the clip's events, or they would go to the blackboard of
    // the location before.
    upgradeActions.push_back(
        MakeShared<UpdateLocationBlackboardAction>(behaviour->targetLocationDataUid));
    upgradeActions.push_back(MakeShared<ExecuteEventAction>(
        behaviour->_eventsToSend, behaviour->record, behaviour->allowRepeats));
  } else if (const auto events =
                 std::dynamic_pointer_cast<ExecuteBlackboardEventClip>(timelineClip)) {
    const auto behaviour = events->GetBehavior();
    upgradeActions.push_back(MakeShared<ExecuteEventAction>(
        behaviour->_eventsToSend, behaviour->record, behaviour->allowRepeats));
  } else if (const auto collector =
                 std::dynamic_pointer_cast<QuestItemCollectorClip>(timelineClip)) {
    const auto behaviour = collector->GetBehavior();
    upgradeActions.push_back(
        MakeShared<CollectItemAction>(behaviour->subItemId, behaviour->itemCount));
  } else if (const auto deco = std::dynamic_pointer_cast<DecoChoiceClip>(timelineClip)) {
    upgradeActions.push_back(MakeShared<ExecuteDecoAction>(deco->GetBehavior()->decoQuestion()));
  } else if (const auto items =
                 std::dynamic_pointer_cast<ItemManagerInteractionClip>(timelineClip)) {
    const auto behaviour = items->GetBehavior();
    using Interaction = ItemManagerInteractionBehaviour::ItemManagerInteraction;
    if (behaviour->itemManagerInteraction == Interaction::ActivateItems) {
      upgradeActions.push_back(MakeShared<ActivateCollectibleItemAction>(behaviour->targetItemUid));
    } else {
      // Every interaction other than activating items is taken as completing the current one.
      upgradeActions.push_back(MakeShared<CompleteCollectibleItemAction>());
    }
  }
  // Called after the built-in actions are in place; it receives the whole list by reference, so it
  // can change earlier entries as well as append.
  if (_customUpgradeActionHandler) _customUpgradeActionHandler(timelineClip, upgradeActions);
}

std::optional<UpgradeActions> CollectibleQuestDataUpgradeHandler::GetUpgradeActions(
    Shared<MetaGameDataGraphNode> metaGameData, Shared<MetaQuestProgress> progress) {
  UpgradeActions actions;
  if (const auto quest = std::dynamic_pointer_cast<CollectibleQuestData>(metaGameData)) {
    // Read while the list is being built, unlike the progress inside the other actions, so it must
    // be final by now.
    const bool complete = progress && progress->progress == MetaQuestProgress::COMPLETED;
    actions.push_back(MakeShared<AddCollectibleItemAction>(quest->itemData, complete));
  }
  // The item's action goes in front, so that the cinematic's collect clips find this quest's item
  // in the context and not the one before.
  if (auto cinematic =
          CinematicQuestDataDataUpgradeHandler::GetUpgradeActions(metaGameData, progress)) {
    actions.insert(actions.end(), cinematic->begin(), cinematic->end());
  }
  return actions;
}

}  // namespace quillmoor
