#pragma once

#include "game/Game.h"
#include "game/meta/cinematics/skip/SkipContracts.h"

namespace quillmoor {

/// A story action of a timeline that must take effect even when playback did not run it.
class ICinematicExecutableBehavior {
 public:
  virtual ~ICinematicExecutableBehavior() = default;

  virtual bool NeedsToExecute() = 0;
  virtual bool HasExecuted() = 0;
  virtual Task<> Execute() = 0;
};

/// A clip whose behaviour is a story action.
class ICinematicExecutableClip {
 public:
  virtual ~ICinematicExecutableClip() = default;

  /// The live behaviour once the timeline has made it, else the clip's template.
  virtual Shared<ICinematicExecutableBehavior> GetExecutableBehavior() = 0;
};

/// A clip of the kind `Clip` whose behaviour is a story action, which a skip runs at once: both
/// reach it through the clip's `GetBehavior`.
template <class Clip>
class ExecutableClip : public Clip,
                       public ISkipClipBehaviourProvider,
                       public ICinematicExecutableClip {
 public:
  Shared<ISkipClipBehaviour> GetTemplate() override { return this->GetBehavior(); }
  Shared<ICinematicExecutableBehavior> GetExecutableBehavior() override {
    return this->GetBehavior();
  }
};

}  // namespace quillmoor
