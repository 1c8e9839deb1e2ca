#include "game/match3/characters/records/AbstractCharacterSerializer.h"

#include "engine/reflect/Describe.h"
#include "game/common/json/TypedReads.h"

namespace quillmoor {
namespace {

const Json& Required(const Json& dictionary, std::string_view key) {
  const Json* value = dictionary.Find(key);
  if (!value) throw std::runtime_error(fmt::format("the key \"{}\" is missing", key));
  return *value;
}

int RequiredInt(const Json& dictionary, std::string_view key) {
  const Json& value = Required(dictionary, key);
  if (!value.IsInt()) throw std::runtime_error(fmt::format("\"{}\" is no whole number", key));
  return value.AsInt();
}

bool RequiredBool(const Json& dictionary, std::string_view key) {
  const Json& value = Required(dictionary, key);
  if (!value.IsBool()) throw std::runtime_error(fmt::format("\"{}\" is no truth value", key));
  return value.AsBool();
}

}  // namespace

ENGINE_DESCRIBE(AbstractCharacterSerializer) {
  ENGINE_FIELDS(prefab, position, isInmortal, hits, tileColor, maxActionsExecutions,
                invokeOnStableBoard, actsAlone, priority);
}
ENGINE_DESCRIBE(CharacterCollectSerializer) {}

Shared<AbstractCharacterSerializer> AbstractCharacterSerializer::Read(std::string_view kind,
                                                                      const Json& dictionary) {
  const auto reader = CreateByName<AbstractCharacterSerializer>(kind);
  if (!reader) throw std::runtime_error(fmt::format("there is no record kind {}", kind));
  return reader->Deserialize(dictionary);
}

Shared<AbstractCharacterSerializer> AbstractCharacterSerializer::Deserialize(
    const Json& dictionary) {
  newCharacter = GetType().Create().As<AbstractCharacterSerializer>();
  newCharacter->DeserializeGenericInfo(dictionary);
  newCharacter->DeserializeOwn(dictionary);
  return std::exchange(newCharacter, nullptr);
}

void AbstractCharacterSerializer::DeserializeGenericInfo(const Json& dictionary) {
  if (!dictionary.IsObject()) throw std::runtime_error("the record is no object");
  const Json& name = Required(dictionary, "prefab");
  if (!name.IsString() && !name.IsNull()) throw std::runtime_error("\"prefab\" is no text");
  prefab = name.StringOr();
  hits = RequiredInt(dictionary, "hits");
  isInmortal = RequiredBool(dictionary, "isInmortal");
  position = RequiredInt(dictionary, "position");
  tileColor = RequiredInt(dictionary, "tileColor");
  maxActionsExecutions = TypedReads::TryGetValue(dictionary, "maxActionsExecutions", -1);
  invokeOnStableBoard = TypedReads::TryGetValue(dictionary, "invokeOnStableBoard", true);
  priority = TypedReads::TryGetValue(dictionary, "priority", 0);
  actsAlone = TypedReads::TryGetValue(dictionary, "actsAlone", true);
}

Shared<AbstractCharacterSerializer> AbstractCharacterSerializer::Clone() const {
  return CloneObject(*this).As<AbstractCharacterSerializer>();
}

}  // namespace quillmoor
