#pragma once

#include <functional>
#include <string>

#include "apps/harness/Arguments.h"
#include "apps/harness/Registered.h"

namespace harness {

/// What `harness NAME ...` does. Add one with `Registered<Command>`.
struct Command {
  std::string name;
  std::string usage;
  std::string help;
  /// Returns the exit code. An error that it throws is printed, and fails the run.
  std::function<int(Arguments&)> run;
};

}  // namespace harness
