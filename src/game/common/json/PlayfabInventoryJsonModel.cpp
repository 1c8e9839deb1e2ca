/*
 * Registers the fields of two catalog types for reflection. A member missing from these lists is
 * unknown to code that works through the described fields, such as a field-by-field copy.
 */
#include "game/common/json/PlayfabInventoryJsonModel.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PlayfabCatalogItem) {
  ENGINE_FIELDS(ItemId, ItemClass, CatalogVersion, DisplayName, Description, VirtualCurrencyPrices,
                RealCurrencyPrices, Tags, CustomData, Consumable, Container, Bundle,
                CanBecomeCharacter, IsStackable, IsTradable, ItemImageUrl, IsLimitedEdition,
                InitialLimitedEditionCount);
}

ENGINE_DESCRIBE(PlayfabInventoryJsonModel) { ENGINE_FIELDS(CatalogVersion, Catalog); }

}  // namespace quillmoor
