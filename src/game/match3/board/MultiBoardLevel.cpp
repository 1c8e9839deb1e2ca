/*
 * Describes the level root for reflection, leaving levelCharacterInfos out of the listed fields.
 */
#include "game/match3/board/MultiBoardLevel.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"

namespace quillmoor {

ENGINE_DESCRIBE(MultiBoardLevel) { ENGINE_FIELDS(boards, boardTransitionType, characters); }

}  // namespace quillmoor
