/*
 * Handles a component's enabled flag and the routines it owns, which are held as a list of fibers.
 */
#include "engine/scene/Component.h"

#include "engine/async/Fiber.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

ENGINE_DESCRIBE(Component) {
  type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
  ENGINE_METHODS(SetEnabled);
}

Component::Component() = default;
Component::~Component() { detail::UnlistComponent(*this); }

void Component::SetEnabled(bool enabled) {
  // Before the component wakes, only the flag is stored.
  if (std::exchange(_enabled, enabled) != enabled && _awake) Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_dying || !sceneObject->ActiveInHierarchy()) {
    Log::Warning("{} started a routine on the inactive object \"{}\"", GetType().Name(), Name());
    return {};
  }
  const auto fiber = detail::Fiber::Adopt(std::move(routine), this);
  if (!fiber) return {};
  std::erase_if(_routines, [](const auto& each) { return !each->IsLive(); });
  // Listed before it first runs, so that StopAllRoutines reaches it even when called from its own
  // first stretch.
  _routines.push_back(fiber);
  fiber->Resume();
  return RoutineHandle(fiber);
}

void Component::StopAllRoutines() {
  if (_routines.empty()) return;
  // The list is emptied before the stops, so a change to it during them cannot upset the loop.
  for (const auto& fiber : std::exchange(_routines, {})) fiber->Stop();
}

}  // namespace engine
