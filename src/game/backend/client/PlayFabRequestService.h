#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"
#include "game/backend/client/PlayFabAuthenticator.h"

namespace quillmoor {

struct GetTimeResult {
  DateTime Time;  ///< UTC
};

/// Sends requests to the backend.
class PlayFabRequestService : public Object {
 public:
  void GetTime(Action<const GetTimeResult&> /*onSuccess*/) { NotBuiltYet("backend"); }

  Shared<PlayFabAuthenticator> playFabAuthenticator;
};

}  // namespace quillmoor
