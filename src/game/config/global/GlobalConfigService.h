#pragma once

#include "game/Game.h"
#include "game/config/global/IConfigHandler.h"

namespace quillmoor {

/// Loads the remote global configuration and pushes it to its subscribers.
class GlobalConfigService : public Object {
 public:
  void SubscribeHandler(Ref<IConfigHandler> /*handler*/, bool /*updateOnSubscription*/) {
    NotBuiltYet("config");
  }
  void UnsubscribeHandler(Ref<IConfigHandler> /*handler*/) { NotBuiltYet("config"); }
};

}  // namespace quillmoor
