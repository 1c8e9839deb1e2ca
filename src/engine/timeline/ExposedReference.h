#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class PlayableDirector;
class SceneObject;

/// How a timeline, which belongs to no scene, names a scene object. In content: the name.
struct ExposedReference {
  /// What the director has under the name, else `defaultValue`.
  Ref<SceneObject> Resolve(Ref<PlayableDirector> director) const;

  void ReadFrom(const Json& json, ReadContext& context);

  std::string exposedName;
  Ref<SceneObject> defaultValue;
};

}  // namespace engine
