/*
 * Reads a choice's state through an inventory, since the asset itself holds no more than the state
 * to start from.
 */
#include "game/meta/decoration/model/DecoChoice.h"

#include "engine/reflect/Describe.h"
#include "game/meta/decoration/model/DecoChoiceSkin.h"
#include "game/meta/decoration/model/IDecoChoiceInventory.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoChoice) {
  ENGINE_FIELDS(decoChoiceIdentifier, spriteReference, prefabReference, starCost, displayNameKey,
                _startingState, sourceDecoSetUid, skinDictionary);
}

DecoChoiceState DecoChoice::GetState(IDecoChoiceInventory& inventory) const {
  // SharedFrom is given a non-const pointer, hence the cast in this const method.
  return inventory.GetDecoChoiceState(SharedFrom(const_cast<DecoChoice*>(this)).As<DecoChoice>(),
                                      _startingState);
}

DecoChoiceState DecoChoice::GetState(const Shared<IDecoChoiceInventory>& inventory) const {
  // With no inventory, a choice that starts as Purchasable simply reads as Purchasable.
  return inventory ? GetState(*inventory) : _startingState;
}

}  // namespace quillmoor
