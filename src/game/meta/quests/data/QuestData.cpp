/*
 * Decides whether a quest is complete or locked from the save and the graph. IsComplete looks for
 * saved progress first and falls back on IsLocked, which asks the parent container and then the
 * prerequisites, so one call can walk far back through the story. The links must not form a cycle,
 * or that walk may not end.
 */
#include "game/meta/quests/data/QuestData.h"

#include "engine/reflect/Describe.h"
#include "game/meta/poi/bubbles/PoiBubbleConfigurator.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuestData) {
  ENGINE_FIELDS(triggerId, summaryTitle, shortDisplayName, poiBubbleConfigurator, completeCost,
                nameOfMapToPlayFromWhenCompleted, parentContainer, prerequesiteQuests,
                subsequentQuests, poiType, zuraDecoItemGrantedOnQuestComplete, attributes,
                questMetadata);
}

namespace {

Shared<MetaQuestProgress> SavedProgress(std::string_view uid) {
  const Shared<MemoryCard> memoryCard = Service::Get<MemoryCard>();
  // Without a memory card the caller sees the same null as for a quest with no saved entry.
  if (!memoryCard || !memoryCard->metaGame) return nullptr;
  return memoryCard->metaGame->GetQuestProgress(uid);
}

}  // namespace

QuestData::QuestData() : poiBubbleConfigurator(MakeShared<PoiBubbleConfigurator>()) {}
QuestData::~QuestData() = default;

bool QuestData::IsComplete(bool forceCheck) {
  // A cached true skips the save, so progress that was taken back shows only with forceCheck.
  if (cachedIsComplete() && !forceCheck) return true;
  const Shared<MetaQuestProgress> entry = SavedProgress(uid());
  // An entry below COMPLETED means incomplete even when nothing locks the quest; with no entry, a
  // quest without parent or prerequisites counts as complete.
  const bool complete =
      entry ? entry->progress >= MetaQuestProgress::COMPLETED : !IsLocked(forceCheck);
  SetCachedIsComplete(complete);
  return cachedIsComplete();
}

bool QuestData::IsLocked(bool forceCheck) {
  if (parentContainer && parentContainer->IsLocked(forceCheck)) return true;
  for (const Shared<QuestData>& prerequisite : prerequesiteQuests) {
    if (prerequisite && !prerequisite->IsComplete(forceCheck)) return true;
  }
  return false;
}

std::vector<Shared<MetaGameDataGraphNode>> QuestData::GetPrerequiredNodes() const {
  return {prerequesiteQuests.begin(), prerequesiteQuests.end()};
}

std::vector<Shared<MetaGameDataGraphNode>> QuestData::GetChildNodes() const {
  return {subsequentQuests.begin(), subsequentQuests.end()};
}

Shared<Object> QuestData::FindQuestComponent(std::string_view /*componentId*/) const {
  return nullptr;
}

}  // namespace quillmoor
