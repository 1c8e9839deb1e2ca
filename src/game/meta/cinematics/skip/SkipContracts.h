#pragma once

#include "game/Game.h"

namespace quillmoor {

/// On a track type: its clips are never jumped over by a skip.
class ISkipNotAllowed {
 public:
  virtual ~ISkipNotAllowed() = default;
};

/// On a behaviour: performs the clip's action at once, outside the timeline.
class ISkipClipBehaviour {
 public:
  virtual ~ISkipClipBehaviour() = default;

  virtual Task<> ImmediateExecute() = 0;
};

/// On a clip: the behaviour to run when a skip reaches the clip.
class ISkipClipBehaviourProvider {
 public:
  virtual ~ISkipClipBehaviourProvider() = default;

  virtual Shared<ISkipClipBehaviour> GetTemplate() = 0;
};

}  // namespace quillmoor
