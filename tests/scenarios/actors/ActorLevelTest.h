#pragma once

#include "game/Game.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "scenarios/LevelTest.h"

/// The fixture of the tests that watch board actors and the scenes beside the board at work.
class ActorLevelTest : public LevelTest {
 protected:
  /// The first of that kind in the scene, hidden ones too.
  template <class T>
  static quillmoor::Ref<T> Find() {
    return quillmoor::FindComponent<T>(quillmoor::Inactive::Include);
  }

  /// Counts the acts that begin and end, for one behaviour.
  struct Acts {
    using Behaviour = quillmoor::Ref<quillmoor::AbstractBaseBehaviour>;
    explicit Acts(Behaviour behaviour) : behaviour(behaviour) {
      started = quillmoor::AbstractBaseBehaviour::OnActionStarted.AddOwnerless(
          [this](Behaviour b) { begun += b == this->behaviour; });
      finished = quillmoor::AbstractBaseBehaviour::OnActionFinished.AddOwnerless(
          [this](Behaviour b) { ended += b == this->behaviour; });
    }
    ~Acts() {
      quillmoor::AbstractBaseBehaviour::OnActionStarted.Remove(started);
      quillmoor::AbstractBaseBehaviour::OnActionFinished.Remove(finished);
    }
    Behaviour behaviour;
    int begun = 0, ended = 0;
    quillmoor::Delegate<Behaviour> started, finished;
  };
};
