/*
 * Gives the engine's reflection the loader's settings, leaving out its load state and instance.
 */
#include "game/map/actors/ActorLoader.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ActorLoader) {
  ENGINE_FIELDS(prefabName, overwriteScale, overwriteLayer, actorConfiguration);
}

}  // namespace quillmoor
