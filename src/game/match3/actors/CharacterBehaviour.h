#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A board actor's character: it follows the active board and counts its goal tiles.
class CharacterBehaviour : public Component {
  ENGINE_TYPE(CharacterBehaviour, Component)

 public:
  /// A behaviour of this character has ended an act, or has been disabled or has died.
  static inline Event<Ref<CharacterBehaviour>> OnCharacterDone;
};

}  // namespace quillmoor
