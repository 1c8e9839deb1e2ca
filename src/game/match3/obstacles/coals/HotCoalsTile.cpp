/*
 * Answers whether a power piece's effect stops here; an override suspends the block for a few
 * calls.
 */
#include "game/match3/obstacles/coals/HotCoalsTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(HotCoalsTile) { ENGINE_FIELDS(_doNotBlockCountLimit); }

void HotCoalsTile::InitComponent() {
  Base::InitComponent();
  OnWasBlockerHit.Add(this, [this] { _wasHit = false; });
}

bool HotCoalsTile::WillBlockCraftedEffectPropagation() {
  if (!_hasChangedCraftedSpecialStopperStatus || _currentDoNotBlockCount >= _doNotBlockCountLimit)
    return !_wasHit;
  // With a limit of 2, two calls after an override return false, and the second ends the override.
  if (++_currentDoNotBlockCount == _doNotBlockCountLimit) {
    _currentDoNotBlockCount = 0;
    _hasChangedCraftedSpecialStopperStatus = false;
  }
  return false;
}

}  // namespace quillmoor
