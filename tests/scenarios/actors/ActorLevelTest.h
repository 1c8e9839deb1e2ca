#pragma once

#include <functional>
#include <string_view>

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
  /// Plays on until the condition holds; after that much game time the test fails, naming what it
  /// waited for.
  void StepUntil(std::string_view what, const std::function<bool()>& condition,
                 double seconds = 30) {
    if (!EngineTest::StepUntil(condition, seconds)) FAIL() << "Timed out waiting for " << what;
  }
};
