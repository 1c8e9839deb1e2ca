/*
 * Sets up the state that one chapter's upgrade actions share, with empty blackboards that the
 * replay loads afterwards, and gathers quest progress for the replay to write back at its end.
 */
#include "game/save/upgrades/replay/MetaUpgradeChapterDataRepresentation.h"

#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/world/locations/LocationData.h"
#include "game/meta/world/story/MetaBlackboard.h"

namespace quillmoor {

MetaUpgradeChapterDataRepresentation::MetaUpgradeChapterDataRepresentation(
    Shared<ChapterData> chapter)
    : targetChapterData(std::move(chapter)),
      chapterBlackboard(MakeShared<MetaBlackboard>()),
      locationBlackboard(MakeShared<MetaBlackboard>()) {}

void MetaUpgradeChapterDataRepresentation::AddQuestProgressToMemoryRegistry(
    const std::string& questUid, float progress) {
  // Registering 0.5 and then 0.25 leaves 0.5, so a late 0 for an offered quest cannot undo
  // progress.
  const auto [entry, added] = memoryRegistry.emplace(questUid, progress);
  if (!added) entry->second = std::max(entry->second, progress);
}

}  // namespace quillmoor
