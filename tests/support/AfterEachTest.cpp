/*
 * Collects reset functions as AfterEachTest objects are constructed, and runs them on request.
 */
#include "support/AfterEachTest.h"

#include <vector>

namespace {

// Created on first use, so globals in other .cpp files can register whatever the order of static
// initialization.
std::vector<std::function<void()>>& Resets() {
  static auto* resets = new std::vector<std::function<void()>>;
  return *resets;
}

}  // namespace

AfterEachTest::AfterEachTest(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void AfterEachTest::RunAll() {
  for (const auto& reset : Resets()) reset();
}
