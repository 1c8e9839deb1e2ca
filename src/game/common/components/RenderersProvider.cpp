/*
 * Caches the renderers found on and below the object and switches their objects on or off
 * together, remembering the last state asked for.
 */
#include "game/common/components/RenderersProvider.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(RenderersProvider) {
  ENGINE_FIELDS(_renderers, _isActive);
  ENGINE_METHODS(SetupRenderers);
}

void RenderersProvider::SetupRenderers() {
  _renderers = GetComponentsInChildren<Renderer>();
  // Applies the remembered state again, so that newly gathered renderers match it.
  SetActive(_isActive);
}

void RenderersProvider::SetActive(bool active) {
  _isActive = active;
  for (const auto& renderer : _renderers) {
    if (renderer) renderer->sceneObject->SetActive(active);
  }
}

}  // namespace quillmoor
