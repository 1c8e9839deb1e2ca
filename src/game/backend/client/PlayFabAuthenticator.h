#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Logs the player in to the backend.
class PlayFabAuthenticator : public Object {
 public:
  bool IsAuthenticated() const {
    NotBuiltYet("backend");
    return false;
  }

  Event<> OnLoginSuccess;
  std::string playFabId;
};

}  // namespace quillmoor
