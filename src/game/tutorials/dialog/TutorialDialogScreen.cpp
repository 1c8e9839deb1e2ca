#include "game/tutorials/dialog/TutorialDialogScreen.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialDialogScreen) {}

}  // namespace quillmoor
