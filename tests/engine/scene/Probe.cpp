/*
 * Describes Probe to reflection and records its hooks, resetting the shared state between tests.
 */
#include "engine/scene/Probe.h"

#include "engine/reflect/Describe.h"
#include "support/AfterEachTest.h"

namespace engine::test {

ENGINE_DESCRIBE(Probe) {
  ENGINE_FIELDS(partner, spawn, spots, onPoke, count);
  ENGINE_METHODS(Add);
}

const AfterEachTest kForgetTheTrace([] {
  Probe::trace.clear();
  Probe::onHook = {};
});

void Probe::Note(std::string_view hook) {
  trace.push_back(Name() + "." + std::string(hook));
  // Runs last, so a hook that throws or destroys is already recorded.
  if (onHook) onHook(*this, hook);
}

}  // namespace engine::test
