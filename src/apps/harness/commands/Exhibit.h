#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/harness/Registered.h"
#include "apps/shared/HeadlessGame.h"

namespace harness {

/// A family of the gallery's pictures, such as the windows. Add one with `Registered<Exhibit>`.
struct Exhibit {
  std::string name;
  /// What there is to see; asked while no game is running.
  std::function<std::vector<std::string>()> list;
  /// Brings one of them on to the screen of a new game that has not been stepped yet.
  std::function<void(apps::HeadlessGame&, const std::string& item)> show;
  bool startsGame = true;
};

}  // namespace harness
