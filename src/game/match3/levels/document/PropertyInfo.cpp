/*
 * Reads the loosely typed JSON value of a property as the kind that the caller asks for. The
 * caller picks the accessor; ValueType is not checked here. Simple kinds fall back to a default
 * when the value is null, and record kinds do so for anything that is not an object.
 */
#include "game/match3/levels/document/PropertyInfo.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"
#include "game/match3/levels/document/PieceBehaviorData.h"

namespace quillmoor {
namespace {

/// The record that a stored object holds; a new one for any other value.
template <class Record>
Record RecordOf(const Json& stored) {
  return stored.IsObject() ? FromJson<Record>(stored) : Record();
}

}  // namespace

ENGINE_DESCRIBE(PropertyInfo) { ENGINE_FIELDS(Name, RawValue, Group, ValueType); }
ENGINE_DESCRIBE(PropertiesInfo) { ENGINE_FIELDS(Properties); }
ENGINE_DESCRIBE(BoardPieceBehaviorList) { ENGINE_FIELDS(enabledBehaviors, behaviorsPropertyMap); }

bool PropertyInfo::BoolValue() const { return !RawValue.IsNull() && RawValue.AsBool(); }

int PropertyInfo::IntValue() const {
  // Numbers may be stored as text: "12" gives 12, while text that does not parse gives 0 and does
  // not throw.
  if (RawValue.IsString()) return strings::TryParseInt(RawValue.AsString()).value_or(0);
  return RawValue.IsNull() ? 0 : RawValue.AsInt();
}

float PropertyInfo::FloatValue() const {
  if (RawValue.IsString()) return strings::TryParseFloat(RawValue.AsString()).value_or(0);
  return RawValue.IsNull() ? 0 : RawValue.AsFloat();
}

TileGravityDirection PropertyInfo::GravityValue() const {
  // Only null falls back to Bottom; any other value goes through the enum's own reading.
  return RawValue.IsNull() ? TileGravityDirection::Bottom
                           : FromJson<TileGravityDirection>(RawValue);
}

ConveyorBeltSense PropertyInfo::SenseValue() const {
  return RawValue.IsNull() ? ConveyorBeltSense::Right : FromJson<ConveyorBeltSense>(RawValue);
}

void PropertyInfo::SetTileValue(const std::optional<TileData>& tile) {
  // Written in the form that TileValue() parses: name "Box" with colour 2 becomes "Box;2;0".
  RawValue = tile ? tile->ToString() : "";
}

LayeredBoardPieceData PropertyInfo::BoardPieceValue() const {
  return RecordOf<LayeredBoardPieceData>(RawValue);
}

Shared<PieceBehaviorData> PropertyInfo::BoardPieceBehaviorValue() const {
  // Name picks the class and RawValue then fills it, so a known behaviour without an object value
  // comes back with its defaults.
  const Shared<PieceBehaviorData> behavior = PieceBehaviorData::Create(Name);
  if (behavior && RawValue.IsObject()) ReadJson(RawValue, *behavior);
  return behavior;
}

BoardPieceBehaviorList PropertyInfo::BoardPieceBehaviorListValue() const {
  return RecordOf<BoardPieceBehaviorList>(RawValue);
}

SpawnerRuleInfo PropertyInfo::SpawnRuleValue() const { return RecordOf<SpawnerRuleInfo>(RawValue); }

const PropertyInfo* PropertiesInfo::GetByName(std::string_view name) const {
  const auto found = std::ranges::find(Properties, name, &PropertyInfo::Name);
  // Points into Properties, so the result is valid only until that vector changes.
  return found == Properties.end() ? nullptr : &*found;
}

}  // namespace quillmoor
