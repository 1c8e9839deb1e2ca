/*
 * Puts the sprite of a boost into the item's image; an item without an image ignores the call.
 */
#include "game/ui/windows/widgets/BoostOfferItem.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(BoostOfferItem) { ENGINE_FIELDS(_boostImage); }

void BoostOfferItem::InitOfferItem(Shared<Sprite> sprite) {
  if (_boostImage) _boostImage->sprite = std::move(sprite);
}

}  // namespace quillmoor
