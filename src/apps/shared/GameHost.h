#pragma once

#include <memory>
#include <string_view>

#include "local/LocalServices.h"

namespace apps {

/// The game from start to quit, with its local services. A process has at most one.
class GameHost {
 public:
  static constexpr std::string_view kFirstScene = "0_Splash";

  /// The first scene comes in with the first frame; an empty name loads none.
  explicit GameHost(local::LocalServices::Mode services, std::string_view scene = kFirstScene);
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;
  /// Delivers pause and quit, so that the game saves, and destroys its scenes.
  ~GameHost();

 private:
  std::unique_ptr<local::LocalServices> _services;
};

}  // namespace apps
