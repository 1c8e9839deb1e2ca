/*
 * Plain data for catalogue documents, with no logic beyond two constructors. A document holds its
 * version and a list of items.
 */
#pragma once

#include "engine/json/Json.h"
#include "game/Game.h"

namespace quillmoor {

/// One item that the backend sells or grants.
struct PlayfabCatalogItem {
  ENGINE_STRUCT(PlayfabCatalogItem)

  using Text = std::optional<std::string>;

  PlayfabCatalogItem() = default;
  // Sets five of the texts; the other members keep their defaults below, so an item built this way
  // has no prices, tags or image.
  PlayfabCatalogItem(Text itemId, Text itemClass, Text catalogVersion, Text displayName,
                     Text customData)
      : ItemId(itemId),
        ItemClass(itemClass),
        CatalogVersion(catalogVersion),
        DisplayName(displayName),
        CustomData(customData) {}

  Text ItemId;
  Text ItemClass;
  Text CatalogVersion;
  Text DisplayName;
  Text Description;
  Json VirtualCurrencyPrices = Json::Object();
  // An absent map and an empty one are different states here, whereas VirtualCurrencyPrices starts
  // as an empty object.
  std::optional<OrderedMap<std::string, unsigned>> RealCurrencyPrices;
  std::vector<std::string> Tags;
  Text CustomData;
  Json Consumable = Json::Object();
  Text Container;
  Text Bundle;
  bool CanBecomeCharacter = false;
  bool IsStackable = false;
  bool IsTradable = false;
  Text ItemImageUrl;
  bool IsLimitedEdition = false;
  int InitialLimitedEditionCount = 0;
};

/// One catalogue document of the backend.
struct PlayfabInventoryJsonModel {
  ENGINE_STRUCT(PlayfabInventoryJsonModel)

  std::string CatalogVersion;
  std::vector<PlayfabCatalogItem> Catalog;
};

}  // namespace quillmoor
