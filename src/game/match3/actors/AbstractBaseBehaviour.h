#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractCharacterSerializer;
class CharacterBehaviour;

/// The base of every board actor's behaviour: what an actor standing on or beside the board does
/// when it gets its turn.
class AbstractBaseBehaviour : public Component {
  ENGINE_TYPE(AbstractBaseBehaviour, Component)

 public:
  /// Sets the behaviour up from the actor's record in the level, on the board of that number.
  virtual void InitComponent(Shared<AbstractCharacterSerializer> /*jsonData*/,
                             int /*boardNumber*/) {
    NotBuiltYet("board actors");
  }
  /// Whether the director holds its turn until the board is at rest.
  virtual bool WaitForStableBoardToDoAction() const {
    NotBuiltYet("board actors");
    return false;
  }
  Ref<CharacterBehaviour> myCharacterBehaviour() const {
    NotBuiltYet("board actors");
    return nullptr;
  }
};

}  // namespace quillmoor
