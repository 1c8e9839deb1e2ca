/*
 * Names the item's fields for the engine's reflection; the uid is not in this list.
 */
#include "game/meta/quests/data/CollectibleQuestItemData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(CollectibleQuestItemData) {
  ENGINE_FIELDS(itemId, sprite, totalQuantity, itemTitleLocalizationKey,
                itemMessageLocalizationKey);
}

}  // namespace quillmoor
