#pragma once

#include "engine/assets/Asset.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

enum class VirtualItemIds {
  SOFT_COIN,
  PU_BLASTER,
  PU_MOTIVATOR,
  PU_SAW,
  PU_RAY,
  PU_KT5POWERUP,
  PU_Q7T7,
  LIFES,
  INFINITE_LIFES,
  MOVES,
  KEYS,
  COIN,
  GATE
};
enum class VirtualItemTypes {
  CURRENCY_COINS,
  POWERUP,
  GIZMETPOWERUP,
  LIFE,
  MOVES,
  KEYS,
  SOFT_CURRENCY,
  LOCK,
  INFINITE_LIFES
};

struct VirtualItemParamValue {
  ENGINE_STRUCT(VirtualItemParamValue)
  std::string param, value;
};

/// One item of the legacy catalogue.
class VirtualItemConfig : public Asset {
  ENGINE_TYPE(VirtualItemConfig, Asset)

 public:
  std::optional<std::string> GetExtraValue(std::string_view param) const;

  std::string id;
  VirtualItemIds virtualPaymentId{};
  VirtualItemTypes type{};  ///< "itemType" in content, where "type" names the class.
  Shared<Sprite> uiSprite;
  std::string uiSpriteName, itemNameLocalizationKey, itemNamePluralLocalizationKey;
  std::vector<VirtualItemParamValue> extraParams;
};

/// The legacy catalogue of things for sale. This game sells through `RewardService` instead.
class VirtualItemsDatabase : public Asset {
  ENGINE_TYPE(VirtualItemsDatabase, Asset)

 public:
  static constexpr char ENUM_NAME_VIRTUAL_ITEM_IDS[] = "VirtualItemIds";
  static constexpr char ENUM_NAME_VIRTUAL_ITEM_TYPES[] = "VirtualItemTypes";

  /// The names of their payment ids, each once.
  std::vector<std::string> GetVirtualItemsIdsByType(VirtualItemTypes type) const;
  Shared<VirtualItemConfig> GetVirtualItemConfigByVirtualItemId(
      VirtualItemIds virtualPaymentId) const;
  Shared<VirtualItemConfig> GetVirtualItemConfigById(const std::string& id) const;
  /// Writes the two lists of names as the enumerations of a class.
  void SaveAsEnumFileClass(const std::string& path, const std::string& className) const;

  std::vector<std::string> virtualItemIds, virtualItemTypes;
  std::vector<Shared<VirtualItemConfig>> virtualItemsConfig;
};

/// The ids that an editing tool offers for a field of one type.
struct VirtualItemAttribute {
  explicit VirtualItemAttribute(VirtualItemTypes type);

  VirtualItemTypes virtualItemType;
  std::vector<std::string> virtualIds;
};

/// Where a class's source is.
struct ClassFileDetails {
  /// The last header under the folder that is named after the class, or else declares it.
  static std::optional<ClassFileDetails> Find(const std::string& folder,
                                              const std::string& className);

  int OID = 0;
  std::string className, path;
  DateTime updateTime;
};

}  // namespace quillmoor
