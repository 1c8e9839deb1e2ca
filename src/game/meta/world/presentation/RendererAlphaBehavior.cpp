/*
 * Copies one alpha value to the materials of the provider's renderers. Animation writes
 * `_alphaValue`; LateUpdate compares it with the value last applied and touches the materials only
 * when the two differ.
 */
#include "game/meta/world/presentation/RendererAlphaBehavior.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/common/components/RenderersProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(RendererAlphaBehavior) {
  type.Requires<RenderersProvider>();
  ENGINE_FIELDS(_alphaValue, _alphaProperties);
  ENGINE_METHODS(ApplyModifiedAlphaValue);
}

void RendererAlphaBehavior::Awake() { _renderersProvider = GetComponent<RenderersProvider>(); }

void RendererAlphaBehavior::OnDidApplyAnimationProperties() {
  ApplyModifiedAlphaValue(_alphaValue);
}

void RendererAlphaBehavior::LateUpdate() {
  if (_alphaValue != _appliedAlpha) OnDidApplyAnimationProperties();
}

void RendererAlphaBehavior::ApplyModifiedAlphaValue(float alphaValue) {
  // Both fields get the clamped value, so a written 1.5 becomes 1 and the next comparison finds
  // nothing to do. The applied value starts at -1, outside the range, which makes the first
  // LateUpdate apply the default alpha.
  _alphaValue = _appliedAlpha = std::clamp(alphaValue, 0.f, 1.f);
  if (!_renderersProvider) return;
  for (const Ref<Renderer>& renderer : _renderersProvider->renderers()) {
    if (!renderer) continue;
    const Shared<Material> material = renderer->OwnMaterial();
    if (!material) continue;
    if (material->HasProperty(COLOR_SHADER_PROPERTY_NAME)) {
      // Read first and written back whole, so the material keeps its red, green and blue.
      Color color = material->GetColor(COLOR_SHADER_PROPERTY_NAME);
      color.a = _alphaValue;
      material->SetColor(COLOR_SHADER_PROPERTY_NAME, color);
    }
    for (const std::string& property : _alphaProperties)
      if (!property.empty() && material->HasProperty(property))
        material->SetFloat(property, _alphaValue);
  }
}

}  // namespace quillmoor
