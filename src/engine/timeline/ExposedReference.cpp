/*
 * Looks a scene object up by name through the director, and falls back to `defaultValue` without a
 * director or a match.
 */
#include "engine/timeline/ExposedReference.h"

#include "engine/json/Json.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {

Ref<SceneObject> ExposedReference::Resolve(Ref<PlayableDirector> director) const {
  const Ref<SceneObject> found = director ? director->GetReferenceValue(exposedName) : nullptr;
  return found ? found : defaultValue;
}

void ExposedReference::ReadFrom(const Json& json, ReadContext&) { exposedName = json.StringOr(); }

}  // namespace engine
