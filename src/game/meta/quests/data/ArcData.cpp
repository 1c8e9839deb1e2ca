/*
 * Works out an arc's state from the nodes around it and hands forceCheck down to each node it
 * asks, so a forced check reaches past their caches too.
 */
#include "game/meta/quests/data/ArcData.h"

#include "engine/reflect/Describe.h"
#include "game/meta/quests/data/QuestData.h"

namespace quillmoor {

ENGINE_DESCRIBE(ArcData) {
  ENGINE_FIELDS(displayName, quests, requiredItemsToUnlock, subsequentItems);
}

bool ArcData::IsComplete(bool forceCheck) {
  // Only a cached true ends the check early; a cached false is worked out again, so newly finished
  // quests show without forceCheck.
  if (cachedIsComplete() && !forceCheck) return true;
  bool complete = true;
  for (const Shared<QuestData>& quest : quests) {
    if (quest && !quest->IsComplete(forceCheck)) {
      complete = false;
      break;
    }
  }
  SetCachedIsComplete(complete);
  return cachedIsComplete();
}

bool ArcData::IsLocked(bool forceCheck) {
  for (const Shared<MetaGameDataGraphNode>& required : requiredItemsToUnlock) {
    if (required && !required->IsComplete(forceCheck)) return true;
  }
  return false;
}

std::vector<Shared<MetaGameDataGraphNode>> ArcData::GetInternalNodes() const {
  return {quests.begin(), quests.end()};
}

}  // namespace quillmoor
