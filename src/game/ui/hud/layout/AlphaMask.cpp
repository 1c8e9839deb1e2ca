/*
 * Takes the renderer's own material on waking and writes the two offset fields to its mask on
 * every update.
 */
#include "game/ui/hud/layout/AlphaMask.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(AlphaMask) { ENGINE_FIELDS(offsetX, offsetY, myRenderer); }

void AlphaMask::Awake() {
  if (!myRenderer) myRenderer = GetComponent<Renderer>();
  alphaMaterial = myRenderer->OwnMaterial();
}

void AlphaMask::SetTextureOffset(Material& material, std::string_view property, float x, float y) {
  // Stored because Update reapplies these fields; otherwise a new mask offset would be overwritten
  // on the next frame.
  offsetX = x;
  offsetY = y;
  material.SetTextureOffset(property, {x, y});
}

void AlphaMask::SetTextureScale(Material& material, std::string_view property, float x, float y) {
  material.SetTextureScale(property, {x, y});
}

}  // namespace quillmoor
