#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Social logins and the cloud copy of the save.
class SocialService : public Object {
 public:
  Event<> OnSocialServiceMemoryCardUpdateOccured;

  void OnApplicationPause(bool /*paused*/) { NotBuiltYet("save"); }
};

}  // namespace quillmoor
