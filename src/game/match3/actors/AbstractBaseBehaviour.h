#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractCharacterSerializer;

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
};

}  // namespace quillmoor
