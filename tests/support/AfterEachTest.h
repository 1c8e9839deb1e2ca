#pragma once

#include <functional>

/// Puts back a global that a test program's own helpers keep, as each case ends, so that the
/// program passes run whole and in any order. Declare one beside the helper, in a .cpp file:
/// `const AfterEachTest kClearTrace([] { Probe::trace.clear(); });`
/// What the engine keeps is put back by its own shutdown, not here.
class AfterEachTest {
 public:
  explicit AfterEachTest(std::function<void()> reset);

  /// Runs every reset, in the order declared. The test program's main calls it after each case.
  static void RunAll();
};
