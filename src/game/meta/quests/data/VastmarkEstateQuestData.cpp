/*
 * Answers a component lookup on an estate quest with its single decoration question, whatever id
 * is asked for.
 */
#include "game/meta/quests/data/VastmarkEstateQuestData.h"

#include "engine/reflect/Describe.h"
#include "game/meta/decoration/model/DecoQuestion.h"

namespace quillmoor {

ENGINE_DESCRIBE(VastmarkEstateQuestData) { ENGINE_FIELDS(decoQuestion); }

Shared<Object> VastmarkEstateQuestData::FindQuestComponent(std::string_view /*componentId*/) const {
  return decoQuestion;
}

}  // namespace quillmoor
