/*
 * Registers the controller base class for reflection; its description lists no fields.
 */
#include "game/match3/board/AbstractBoardController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractBoardController) {}

}  // namespace quillmoor
