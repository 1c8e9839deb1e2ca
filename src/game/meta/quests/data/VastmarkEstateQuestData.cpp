#include "game/meta/quests/data/VastmarkEstateQuestData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(VastmarkEstateQuestData) {}

Shared<Object> VastmarkEstateQuestData::FindQuestComponent(std::string_view /*componentId*/) const {
  NotBuiltYet("decoration");  // The question, as an object.
  return nullptr;
}

}  // namespace quillmoor
