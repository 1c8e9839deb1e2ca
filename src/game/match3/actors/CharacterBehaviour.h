#pragma once

#include "game/Game.h"

namespace quillmoor {

class DestroyTilesPair;

/// Asks for its character's death once the character has been worn down.
class CharacterDeathCondition : public Component {
  ENGINE_TYPE(CharacterDeathCondition, Component)
};

/// Counts the tiles that the player destroys towards the character's death.
class CharacterDestroyTilesCondition : public CharacterDeathCondition {
  ENGINE_TYPE(CharacterDestroyTilesCondition, CharacterDeathCondition)

 public:
  Shared<DestroyTilesPair> tilePair;
  bool inmortal = false;  ///< It cannot be worn down: nothing is counted.
};

/// A board actor's character: it follows the active board and counts its goal tiles.
class CharacterBehaviour : public Component {
  ENGINE_TYPE(CharacterBehaviour, Component)

 public:
  /// A behaviour of this character has ended an act, or has been disabled or has died.
  static inline Event<Ref<CharacterBehaviour>> OnCharacterDone;

  virtual void RaiseOnCharacterDone() { NotBuiltYet("board actors"); }
  virtual void Die() { NotBuiltYet("board actors"); }
};

}  // namespace quillmoor
