/*
 * Both masks only enter themselves in the canvas's node; the walk over the canvas applies them to
 * the descendants.
 */
#include "engine/ui/canvas/Masks.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/CanvasNode.h"

namespace engine {

ENGINE_DESCRIBE(RectMask) { ENGINE_FIELDS(padding); }
ENGINE_DESCRIBE(Mask) { ENGINE_FIELDS(showGraphic); }

Rect RectMask::Area() const { return padding.Shrink(rectTransform()->LocalRect()); }
void RectMask::Contribute(CanvasNode& node) { node.clip = this; }
void Mask::Contribute(CanvasNode& node) { node.mask = this; }

}  // namespace engine
