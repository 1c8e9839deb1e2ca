#pragma once

#include <functional>
#include <string>

#include "apps/harness/Arguments.h"
#include "apps/harness/Registered.h"
#include "apps/shared/Player.h"

namespace harness {

/// The game that a script is playing.
struct ScriptRun {
  explicit ScriptRun(std::string_view scene) : game(scene) {}

  apps::HeadlessGame game;
  apps::Player player{game};
  /// Any other error that the game logs fails the script.
  std::vector<std::string> allowedErrors;
};

/// What a line of a script does. Add one with `Registered<Verb>`.
struct Verb {
  std::string name;
  std::string usage;
  std::string help;
  /// Fails the script by throwing.
  std::function<void(ScriptRun&, Arguments&)> run;
};

}  // namespace harness
