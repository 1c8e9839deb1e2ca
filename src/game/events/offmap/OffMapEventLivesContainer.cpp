#include "game/events/offmap/OffMapEventLivesContainer.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(OffMapEventLivesContainer) {}

}  // namespace quillmoor
