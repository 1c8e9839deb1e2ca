#pragma once

#include "game/match3/board/pieces/LayeredBoardPieceData.h"
#include "game/match3/levels/document/SpawnerRuleInfo.h"

namespace quillmoor {

class PieceBehaviorData;
struct BoardPieceBehaviorList;

/// How a property's stored value is read.
enum class PropertyType {
  NONE = -1,
  BOOL,
  STRING,
  INTEGER,
  FLOAT,
  GRAVITY,
  TILE,
  BOARDPIECELAYER,
  BOARDPIECEBEHAVIOR,
  BOARDPIECEBEHAVIORLIST,
  MAGNETPRIORITY,
  SENSE,
  NestedTileConfig,
  COLOR,
  LanternLightConfig,
  SPAWNRULE,
};

enum class ConveyorBeltSense { None, Left, Top, Right, Bottom };

/// One setting of a piece or tile. `Name` is a described field of its component, so a class accepts
/// a property by listing that field in its `ENGINE_DESCRIBE`.
struct PropertyInfo {
  ENGINE_STRUCT(PropertyInfo)

  static constexpr const char* COLOR_TOKEN = "tileColor";
  static constexpr const char* GRAVITY_TOKEN = "gravityDirection";
  static constexpr const char* IS_MAGNET_PRIORITY = "IsMagnetPriority";
  static constexpr const char* LAYER_TOKEN = "NumLayers";
  static constexpr const char* DYNAMIC_LAYER_TOKEN = "Layers";
  static constexpr const char* SPAWN_DATA_TOKEN = "spawnData";
  static constexpr const char* BOX_COLOR = "boxColor";
  static constexpr const char* HITS_AT_START = "Hits At Start";
  static constexpr const char* OVERRIDE_NUM_LAYERS = "OverrideNumLayers";

  std::string Name;
  Json RawValue;
  std::string Group;
  PropertyType ValueType = PropertyType::NONE;

  // An absent value reads as the kind's default; one that cannot be of the kind throws `JsonError`.
  bool BoolValue() const;
  int IntValue() const;
  float FloatValue() const;
  std::string StringValue() const { return RawValue.StringOr(); }
  std::string NestedTileConfig() const { return StringValue(); }
  TileGravityDirection GravityValue() const;
  ConveyorBeltSense SenseValue() const;
  TileData TileValue() const { return TileData::Parse(StringValue()); }
  void SetTileValue(const std::optional<TileData>& tile);
  LayeredBoardPieceData BoardPieceValue() const;
  /// Nothing when no behaviour is called `Name`.
  Shared<PieceBehaviorData> BoardPieceBehaviorValue() const;
  BoardPieceBehaviorList BoardPieceBehaviorListValue() const;
  SpawnerRuleInfo SpawnRuleValue() const;
};

/// The settings of one piece or tile, applied in order.
struct PropertiesInfo {
  ENGINE_STRUCT(PropertiesInfo)

  std::vector<PropertyInfo> Properties;

  /// The first of that name, or null.
  const PropertyInfo* GetByName(std::string_view name) const;
};

/// Several behaviours of a cell in one property.
struct BoardPieceBehaviorList {
  ENGINE_STRUCT(BoardPieceBehaviorList)

  static constexpr const char* LIST_PROPERTY_NAME = "Behaviors";

  std::vector<std::string> enabledBehaviors;  ///< For editing tools; every mapped one is applied.
  OrderedMap<std::string, PropertyInfo> behaviorsPropertyMap;
};

}  // namespace quillmoor
