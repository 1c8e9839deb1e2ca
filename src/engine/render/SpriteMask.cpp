/*
 * Decides which renderers a mask acts on and draws the mask's shape. Affects compares places in
 * the sorting order, climbing from the renderer's group towards the mask's. Draw fills the
 * sprite's own rectangle with no material, under an alpha cutoff held to at least 0.01.
 */
#include "engine/render/SpriteMask.h"

#include "engine/reflect/Describe.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_DESCRIBE(SpriteMask) {
  ENGINE_FIELDS(sprite, alphaCutoff, isCustomRangeActive, frontSortingLayer, frontSortingOrder,
                backSortingLayer, backSortingOrder);
}

bool SpriteMask::Affects(const Renderer& renderer) const {
  // The renderer counts as standing where its outermost group within this mask's own does.
  std::pair place(renderer.sortingLayer.Value(), renderer.sortingOrder);
  for (Ref<SortingGroup> group = renderer.Group(); group != Group(); group = group->Outer()) {
    // The top was reached without meeting the mask's group, so the renderer is outside it. A mask
    // with no group ends the loop at the top instead and accepts the renderer.
    if (!group) return false;
    place = {group->sortingLayer.Value(), group->sortingOrder};
  }
  // Layers compare before orders. From back (0, 0) to front (0, 5), order 0 is left out and order
  // 5 is in.
  return !isCustomRangeActive || (place > std::pair(backSortingLayer.Value(), backSortingOrder) &&
                                  place <= std::pair(frontSortingLayer.Value(), frontSortingOrder));
}

Bounds SpriteMask::LocalBounds() const {
  if (!sprite) return {};
  return {Vec3(sprite->LocalRect().Center(), 0), Vec3(sprite->WorldSize(), 0)};
}

void SpriteMask::Draw(const View&, DrawList& list) {
  if (!sprite) return;
  list.SetTransform(transform->LocalToWorld());
  list.SetAlphaCutoff(std::max(alphaCutoff, 0.01f));
  sprite->Draw(list, nullptr, sprite->LocalRect(), Color::White());
}

}  // namespace engine
