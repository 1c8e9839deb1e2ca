#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "game/Game.h"

namespace quillmoor {

/// A board actor's record in a level: which template to place, how it is hit and how it takes its
/// turns. Each kind adds fields of its own.
class AbstractCharacterSerializer : public Object {
  ENGINE_TYPE(AbstractCharacterSerializer, Object)

 public:
  std::string prefab;
  int position = 0;
  bool isInmortal = false;
  int hits = 0;
  int tileColor = 0;
  int maxActionsExecutions = -1;  ///< -1 for no limit.
  bool invokeOnStableBoard = true;
  bool actsAlone = false;
  int priority = 0;

  /// A record of the kind named by its class, read from a level's record. Throws, naming the key,
  /// when a required one is missing or of the wrong type; an unknown kind throws too.
  static Shared<AbstractCharacterSerializer> Read(std::string_view kind, const Json& dictionary);

  virtual Shared<AbstractCharacterSerializer> Deserialize(const Json& dictionary);
  Shared<AbstractCharacterSerializer> Clone() const;

 protected:
  void DeserializeGenericInfo(const Json& dictionary);
  /// The kind's own fields.
  virtual void DeserializeOwn(const Json& /*dictionary*/) {}

  Shared<AbstractCharacterSerializer> newCharacter;
};

/// An actor that collects tiles of one goal.
class CharacterCollectSerializer : public AbstractCharacterSerializer {
  ENGINE_TYPE(CharacterCollectSerializer, AbstractCharacterSerializer)
};

}  // namespace quillmoor
