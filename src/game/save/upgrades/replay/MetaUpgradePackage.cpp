/*
 * Rebuilds a save's story state by running the chapters' quests again. ImplementUpgrade snapshots
 * the recorded events, replays the chapters one by one, and then moves the save from old ids to
 * new ones. ReplayChapter turns arcs and quests into nodes sorted by depth, lets
 * PropagateCompletion fill in what the recorded progress implies, and runs the upgrade actions of
 * the completed or started quests on one shared context. _fullReplacementMap grows during the
 * replays, so the renaming has to follow them.
 */
#include "game/save/upgrades/replay/MetaUpgradePackage.h"

#include "engine/reflect/Describe.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/CinematicQuestData.h"
#include "game/meta/quests/data/CollectibleQuestData.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/locations/LocationData.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/MetaGameStateSlot.h"
#include "game/save/upgrades/replay/MetaUpgradeChapterDataRepresentation.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaUpgradePackage) { ENGINE_FIELDS(_generalReplacementMap, _chaptersToUpdate); }

Shared<IUpgradePackageHandler> MetaUpgradePackage::GetUpgradePackageHandler(
    Shared<MemoryCard> memoryCard) {
  return MakeShared<MetaUpgradePackageHandler>(SharedFrom(this), std::move(memoryCard));
}

// A node without a container has no known progress; the first update gives it one.
void MetaGameNodeRepresentation::UpdateProgress(float value) {
  if (questProgressContainer) {
    questProgressContainer->UpdateProgress(value);
  } else {
    questProgressContainer = MakeShared<MetaQuestProgress>(value);
  }
}

// The argument has been moved into the base by the time _metaGameSave is set, so the member
// _memoryCard is read. The quest handlers belong to this object, so custom actions set on them do
// not reach another replay.
MetaUpgradePackageHandler::MetaUpgradePackageHandler(Shared<MetaUpgradePackage> package,
                                                     Shared<MemoryCard> memoryCard)
    : UpgradePackageHandler(std::move(package), std::move(memoryCard)),
      _metaGameSave(_memoryCard ? _memoryCard->metaGame : nullptr) {
  _metaUpgradeHandlers.emplace_back(&CinematicQuestData::StaticType(),
                                    std::make_unique<CinematicQuestDataDataUpgradeHandler>());
  _metaUpgradeHandlers.emplace_back(&CollectibleQuestData::StaticType(),
                                    std::make_unique<CollectibleQuestDataUpgradeHandler>());
}

// Types are matched by identity, so a derived type finds nothing. Arcs have no handler either, and
// ReplayChapter passes over nodes that get null.
IMetaDataUpgradeHandler* MetaUpgradePackageHandler::GetDataUpgradeHandler(const Type& type) {
  for (const auto& [kind, handler] : _metaUpgradeHandlers) {
    if (kind == &type) return handler.get();
  }
  return nullptr;
}

// Takes one step and does not follow chains: with a to b and b to c in the map, a becomes b.
std::string MetaUpgradePackageHandler::UpgradeString(const std::string& text) const {
  if (text.empty()) return text;
  const std::string* replacement = _fullReplacementMap.Find(text);
  return replacement ? *replacement : text;
}

// A node's own ids override an entry of the general map for the same old id.
void MetaUpgradePackageHandler::AddUpgradeStrings(const MetaGameDataGraphNode& node) {
  for (const std::string& old : node.alternativeIds) _fullReplacementMap[old] = node.uid();
}

// True from the chapter in progress onward: with A, B, C in the list and B in progress, A is not
// active while B and C are. Without a list every chapter is active. A chapter outside the list is
// not, so its quests count as completed; when the chapter in progress is not listed, its index is
// -1 and all listed ones are active.
bool MetaUpgradePackageHandler::IsActiveChapter(const ChapterData& chapter) const {
  if (!_chapterList) return true;
  const auto indexOf = [&](const std::string& name) {
    const auto& chapters = _chapterList->chapters;
    for (size_t index = 0; index < chapters.size(); ++index) {
      if (chapters[index] && chapters[index]->name == name) return int(index);
    }
    return -1;
  };
  const int index = indexOf(chapter.uid());
  if (index < 0) return false;
  return index >= indexOf(_metaGameSave->GetInProgressChapter());
}

Shared<MetaQuestProgress> MetaUpgradePackageHandler::GetQuestProgress(
    const ChapterData& chapter, const QuestData& quest) const {
  // A chapter before the one in progress was finished.
  if (!IsActiveChapter(chapter)) return MakeShared<MetaQuestProgress>(MetaQuestProgress::COMPLETED);
  if (auto stored = _metaGameSave->GetQuestProgress(quest.uid())) return stored;
  // The current uid wins, then the old ids in their order. Null means that no record exists, which
  // differs from a record of 0.
  for (const std::string& old : quest.alternativeIds) {
    if (auto stored = _metaGameSave->GetQuestProgress(old)) return stored;
  }
  return nullptr;
}

// Walks the prerequisites level by level until a level is empty, which gives the length of the
// longest chain. A quest without any has depth 0; if C needs B and B needs A, C has depth 2. The
// prerequisites must not form a cycle, or the walk would not end.
int MetaUpgradePackageHandler::CalculateQuestDataDepth(const QuestData& quest) {
  std::vector<const QuestData*> queue{&quest};
  int depth = -1;
  while (!queue.empty()) {
    std::vector<const QuestData*> next;
    for (const QuestData* entry : queue) {
      for (const auto& prerequisite : entry->prerequesiteQuests) {
        if (prerequisite) next.push_back(prerequisite.get());
      }
    }
    queue = std::move(next);
    ++depth;
  }
  return depth;
}

// Events are keyed by name alone, so one recorded at two locations keeps the context read last. A
// malformed record throws before the upgrade has changed the save.
std::map<std::string, std::string> MetaUpgradePackageHandler::GetExecutedEvents() const {
  std::map<std::string, std::string> events;
  for (const std::string& provider : _metaGameSave->TraverseLocations()) {
    for (const Json& record : _metaGameSave->GetRawLocationEvents(provider).Items()) {
      if (!record.Contains("eventName") || !record.Contains("contextData")) {
        throw std::runtime_error("a story event of " + provider + " lacks its name or context");
      }
      events[record["eventName"].AsString()] = record["contextData"].ToString();
    }
  }
  return events;
}

Task<> MetaUpgradePackageHandler::ImplementUpgrade() {
  if (!_metaGameSave) throw std::runtime_error("there is no story save to upgrade");
  _fullReplacementMap = _upgradePackage->generalReplacementMap();
  const auto executedEvents = GetExecutedEvents();
  const AssetHandle<ChapterList> list = Assets::Load<ChapterList>("ChapterList");
  _chapterList = co_await list;

  for (const AssetReferenceChapterData& chapter : _upgradePackage->chaptersToUpdate()) {
    co_await ReplayChapter(chapter, executedEvents);
  }

  // Ids without a replacement, empty ones included, are written back unchanged.
  auto& save = *_metaGameSave;
  save.SetInProgressChapter(UpgradeString(save.GetInProgressChapter()));
  save.SetInProgressLocationId(UpgradeString(save.GetInProgressLocationId()));
  save.SetLastCompletedQuest(UpgradeString(save.GetLastCompletedQuestId()));
  save.SetLastVisitedChapter(UpgradeString(save.GetLastVisitedChapter()));
  save.SetLastVisitedChapterLocation(UpgradeString(save.GetLastVisitedChapterLocation()));

  if (const auto tutorials = _memoryCard->tutorials) {
    // Works on a copy of the list, since the loop resets and marks triggers as it goes.
    const std::vector<std::string> executed = tutorials->GetExecutedTutorialTriggers();
    for (const std::string& key : executed) {
      std::string trigger;
      save::Tutorials::TriggerType type{};
      if (!save::Tutorials::DecomposeSavekey(key, trigger, type)) continue;
      const std::string* renamed = _fullReplacementMap.Find(trigger);
      if (!renamed) continue;
      tutorials->ResetExecutedTutorial(trigger, type);
      tutorials->MarkTriggerExecuted(*renamed, type);
    }
  }

  // The old records go last, because GetQuestProgress still reads progress under old ids during
  // the replays.
  for (const auto& [old, _] : _fullReplacementMap) {
    save.RemoveLocationEvents(old);
    save.RemoveQuestProgress(old);
    save.RemoveCollectibleQuestItemStatus(old);
    save.RemoveMetaRoomProgressData(old);
  }
  if (_chapterList) list.Release();
  _chapterList = nullptr;
}

// Walks from the deepest node to the first, so a completion set on a prerequisite is seen when the
// walk gets there. If C needs B, B needs A and just C has a record, B becomes 1 and then A does.
void MetaUpgradePackageHandler::PropagateCompletion(
    std::vector<MetaGameNodeRepresentation*>& order) {
  std::map<const MetaGameDataGraphNode*, MetaGameNodeRepresentation*> byNode;
  for (MetaGameNodeRepresentation* representation : order) {
    byNode[representation->linkedNode.get()] = representation;
  }
  // A prerequisite or inner node has to be in the same chapter; a null one throws as well.
  const auto of = [&](const Shared<MetaGameDataGraphNode>& node) {
    const auto found = byNode.find(node.get());
    if (found == byNode.end()) {
      throw std::runtime_error("a story node points outside its chapter: " +
                               (node ? node->uid() : std::string("none")));
    }
    return found->second;
  };

  int lastQuest = 0;
  for (int index = int(order.size()) - 1; index >= 0; --index) {
    MetaGameNodeRepresentation& entry = *order[index];
    // No record and nothing deeper that implies completion: the node gets its default and passes
    // nothing on.
    if (!entry.questProgressContainer) {
      entry.UpdateProgress(markChaptersCompleted ? 1 : 0);
      continue;
    }
    if (markChaptersCompleted && entry.questProgressContainer->progress < 1)
      entry.UpdateProgress(1);
    // A finished collectible quest completes its arc, which comes earlier in the order and then
    // completes its other quests.
    const auto& node = entry.linkedNode;
    if (std::dynamic_pointer_cast<CollectibleQuestData>(node) &&
        entry.questProgressContainer->progress >= 1 && entry.parentNode) {
      entry.parentNode->UpdateProgress(1);
    }
    // A record is enough here, even one of 0: a quest that was offered proves that its
    // prerequisites were finished.
    if (node->nodeType() == MetaGameGraphNodeType::Quest) {
      for (const auto& prerequisite : node->GetPrerequiredNodes())
        of(prerequisite)->UpdateProgress(1);
      lastQuest = std::max(lastQuest, index);
      continue;
    }
    if (node->nodeType() != MetaGameGraphNodeType::Arc) continue;
    // A quest with progress further on shows that the story got past this arc's prerequisites. For
    // arc1, q1, arc2, q2 with a record for q2 alone, lastQuest is 3, so arc2 at index 2 completes
    // its prerequisite arc1, and arc1 then completes q1.
    if (index < lastQuest) {
      for (const auto& prerequisite : node->GetPrerequiredNodes())
        of(prerequisite)->UpdateProgress(1);
    }
    if (entry.questProgressContainer->progress == 1) {
      for (const auto& internal : node->GetInternalNodes()) of(internal)->UpdateProgress(1);
    }
  }
}

Task<> MetaUpgradePackageHandler::ReplayChapter(AssetReferenceChapterData reference,
                                                std::map<std::string, std::string> executedEvents) {
  // An empty reference or a chapter that does not load is skipped without an error.
  if (!reference) co_return;
  const Shared<ChapterData> chapter = co_await reference.LoadAssetAsync();
  if (!chapter) co_return;
  auto& save = *_metaGameSave;

  for (const auto& item : chapter->collectibleQuestItemDatas) {
    if (item) save.RemoveCollectibleQuestItemStatus(item->uid());
  }
  AddUpgradeStrings(*chapter);

  // Arcs and quests, each arc before its quests and each quest after its prerequisites.
  std::vector<std::unique_ptr<MetaGameNodeRepresentation>> representations;
  // Keeps the arcs apart in the sort: an arc with three quests has depth 0, its quests lie between
  // 1 and 3 when their prerequisites are in the same arc, and the next arc starts at 4.
  int base = 0;
  for (const auto& arc : chapter->arcs) {
    if (!arc) continue;
    arc->ResetIsCompleteCache();
    AddUpgradeStrings(*arc);
    auto& arcEntry = representations.emplace_back(std::make_unique<MetaGameNodeRepresentation>());
    arcEntry->linkedNode = arc;
    arcEntry->questProgressContainer = MakeShared<MetaQuestProgress>(0);
    arcEntry->depth = base;
    // arcEntry refers into the vector and becomes invalid when it grows; the node behind the
    // pointer stays where it is.
    MetaGameNodeRepresentation* arcRepresentation = arcEntry.get();
    for (const auto& quest : arc->quests) {
      if (!quest) continue;
      quest->ResetIsCompleteCache();
      AddUpgradeStrings(*quest);
      auto& entry = representations.emplace_back(std::make_unique<MetaGameNodeRepresentation>());
      entry->linkedNode = quest;
      entry->parentNode = arcRepresentation;
      entry->questProgressContainer = GetQuestProgress(*chapter, *quest);
      // Must be read before PropagateCompletion, which gives unrecorded quests a 0 too and would
      // make them look offered.
      entry->onOffer =
          entry->questProgressContainer && entry->questProgressContainer->progress == 0;
      entry->depth = base + 1 + CalculateQuestDataDepth(*quest);
    }
    base += 1 + int(arc->quests.size());
  }
  std::vector<MetaGameNodeRepresentation*> order;
  for (const auto& entry : representations) order.push_back(entry.get());
  // Nodes of equal depth keep their order from the chapter.
  std::ranges::stable_sort(order, {}, &MetaGameNodeRepresentation::depth);
  PropagateCompletion(order);

  const auto context = MakeShared<MetaUpgradeChapterDataRepresentation>(chapter);
  co_await context->chapterBlackboard->Load(Ref<IEventSetProvider>(chapter.get()), chapter,
                                            _memoryCard);
  if (chapter->locations.empty() || !chapter->locations.front()) {
    throw std::runtime_error("the chapter " + chapter->uid() + " has no location");
  }
  const auto& first = chapter->locations.front();
  const Shared<LocationData> firstLocation = co_await first->baseLocation.LoadAssetAsync();
  if (!firstLocation)
    throw std::runtime_error("the first location of " + chapter->uid() + " did not load");
  // Noted so that the location is released at the end, unless it has been reset by then.
  context->activeLocationDataAssetReference = first->baseLocation;
  co_await context->locationBlackboard->Load(Ref<IEventSetProvider>(firstLocation.get()), chapter,
                                             _memoryCard);

  // The stars spent in the room are counted again by the quests that the player completed.
  context->progressionManager = MakeShared<RoomProgressionManager>(_memoryCard, nullptr);
  context->progressionManager->LoadProgressDataProvider(chapter);
  context->progressionManager->UpdateMetaRoomProgressDataStars(
      -context->progressionManager->GetSpentStars());
  // The map is this call's own copy, so it can be moved without emptying the one for the next
  // chapter.
  context->executedEvents = std::move(executedEvents);
  context->memoryCard = _memoryCard;

  for (MetaGameNodeRepresentation* entry : order) {
    // Drops the stored entry even for a quest in progress; the registry loop below puts unfinished
    // ones back.
    save.RemoveQuestProgress(entry->linkedNode->uid());
    if (!entry->questProgressContainer || entry->questProgressContainer->progress == 0) {
      // An offered quest that no completed one leads to (the first of an arc) keeps its entry;
      // without it the chapter would look untouched to the next replay and to the quest manager.
      if (entry->onOffer) context->AddQuestProgressToMemoryRegistry(entry->linkedNode->uid(), 0);
      continue;
    }
    IMetaDataUpgradeHandler* handler = GetDataUpgradeHandler(entry->linkedNode->GetType());
    if (!handler) continue;
    const auto actions =
        handler->GetUpgradeActions(entry->linkedNode, entry->questProgressContainer);
    if (!actions) continue;
    // Actions run strictly one after another because they change the same context.
    for (const auto& action : *actions) co_await action->ExecuteUpgradeAction(context);
  }

  for (const auto& [quest, progress] : context->memoryRegistry) {
    // A completed quest gets no entry from here: with q1 at 1 and q2 at 0.5, just q2 is written.
    if (progress < 1) save.SetQuestProgress(quest, progress);
  }
  if (context->activeLocationDataAssetReference) {
    context->activeLocationDataAssetReference->ReleaseAsset();
    context->activeLocationDataAssetReference.reset();
  }
  // The blackboards are saved after the last action, so they hold the result of the whole replay.
  context->chapterBlackboard->Save();
  if (context->locationBlackboard) context->locationBlackboard->Save();
  save.SetStateToLocation(*chapter, *firstLocation);
  reference.ReleaseAsset();
  co_await Seconds(0.001f);
}

}  // namespace quillmoor
