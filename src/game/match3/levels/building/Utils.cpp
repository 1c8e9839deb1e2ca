/*
 * Loads a level document into a LevelInfo and supplies the steps that turn its records into scene
 * objects: copying a template, naming the copy and writing properties onto its component.
 * ApplyProperties walks a property list and sends each entry either to a special case, which adds
 * behaviour or a marker component, or through MemberValue to the field of the same name.
 * ApplyProperty does that last write by reflection, so the property names in a document have to
 * match described fields.
 */
#include "game/match3/levels/building/Utils.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Codec.h"
#include "game/config/abtest/ABTestService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/actions/TileSpawnInfo.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/document/PieceBehaviorData.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/specials/crystal/ManualTargetForMagnet.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {
namespace {

// Takes the tile type from the template's AbstractTile and the colour from the document. Without a
// template, or without that component on it, the result is a default TileSpawnData.
TileSpawnData SpawnDataOf(const TileData& value, const TemplateMap& tileTemplates) {
  const Ref<SceneObject> prefab = tileTemplates.GetOr(value.name);
  const Ref<AbstractTile> tile = prefab ? prefab->GetComponent<AbstractTile>() : nullptr;
  return tile ? TileSpawnData{tile->tileType, value.color} : TileSpawnData();
}

/// What a property that sets a member sets it to.
Value MemberValue(const PropertyInfo& property, const TemplateMap& tileTemplates) {
  switch (property.ValueType) {
    case PropertyType::BOOL:
      return property.BoolValue();
    case PropertyType::INTEGER:
    case PropertyType::COLOR:
      return property.IntValue();
    case PropertyType::FLOAT:
      return property.FloatValue();
    case PropertyType::GRAVITY:
      return property.GravityValue();
    case PropertyType::SENSE:
      return property.SenseValue();
    case PropertyType::STRING:
    case PropertyType::LanternLightConfig:
      return property.StringValue();
    case PropertyType::TILE:
      return property.TileValue();
    case PropertyType::BOARDPIECELAYER:
      return property.BoardPieceValue();
    // The nested tile is JSON text inside the property, so it is parsed a second time here.
    case PropertyType::NestedTileConfig:
      return FromJson<TileInfo>(Json::Parse(property.NestedTileConfig(), property.Name));
    case PropertyType::SPAWNRULE:
      return property.SpawnRuleValue().ToGameObject(tileTemplates);
    default:
      // Types without a case pass their raw JSON on, and a null becomes an empty Value.
      return property.RawValue.IsNull() ? Value() : Value(property.RawValue);
  }
}

void ApplyBehavior(const PropertyInfo& property, Ref<SceneObject> piece) {
  if (const Shared<PieceBehaviorData> behavior = property.BoardPieceBehaviorValue())
    behavior->Apply(piece);
}

// The layer entry is looked up by name in the whole list, so its place relative to the magnet
// entry does not matter. A layer value of 2 or more turns UseTileLayer on; with 1, or no entry,
// the component keeps its default.
void MarkForMagnet(Component& component, const PropertiesInfo& properties) {
  const auto target = component.AddComponent<ManualTargetForMagnet>();
  const PropertyInfo* layers = properties.GetByName(PropertyInfo::LAYER_TOKEN);
  if (layers && layers->IntValue() >= 2) target->UseTileLayer = true;
}

}  // namespace

// The name is taken by value because the coroutine still needs it after co_await, when a caller's
// string might be gone.
Task<Shared<LevelInfo>> Utils::LoadLevelFile(std::string levelName) {
  const Shared<LevelInfo> current =
      BlackBoard::IsInstanceValid() ? BlackBoard::Instance()->levelInfo() : nullptr;
  // The board's current level is handed back as the same shared object, so the overrides are not
  // applied to it a second time.
  if (current && current->fileAddress == levelName) co_return current;

  const std::string address = kLevelPrefix + levelName;
  // Checking first makes a missing document fail with the level's name in the message.
  if (!Assets::Exists(address))
    throw std::runtime_error(fmt::format("there is no level \"{}\"", levelName));
  const AssetHandle<TextAsset> load = Assets::Load<TextAsset>(address);
  const Shared<TextAsset> document = co_await load;
  load.Release();

  const Shared<LevelInfo> level = LevelInfo::CreateLevelFromString(document->text);
  // Stores the name without the prefix, the form that the comparison with the current level
  // expects.
  level->fileAddress = levelName;
  // Overrides work on the parsed level, so they come last; without the service the level stays as
  // the document gives it.
  if (const auto experiments = Service::Get<ABTestService>()) experiments->PerformOverrides(level);
  co_return level;
}

std::string Utils::GetInstanceName(int row, int col, std::string_view name) {
  return BoardCoord{row, col}.ToObjectName(name);
}

Ref<SceneObject> Utils::GetInstanceForPrefab(Ref<SceneObject> prefab, std::string name) {
  return GetInstanceForPrefabAsChildOf(prefab, std::move(name), nullptr);
}

Ref<SceneObject> Utils::GetInstanceForPrefabAsChildOf(Ref<SceneObject> prefab, std::string name,
                                                      Ref<Transform> parent) {
  if (!prefab) return nullptr;
  const Ref<SceneObject> instance = Instantiate(prefab, parent);
  instance->SetName(name.empty() ? prefab->Name() : std::move(name));
  return instance;
}

// Entries are applied in list order, so when two set the same field the later one wins.
void Utils::ApplyProperties(Ref<Component> component, const PropertiesInfo& properties,
                            const TemplateMap& tileTemplates) {
  if (!component) return;
  for (const PropertyInfo& property : properties.Properties) {
    const PropertyType kind = property.ValueType;
    if (kind == PropertyType::BOARDPIECEBEHAVIOR) {
      ApplyBehavior(property, component->sceneObject);
    } else if (kind == PropertyType::BOARDPIECEBEHAVIORLIST) {
      // Each behaviour in the list is applied as if it stood alone; the map's keys are not used.
      const BoardPieceBehaviorList list = property.BoardPieceBehaviorListValue();
      for (const auto& [name, behavior] : list.behaviorsPropertyMap)
        ApplyBehavior(behavior, component->sceneObject);
    } else if (kind == PropertyType::MAGNETPRIORITY) {
      // A false value adds nothing, and does not remove a marker that is already there.
      if (property.BoolValue()) MarkForMagnet(*component, properties);
    } else if (kind == PropertyType::TILE && property.Name == PropertyInfo::SPAWN_DATA_TOKEN) {
      // Spawn data needs two flags set along with it, and its field takes a TileSpawnData instead
      // of the plain tile value that other TILE properties give.
      ApplyProperty(*component, "usesLevelEditorLogic", true);
      ApplyProperty(*component, "hasInnerTileData", true);
      ApplyProperty(*component, property.Name, SpawnDataOf(property.TileValue(), tileTemplates));
    } else {
      ApplyProperty(*component, property.Name, MemberValue(property, tileTemplates));
    }
  }
}

void Utils::ApplyProperty(Component& component, std::string_view name, const Value& value) {
  if (const Field* field = component.GetType().FindField(name))
    field->Set(static_cast<Object*>(&component), value);
}

}  // namespace quillmoor
