#pragma once

#include <map>

#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class CollectibleQuestItem;

/// What the upgrade actions of one chapter's replay work on: its blackboards, the room's stars,
/// the collectible item being tracked and the progress that the quests reach.
class MetaUpgradeChapterDataRepresentation : public Object {
 public:
  explicit MetaUpgradeChapterDataRepresentation(Shared<ChapterData> chapter);

  /// Keeps the larger of what is registered and `progress`.
  void AddQuestProgressToMemoryRegistry(const std::string& questUid, float progress);

  Shared<ChapterData> targetChapterData;
  Shared<QuestData> currentQuestData;
  float currentQuestDataProgress = 0;
  /// The location whose blackboard is loaded; none once released.
  std::optional<AssetReferenceLocationData> activeLocationDataAssetReference;
  Shared<MetaBlackboard> chapterBlackboard;
  Shared<MetaBlackboard> locationBlackboard;
  Shared<CollectibleQuestItem> activeQuestItem;
  Shared<RoomProgressionManager> progressionManager;
  /// Event name to its context, as the save had them before the replay.
  std::map<std::string, std::string> executedEvents;
  Shared<MemoryCard> memoryCard;
  std::map<std::string, float> memoryRegistry;
};

}  // namespace quillmoor
