#pragma once

#include <functional>
#include <string>

#include "apps/harness/Registered.h"
#include "apps/shared/HeadlessGame.h"

namespace harness {

/// A state of the game whose frames `bench` measures. Add one with `Registered<Workload>`.
struct Workload {
  std::string name;
  /// Takes a new game there; the time that this needs is reported too.
  std::function<void(apps::HeadlessGame&)> reach;
};

}  // namespace harness
