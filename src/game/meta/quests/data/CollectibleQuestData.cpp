/*
 * Describes a collectible quest's own fields to the engine and gives each new record a closing
 * cinematic configuration, separate from the one the base constructor makes.
 */
#include "game/meta/quests/data/CollectibleQuestData.h"

#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/CinematicConfiguration.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"

namespace quillmoor {

ENGINE_DESCRIBE(CollectibleQuestData) {
  ENGINE_FIELDS(itemData, itemCollectedCinematicConfiguration);
}

CollectibleQuestData::CollectibleQuestData()
    : itemCollectedCinematicConfiguration(MakeShared<CinematicConfiguration>()) {}
CollectibleQuestData::~CollectibleQuestData() = default;

}  // namespace quillmoor
