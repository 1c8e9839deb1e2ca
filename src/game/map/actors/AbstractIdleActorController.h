#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace quillmoor {

/// Drives a scenery character's animator from the level: its win, the end of the loading screen,
/// and the particles and triggers that its clips ask for.
class AbstractIdleActorController : public Component {
  ENGINE_TYPE(AbstractIdleActorController, Component)

 public:
  std::string onWinTrigger = "Win";
  std::string onEndedLoadingScreenTrigger;
  Ref<Animator> myAnimator;

  virtual void InitComponent() { NotBuiltYet("board actors"); }
  virtual void Handle_OnWinGame() { NotBuiltYet("board actors"); }
};

}  // namespace quillmoor
