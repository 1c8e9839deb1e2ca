#pragma once

#include <functional>
#include <string>

#include "apps/harness/Registered.h"

namespace harness {

/// A rule of content that loading alone does not test, such as that a text key exists. Add one with
/// `Registered<ContentCheck>`.
struct ContentCheck {
  std::string name;
  /// Logs an error for each fault, naming its file. No game is running.
  std::function<void()> run;
};

}  // namespace harness
