#pragma once

#include "game/Game.h"
#include "scenarios/LevelTest.h"

/// The fixture of the tests that watch board actors and the scenes beside the board at work.
class ActorLevelTest : public LevelTest {
 protected:
  /// The first of that kind in the scene, hidden ones too.
  template <class T>
  static quillmoor::Ref<T> Find() {
    return quillmoor::FindComponent<T>(quillmoor::Inactive::Include);
  }
};
