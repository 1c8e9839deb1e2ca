#include "game/match3/specials/pieces/PowerPiece.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/DestroyEffect.h"

namespace quillmoor {

ENGINE_DESCRIBE(PowerPiece) {}

bool PowerPiece::IsSetOffBy(Ref<AbstractTile> partner) const {
  if (!partner) return true;
  return (!partner->isTrigger || partner.Get() == this) && partner->canInteractWithTriggerTiles;
}

void PowerPiece::LaunchEffect(const ValueList& parameters) {
  // First, since an effect may well hit its own piece as it is launched.
  useDestroyEffect = false;
  DestroyEffect::LaunchFrom(TriggerEffect(), this, parameters);
}

void PowerPiece::ReportSwappedPair(Reporter reporter) {
  if (!theOtherTileSwitched.IsReadable()) return;
  if (wasTappedFirst != (reporter == Reporter::TappedFirst)) return;
  CatchTypes(tileType, theOtherTileSwitched->tileType);
}

}  // namespace quillmoor
