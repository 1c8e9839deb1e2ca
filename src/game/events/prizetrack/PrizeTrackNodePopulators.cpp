/*
 * Instantiates prize templates in a popup, under one layout parent or in the next of several
 * places, and returns the copy, or none when it has nowhere to go.
 */
#include "game/events/prizetrack/PrizeTrackNodePopulators.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace quillmoor {

ENGINE_DESCRIBE(LayoutPrizeTrackNodePopulator) { ENGINE_FIELDS(layoutParent); }
ENGINE_DESCRIBE(ParentPrizeTrackNodePopulator) { ENGINE_FIELDS(parentPrizes, index); }

Ref<SceneObject> LayoutPrizeTrackNodePopulator::AddPrize(Ref<SceneObject> obj) {
  if (!obj || !layoutParent) return nullptr;
  return Instantiate(obj, layoutParent, false);
}

Ref<SceneObject> ParentPrizeTrackNodePopulator::AddPrize(Ref<SceneObject> obj) {
  if (!obj || index < 0 || index >= int(parentPrizes.size())) {
    Log::Warning("{} has no place left for the prize {}", sceneObject->Name(),
                 obj ? obj->Name() : std::string("(none)"));
    return nullptr;
  }
  // The index moves on even past an empty parent, which uses up its turn and yields none.
  const Ref<Transform> parent = parentPrizes[size_t(index++)];
  return parent ? Instantiate(obj, parent, false) : nullptr;
}

}  // namespace quillmoor
