#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Loaded templates by the names that a level document uses for them.
using TemplateMap = OrderedMap<std::string, Ref<SceneObject>>;

}  // namespace quillmoor
