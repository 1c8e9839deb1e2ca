/*
 * Refuses a hit where the scrim canvas reports an open cell, and otherwise leaves the test to
 * Image.
 */
#include "game/ui/scrim/ScrimShade.h"

#include "engine/reflect/Describe.h"
#include "game/ui/scrim/ScrimCanvas.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScrimShade) {}

bool ScrimShade::IsHit(Vec2 localPoint) const {
  if (_scrimCanvas && _scrimCanvas->IsOverOpenCell(localPoint)) return false;
  return Image::IsHit(localPoint);
}

}  // namespace quillmoor
