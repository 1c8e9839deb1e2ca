/*
 * Registers the estate quest under its `QuestTypeTargetAttribute` mark, and reads the inherited
 * `data` back as the estate's own data type.
 */
#include "game/meta/quests/kinds/VastmarkEstateQuest.h"

#include "engine/reflect/Describe.h"
#include "game/meta/quests/data/VastmarkEstateQuestData.h"

namespace quillmoor {

ENGINE_DESCRIBE(VastmarkEstateQuest) {
  type.Attribute(QuestTypeTargetAttribute::NAME, "VastmarkEstateQuest");
}

Shared<VastmarkEstateQuestData> VastmarkEstateQuest::vastmarkEstateQuestData() const {
  return data.As<VastmarkEstateQuestData>();
}

}  // namespace quillmoor
