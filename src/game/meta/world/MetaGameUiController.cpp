/*
 * Describes `_camera` and `_canvas` to the engine, the two references that the getters hand out.
 */
#include "game/meta/world/MetaGameUiController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameUiController) { ENGINE_FIELDS(_camera, _canvas); }

}  // namespace quillmoor
