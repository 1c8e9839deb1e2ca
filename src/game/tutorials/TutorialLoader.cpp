#include "game/tutorials/TutorialLoader.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialLoader) {}

}  // namespace quillmoor
