#include "engine/scene/Probe.h"

#include "engine/reflect/Describe.h"

namespace engine::test {

ENGINE_DESCRIBE(Probe) {
  ENGINE_FIELDS(partner, spawn, spots, onPoke, count);
  ENGINE_METHODS(Add);
}

void Probe::Note(std::string_view hook) {
  trace.push_back(Name() + "." + std::string(hook));
  if (onHook) onHook(*this, hook);
}

}  // namespace engine::test
